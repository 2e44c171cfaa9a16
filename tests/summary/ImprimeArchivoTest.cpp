// quenor's reader: a file of the RPT folder into its text file, the tags of
// the mark-up acting on the font state.

#include "core/data/Mensaje.h"
#include "tests/support/QtPrinters.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "summary/EstadoResumen.h"
#include "summary/ImprimeArchivo.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace resumen;

namespace {

class Conversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("RPT")));
        // Clearing the state first means no test inherits another's font, pending page break or
        // paths; only then is the report folder pointed at this test's RPT, with its trailing
        // slash.
        Estado() = EstadoResumen();
        Estado().gsRutaReportes = rpt();
        // Each message is kept as "title: text" so the tests can compare exact strings; returning
        // 1 answers the dialog without anyone at the screen.
        core::setFuncionMensaje([this](const QString &texto, int, const QString &titulo) {
            mensajes << titulo + QStringLiteral(": ") + texto;
            return 1;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the fixture and its message list
        // go away.
        core::setFuncionMensaje({});
        Estado() = EstadoResumen();
    }

    // The path ends in a slash because file names are appended to it directly.
    QString rpt() const { return m_dir.path() + QStringLiteral("/RPT/"); }

    void escribe(const QString &nombre, const QByteArray &contenido)
    {
        QFile f(rpt() + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    // The input lines joined by CR LF, converted; the text file's lines.
    QStringList convierte(const QStringList &entrada, bool *respuesta = nullptr)
    {
        // The input is encoded in code page 1252 with a CR LF after every line, the last included.
        // It is always named X.PRN, so the text file to read back is X.txt.
        escribe(QStringLiteral("X.PRN"), vb::toCp1252(entrada.join(QStringLiteral("\r\n"))) + "\r\n");
        const bool r = ImprimeArchivo(QStringLiteral("X.PRN"), QStringLiteral("ARCHIVO"));
        if (respuesta)
            *respuesta = r;
        QStringList salida;
        // The "<missing>" line lets a comparison show that no text file was left, as the overflow
        // case further down expects.
        if (!files::readLines(rpt() + QStringLiteral("X.txt"), salida))
            return {QStringLiteral("<missing>")};
        return salida;
    }

    QStringList mensajes;

private:
    QTemporaryDir m_dir;
};

// The single character 15 is the line a page break writes, before the line that follows the break.
const QString kChr15 = QString(QChar(15));

TEST_F(Conversion, LineasYEtiquetas)
{
    struct Caso {
        const char *que;
        QStringList entrada, salida;
    };
    const Caso casos[] = {
        {"a command line is copied, not laid out", {"pPos|300|1500|DOCUMENTO|False|10|0|", "pNuevaHoja"},
         {"pPos|300|1500|DOCUMENTO|False|10|0|", "pNuevaHoja"}},
        {"tag lines write nothing",
         {"<!nHojas!>1<!/nHojas!>", "<!Color!>&H80000005&<!/Color!>", "<!Orientacion!>V<!/Orientacion!>", "A"},
         {"A"}},
        {"text around a tag is not written", {"abc<!bold!>def", "B"}, {"B"}},
        {"empty and blank lines become one blank", {"", "   ", "  x  "}, {" ", " ", "  x  "}},
        {"a page break before the next line only", {"<!np!>", "X", "Y"}, {kChr15, "X", "Y"}},
        {"a page break at the end adds nothing", {"X", "<!np!>"}, {"X"}},
        {"only the first tag of a line acts", {"<!bold!><!np!>", "Y"}, {"Y"}},
        {"capitals count", {"<!NP!>", "Y"}, {"Y"}},
        {"\"<!\" without \"!>\" writes nothing and changes nothing", {"a <! b !", "<!np", "Y"}, {"Y"}},
        {"\"!>\" before \"<!\" closes nothing", {"!> <!np", "Y", "!><!np!>", "Z"}, {"Y", kChr15, "Z"}},
    };
    for (const Caso &c : casos) {
        // A pending page break survives between conversions, so without this reset a case ending
        // in <!np!> would put kChr15 at the top of the next case's output.
        Estado().gbNuevaPagina = false;
        bool respuesta = false;
        EXPECT_EQ(convierte(c.entrada, &respuesta), c.salida) << c.que;
        EXPECT_TRUE(respuesta) << c.que;
    }
    EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(u'\n').toStdString();
}

TEST_F(Conversion, EstadoDeLaFuente)
{
    // "abc<!bold!>def" shows that a tag in the middle of a line still acts, though the line itself
    // is not written.
    convierte({"<!font!>Arial<!/font!>", "<!fontsize!>12<!/fontsize!>", "abc<!bold!>def", "<!italic!>",
               "<!underline!>", "T"});
    EXPECT_EQ(Estado().gsNombreFuente, QStringLiteral("Arial"));
    EXPECT_EQ(Estado().giTamanoFuente, 12);
    EXPECT_TRUE(Estado().gbNegrita);
    EXPECT_TRUE(Estado().gbCursiva);
    EXPECT_TRUE(Estado().gbSubrayado);
    // Closing tags turn bold and italic off, underline stays on, and a size that is not a number
    // reads as 0.
    convierte({"<!bold!>", "<!/bold!>", "<!italic!>", "<!/italic!>x", "<!underline!>", "<!fontsize!>abc<!/fontsize!>"});
    EXPECT_FALSE(Estado().gbNegrita);
    EXPECT_FALSE(Estado().gbCursiva);
    EXPECT_TRUE(Estado().gbSubrayado);
    EXPECT_EQ(Estado().giTamanoFuente, 0);
    // Each conversion starts from the default font, but a pending page break stays.
    EXPECT_EQ(convierte({"<!np!>"}), QStringList());
    EXPECT_EQ(Estado().gsNombreFuente, QStringLiteral("Courier New"));
    EXPECT_EQ(Estado().giTamanoFuente, 8);
    EXPECT_FALSE(Estado().gbSubrayado);
    EXPECT_EQ(convierte({"Z"}), (QStringList{kChr15, "Z"}));
}

TEST_F(Conversion, NombreDelTextoHastaElPrimerPunto)
{
    // The name is cut at its first dot, so "a.b.PRN" gives "a.txt" and ".PRN" gives ".txt". A name
    // with no dot, such as "SIN", keeps all of it and gets ".txt" added.
    const std::pair<const char *, const char *> casos[] = {
        {"0971200400A00012345.PRN", "0971200400A00012345.txt"}, {"a.b.PRN", "a.txt"}, {".PRN", ".txt"}, {"SIN", "SIN.txt"}};
    for (const auto &[entrada, texto] : casos) {
        escribe(QString::fromLatin1(entrada), "L\r\n");
        EXPECT_TRUE(ImprimeArchivo(QString::fromLatin1(entrada), QStringLiteral("ARCHIVO"))) << entrada;
        EXPECT_EQ(Estado().gsArchivoTexto, rpt() + QString::fromLatin1(texto));
        EXPECT_TRUE(QFile::exists(rpt() + QString::fromLatin1(texto))) << texto;
    }
}

TEST_F(Conversion, FallasSinArchivoAMedias)
{
    // A missing input: its message, false, and the empty text file in place.
    EXPECT_FALSE(ImprimeArchivo(QStringLiteral("NOHAY.PRN"), QStringLiteral("ARCHIVO")));
    EXPECT_EQ(mensajes, QStringList{"Error al Imprimir: Archivo Físico del Reporte no Existe"});
    ASSERT_TRUE(QFile::exists(rpt() + QStringLiteral("NOHAY.txt")));
    EXPECT_EQ(QFile(rpt() + QStringLiteral("NOHAY.txt")).size(), 0);

    // A failure half-way (a font size beyond 16 bits): its message, false, no text file.
    mensajes.clear();
    bool respuesta = true;
    // The line "A" has been read before the overflow (error 6), yet no X.txt is found afterwards.
    EXPECT_EQ(convierte({"A", "<!fontsize!>99999<!/fontsize!>", "B"}, &respuesta), QStringList{"<missing>"});
    EXPECT_FALSE(respuesta);
    EXPECT_EQ(mensajes, QStringList{"Impresión: Error Técnico : ( 6) Overflow"});

    // No printer here: the table's message.
    mensajes.clear();
    escribe(QStringLiteral("P.PRN"), "L\r\n");
    // With "PRINTER" as the destination and no printer selected in the test environment, the call
    // fails with the message from the message table.
    EXPECT_FALSE(ImprimeArchivo(QStringLiteral("P.PRN"), QStringLiteral("PRINTER")));
    EXPECT_EQ(mensajes, QStringList{"Impresión: No existe una impresora seleccionada.Verifique."});

    // The RPT folder missing: the text file cannot be created.
    mensajes.clear();
    // The folder does not exist, so the text file cannot be created (error 76).
    Estado().gsRutaReportes = rpt() + QStringLiteral("NOHAY/");
    EXPECT_FALSE(ImprimeArchivo(QStringLiteral("X.PRN"), QStringLiteral("ARCHIVO")));
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith(QStringLiteral("Impresión: Error Técnico : ( 76) Path not found")))
        << mensajes[0].toStdString();
    // Only files from the earlier steps of this test remain: the empty NOHAY.txt, the input P.PRN
    // and the input X.PRN. No P.txt or X.txt was left by the failures.
    EXPECT_EQ(QDir(rpt()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"NOHAY.txt", "P.PRN", "X.PRN"}));
}

