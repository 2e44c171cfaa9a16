#include "installer/Module1.h"

#include "installer/InstallError.h"
#include "installer/Installer.h"
#include "platform/files/Files.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/vb/Runtime.h"

namespace installer {

namespace {

const QString kIni = QStringLiteral("ZAVIN.INI");

// One line on standard error: a text's own line feeds become blanks.
void mensaje(QTextStream &err, const QString &titulo, const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err << titulo << ": " << t << "\n";
    err.flush();
}

// The workgroup login, built from character codes so that neither value sits whole in the program.
QString login(std::initializer_list<int> codigos)
{
    QString s;
    for (int c : codigos)
        s += QChar(c);
    return s;
}

} // namespace

std::shared_ptr<db::Database> Module1::ConectaBaseDatos(const QString &rutaSistema, QTextStream &err)
{
    const QString usuario = login({0x56, 0x65, 0x6C, 0x71, 0x75, 0x6F, 0x72, 0x31});
    const QString clave = login({0x5A, 0x61, 0x76, 0x69, 0x6E, 0x39, 0x37, 0x31});
    const QString nombre = settings::GetPrivateProfileString("Options", "DBName", "", kIni);
    try {
        // Folder and name joined with no separator, as the settings give them.
        return db::Database::open(files::resolvePath(rutaSistema + nombre), usuario, clave);
    } catch (const db::JetError &e) {
        QString texto;
        if (e.number() == db::err::Locked) {
            texto = vb::Str(e.number()) + QStringLiteral("- Base de datos esta bloqueda");
        } else {
            // The engine's text for the number, with the file it names filled in.
            texto = e.description() + QLatin1Char('\n') + vb::Str(e.number());
        }
        mensaje(err, QStringLiteral("Error de Conección"), texto);
        return nullptr;
    }
}

int Module1::Main(QTextStream &err)
{
    QString ruta = settings::GetPrivateProfileString("Options", "SysPath", "", kIni).trimmed();
    if (ruta.isEmpty()) {
        mensaje(err, QStringLiteral("Mensaje"), QStringLiteral("Debe instalar primero el KRV "));
        return 1;
    }
    if (ruta.endsWith(QStringLiteral("//")))
        ruta.chop(1);

    std::shared_ptr<db::Database> gdbDatos = ConectaBaseDatos(ruta, err);
    if (!gdbDatos)
        return 1;

    int estado = 0;
    try {
        const QStringList fallas = install(*gdbDatos, ruta);
        for (const QString &linea : fallas)
            err << linea << "\n";
        estado = fallas.isEmpty() ? 0 : 1;
    } catch (const InstallError &e) {
        err << e.line() << "\n";
        estado = 1;
    } catch (const db::JetError &e) {
        mensaje(err, kTituloError, QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        estado = 1;
    } catch (const std::exception &e) {
        mensaje(err, kTituloError, QString::fromLocal8Bit(e.what()));
        estado = 1;
    }
    err.flush();
    gdbDatos->Close();
    return estado;
}

} // namespace installer
