/*
 * Reads the installation folder from the SysPath setting and stops with status 1 and a message
 * when it is blank. A trailing doubled slash is cut to one. It then opens the database through
 * ConectaBaseDatos and runs the installation on it. Every failure line reaches the stream, and the
 * database is closed before returning.
 */
#include "installer/Module1.h"

#include "core/data/Configuracion.h"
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

} // namespace

std::shared_ptr<db::Database> Module1::ConectaBaseDatos(const QString &rutaSistema, QTextStream &err)
{
    // The database file name comes from the same settings file and section as the folder.
    const QString nombre = settings::GetPrivateProfileString("Options", "DBName", "", kIni);
    try {
        // Folder and name joined with no separator, as the settings give them.
        return db::Database::openChecked(files::resolvePath(rutaSistema + nombre), core::UsuarioGrupoTrabajo(),
                                         core::ClaveGrupoTrabajo());
    } catch (const db::JetError &e) {
        // The installer's own wording for a locked database; any other failure as the declaration program shows it.
        mensaje(err, QStringLiteral("Error de Conección"),
                e.number() == db::err::Locked ? vb::Str(e.number()) + QStringLiteral("- Base de datos esta bloqueda")
                                              : core::TextoErrorConexion(e));
        // Main treats null as already reported and exits with 1 without writing anything more.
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
    // Example: "C:/sys//" becomes "C:/sys/", so that later joins such as folder + "tmp/" get a
    // single separator.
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
        // Status 1 also when the run finished but some statement was refused and reported.
        estado = fallas.isEmpty() ? 0 : 1;
    } catch (const InstallError &e) {
        // InstallError carries its own finished line, so it is printed as is rather than through
        // mensaje.
        err << e.line() << "\n";
        estado = 1;
    } catch (const db::JetError &e) {
        mensaje(err, kTituloError, QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()));
        estado = 1;
    } catch (const std::exception &e) {
        // Any other standard exception, with its what() text decoded from the local 8-bit
        // encoding.
        mensaje(err, kTituloError, QString::fromLocal8Bit(e.what()));
        estado = 1;
    }
    err.flush();
    // Reached after every caught outcome, so the connection is closed whether or not the install
    // succeeded.
    gdbDatos->Close();
    return estado;
}

} // namespace installer