TEST_F(Conversion, SinLugarParaElTexto)
{
    // In a child that may not write a file past 100 bytes, as on a full disk: the text file
    // cannot be written, which is said once as 61 and answers false; an older text file stays.
    escribe(QStringLiteral("X.txt"), "de una corrida anterior\r\n");
    QStringList entrada;
    for (int i = 0; i < 20; ++i)
        entrada << QStringLiteral("RENGLON %1").arg(i);
    escribe(QStringLiteral("X.PRN"), vb::toCp1252(entrada.join(QStringLiteral("\r\n"))) + "\r\n");
    // The call runs in a child process, so its answer and its messages are packed into one
    // "true|…" or "false|…" string of bytes for the parent to compare.
    const QByteArray dicho = inChildWithFileSizeLimit(100, [this] {
        const bool r = ImprimeArchivo(QStringLiteral("X.PRN"), QStringLiteral("ARCHIVO"));
        return ((r ? QStringLiteral("true") : QStringLiteral("false")) + u'|' + mensajes.join(u'|')).toUtf8();
    });
    EXPECT_EQ(QString::fromUtf8(dicho),
              QStringLiteral("false|Impresión: Error Técnico : ( 61) Disk full: ") + rpt() + QStringLiteral("X.txt"));
    QStringList texto;
    ASSERT_TRUE(files::readLines(rpt() + QStringLiteral("X.txt"), texto));
    // The earlier text file keeps its one line, unchanged by the failed run; readLines gives it
    // back without its CR LF.
    EXPECT_EQ(texto, QStringList{"de una corrida anterior"});
}

TEST_F(Conversion, HayArchivo)
{
    escribe(QStringLiteral("A.PRN"), "x");
    EXPECT_TRUE(HayArchivo(rpt() + QStringLiteral("A.PRN")));
    // The name is found although it has spaces around it and is written in lower case.
    EXPECT_TRUE(HayArchivo(QStringLiteral("  ") + rpt() + QStringLiteral("a.prn  "))) << "trimmed, case ignored";
    EXPECT_FALSE(HayArchivo(rpt() + QStringLiteral("B.PRN")));
    EXPECT_FALSE(HayArchivo(rpt() + QStringLiteral("NOHAY/A.PRN")));
    EXPECT_FALSE(HayArchivo(rpt() + QStringLiteral("A.PRN/B")));
    EXPECT_FALSE(HayArchivo(rpt())) << "a folder is no file";
    EXPECT_TRUE(mensajes.isEmpty());
    // A look-up that fails for another reason says so.
    EXPECT_FALSE(HayArchivo(rpt() + QString(300, u'N')));
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith(QStringLiteral("Error de Ejecución: Error 52\n"))) << mensajes[0].toStdString();
}

} // namespace
