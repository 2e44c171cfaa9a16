// A run whose files cannot all be put in their places: something other than a file of the
// user's under the plain summary's name, its text's or the copy's. The run ends with that
// file's line and status 1, registers no report, and every one of the three names holds
// what it held before (an earlier run's file, the same file, not a copy of it).

#include "tests/summary/ResumenInstalacion.h"
#include "tests/support/ArchivosEspeciales.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <unistd.h>

namespace {

enum class Estorbo { Fifo, Carpeta, DeOtroUsuario };

struct Caso {
    int archivo;   // 0 the plain summary, 1 its text, 2 the copy in TMP
    Estorbo estorbo;
};

const char *const kPasos[] = {"Resumen ", "Texto ", "Copia en TMP "};
const char *const kNombres[] = {".PRN", ".txt", ".TXT"};

std::string nombreDe(const Caso &c)
{
    static const char *const archivos[] = {"resumen", "texto", "copia"};
    static const char *const estorbos[] = {"fifo", "carpeta", "de_otro_usuario"};
    return std::string(archivos[c.archivo]) + '_' + estorbos[int(c.estorbo)];
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << nombreDe(c);
}

class Colocacion : public ResumenInstalacion, public ::testing::WithParamInterface<Caso> {
protected:
    QString ruta(int archivo) const
    {
        const QString nombre = kBase + QLatin1String(kNombres[archivo]);
        return archivo == 2 ? tmp(nombre) : rpt(nombre);
    }

    // What stands under each of the three names: its kind and owner and, for a regular
    // file, its inode and bytes. Nothing under a name is opened unless it is a regular file.
    QStringList queHay() const
    {
        QStringList s;
        for (int i = 0; i < 3; ++i) {
            const QString r = ruta(i);
            QString linea = r + u'|' + especial::queHay(r);
            struct stat st {};
            if (::lstat(QFile::encodeName(r).constData(), &st) == 0 && S_ISREG(st.st_mode))
                linea += u'|' + QString::number(st.st_ino) + u'|' + QString::fromLatin1(bytes(r));
            s << linea;
        }
        return s;
    }

    static QStringList todo(const QString &carpeta)
    {
        return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_P(Colocacion, NadaSeColocaNiSeRegistra)
{
    const Caso &caso = GetParam();
    if (caso.estorbo == Estorbo::DeOtroUsuario && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";

    agregaCabecera(Cabecera());
    agregaCasillas({{"146", "12345"}, {"180", "12000"}, {"165", "37"}, {"181", "36"}});
    ASSERT_EQ(corre(), 0) << textos().join(u'\n').toStdString();
    cambiaDeclaracion();

    const QString estorbado = ruta(caso.archivo);
    const QByteArray nombre = QFile::encodeName(estorbado);
    switch (caso.estorbo) {
    case Estorbo::Fifo:
        ASSERT_TRUE(QFile::remove(estorbado));
        ASSERT_EQ(::mkfifo(nombre.constData(), 0644), 0);
        break;
    case Estorbo::Carpeta:
        ASSERT_TRUE(QFile::remove(estorbado));
        ASSERT_TRUE(QDir().mkdir(estorbado));
        break;
    case Estorbo::DeOtroUsuario:
        ASSERT_EQ(::chown(nombre.constData(), 65534, 65534), 0);
        break;
    }

    const QStringList antes = queHay();
    const QStringList registrados = spool();
    const QStringList enRpt = todo(folder() + QStringLiteral("RPT"));
    const QStringList enTmp = todo(folder() + QStringLiteral("TMP"));
    mensajes.clear();
    resumen::Estado() = resumen::EstadoResumen();
    int estado;
    {
        especial::Plazo plazo("the summary run");
        estado = corre();
    }

    EXPECT_EQ(estado, 1);
    ASSERT_EQ(textos().size(), 1) << textos().join(u'\n').toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("quenor: ") + QLatin1String(kPasos[caso.archivo])
                                       + kBase + QLatin1String(kNombres[caso.archivo])
                                       + QStringLiteral(": Path/File access error: ") + estorbado + QStringLiteral(" (75)")))
        << textos()[0].toStdString();
    EXPECT_EQ(queHay(), antes);
    EXPECT_EQ(spool(), registrados);
    EXPECT_EQ(todo(folder() + QStringLiteral("RPT")), enRpt) << "no report, nothing left aside";
    EXPECT_EQ(todo(folder() + QStringLiteral("TMP")), enTmp);
}

std::vector<Caso> casos()
{
    std::vector<Caso> c;
    for (int archivo = 0; archivo < 3; ++archivo)
        for (Estorbo e : {Estorbo::Fifo, Estorbo::Carpeta, Estorbo::DeOtroUsuario})
            c.push_back({archivo, e});
    return c;
}

INSTANTIATE_TEST_SUITE_P(Casos, Colocacion, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) { return nombreDe(i.param); });

} // namespace
