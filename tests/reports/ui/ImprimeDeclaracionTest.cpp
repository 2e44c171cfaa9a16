/*
 * These tests cover `ImprimeDeclaracion`, which writes a numbered report file in the RPT folder,
 * registers it as a row of the SPOOL table and shows any failure as one message.
 * `setHojasDePrueba` replaces the sheets with a lambda, so a test can choose their content, their
 * count or the exception they throw. Failures before or during registration must leave no row and
 * no file. A failure thrown by the sheets still keeps the file, with its closing tags. The last
 * test checks the text of each error number shown by `MuestraErrorImpresion`.
 */
#include "core/ui/ErrorImpresion.h"
#include "reports/files/Escritores.h"
#include "platform/files/Files.h"
#include "tests/reports/ui/Impresion.h"
#include "tests/support/FileSizeLimit.h"

using namespace reportes;

// The fixture leaves `giTotPaginas` at 7, so each test can see whether the report overwrites it.
class Declaracion : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        if (HasFatalFailure())
            return;
        // The trailing blank checks that the RUC is trimmed in the SPOOL row.
        core::gsRuc = QStringLiteral("20512345671 ");
        core::gsCodReporte = QStringLiteral("RPJ014");
        core::gbAnexo = false;
        core::giTotPaginas = 7; // left by an earlier report
    }
};

TEST_F(Declaracion, ReporteEnteroYRegistrado)
{
    // Without a stored declaration: sheets 0 to 4 with blank cells.
    EXPECT_TRUE(ImprimeDeclaracion());
    EXPECT_TRUE(avisos.empty());
    // Files are numbered from 1: this first report is "00000001.PRN" and the next is
    // "00000002.PRN".
    EXPECT_EQ(core::gsArchivoRep, QStringLiteral("00000001.PRN"));
    EXPECT_EQ(core::giTotPaginas, 5);
    EXPECT_EQ(Estado().giAnchoRep, 104);
    EXPECT_EQ(Estado().gsMargenRep, QStringLiteral("  "));
    EXPECT_EQ(Estado().gsTotalHojas, QStringLiteral("5"));
    const QStringList l = lineas(core::gsArchivoRep);
    // The blank five-sheet declaration alone runs past 1000 lines.
    ASSERT_GT(l.size(), 1000);
    EXPECT_EQ(l.first(), QStringLiteral("<!font!>Courier New<!/font!>"));
    // Five sheets give four separators.
    EXPECT_EQ(l.count(QStringLiteral("pNuevaHoja")), 4);
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"<!nHojas!>5<!/nHojas!>", "<!Color!>&H00FFFFC0&<!/Color!>"}));
    // Registered under the code with the RUC trimmed.
    EXPECT_EQ(spool(), QStringList{"RPJ014|000001|00000001.PRN|20512345671"});

    // The sheets go between the first tag and the two closing ones.
    setHojasDePrueba([] {
        ImprimePos(300, 350, QStringLiteral("hoja"), true, 9, 0);
        // `giHojasDecl` becomes both the count in the `nHojas` tag and `giTotPaginas`.
        Estado().giHojasDecl = 3;
    });
    core::gsCodReporte = QStringLiteral("RPJ016");
    EXPECT_TRUE(ImprimeDeclaracion());
    EXPECT_EQ(core::giTotPaginas, 3);
    EXPECT_EQ(lineas(core::gsArchivoRep),
              (QStringList{"<!font!>Courier New<!/font!>", "pPos|300|350|hoja|True|9|0|", "<!nHojas!>3<!/nHojas!>",
                           "<!Color!>&H00FFFFC0&<!/Color!>"}));
    // The middle field is 000001 again, under the new code, while the file number moves on to 2.
    EXPECT_EQ(spool().last(), QStringLiteral("RPJ016|000001|00000002.PRN|20512345671"));
}

TEST_F(Declaracion, FallasDelReporteNoDejanFilaNiArchivo)
{
    // The RPT folder missing: "any other" row, naming the folder.
    const QString carpeta = core::gsRutaRpt;
    core::gsRutaRpt = folder() + QStringLiteral("RPTX");
    core::gsArchivoRep = QStringLiteral("viejo");
    EXPECT_FALSE(ImprimeDeclaracion());
    ASSERT_EQ(avisos.size(), 1u);
    // The number is padded as "( 53)", and the message names the folder that is missing.
    EXPECT_EQ(avisos[0].text, QStringLiteral("Error Técnico : ( 53) File not found: ") + core::gsRutaRpt);
    EXPECT_EQ(avisos[0].style, ui::vbCritical);
    EXPECT_EQ(avisos[0].title, QStringLiteral("Impresión"));
    // On failure the page total falls back to 1, while the last report name is kept.
    EXPECT_EQ(core::giTotPaginas, 1);
    EXPECT_EQ(core::gsArchivoRep, QStringLiteral("viejo"));
    core::gsRutaRpt = carpeta;

    // Writing a closing tag fails (its line count past 16 bits): no row, no file.
    avisos.clear();
    // A line count of 32767 makes the closing tag overflow, so the error is 6.
    setHojasDePrueba([] { Estado().giLineasHoja = 32767; });
    core::giTotPaginas = 7;
    EXPECT_FALSE(ImprimeDeclaracion());
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivosRpt().isEmpty());
    EXPECT_EQ(core::giTotPaginas, 1);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Error Técnico : ( 6) Overflow"));
    setHojasDePrueba({});

    // The registration fails.
    avisos.clear();
    // With SPOOL gone the registration fails. The file already written is removed, and no
    // transaction is left open.
    database()->Execute(QStringLiteral("DROP TABLE SPOOL"));
    EXPECT_FALSE(ImprimeDeclaracion());
    EXPECT_TRUE(archivosRpt().isEmpty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("Error Técnico : ( 3078) "))) << avisos[0].text.toStdString();
    EXPECT_EQ(database()->transactionDepth(), 0);
}

TEST_F(Declaracion, FallaDeLasHojasDejaElArchivoConSusEtiquetas)
{
    struct Caso {
        int numero;
        QString mensaje;
    };
    // Error 484 gets the prefix "Error - ", while 13 shows the bare text. In both cases the title
    // is the application's, not "Impresión".
    for (const Caso &c : {Caso{484, "Error - Printer driver failed"}, Caso{13, "Printer driver failed"}}) {
        avisos.clear();
        setHojasDePrueba([&] {
            ImprimePos(300, 350, QStringLiteral("antes"), false, 8, 0);
            throw vb::RuntimeError(c.numero, QStringLiteral("Printer driver failed"));
        });
        // The result is true: an exception from the sheets still keeps and registers the file, so
        // two rows follow.
        EXPECT_TRUE(ImprimeDeclaracion());
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, c.mensaje);
        EXPECT_EQ(avisos[0].style, ui::vbCritical);
        EXPECT_EQ(avisos[0].title, core::kTituloAplicacion);
        EXPECT_EQ(lineas(core::gsArchivoRep),
                  (QStringList{"<!font!>Courier New<!/font!>", "pPos|300|350|antes|False|8|0|", "<!nHojas!>5<!/nHojas!>",
                               "<!Color!>&H00FFFFC0&<!/Color!>"})); // the estimate made before the sheets
    }
    EXPECT_EQ(spool().size(), 2);
}

TEST_F(Declaracion, DiscoLlenoUnSoloMensaje)
{
    // In a child that may not write a file past 4 KB, as on a full disk: the report is
    // dropped and its error shown once, as 61, whether the sheets or the end hit it.
    for (const int lineas : {5000, 200}) {
        SCOPED_TRACE(lineas);
        // The child reports back only through the returned bytes. The parent then checks the
        // folder and the SPOOL table, which the child shared on disk.
        const QByteArray dicho = inChildWithFileSizeLimit(4096, [&] {
            setHojasDePrueba([&] {
                for (int i = 0; i < lineas; ++i)
                    ImprimePos(300, 350 + i, QStringLiteral("una línea de la hoja, larga como las de verdad"), false, 8, 0);
                Estado().giHojasDecl = 3;
            });
            const bool escrito = ImprimeDeclaracion();
            QStringList dichos{escrito ? QStringLiteral("escrito") : QStringLiteral("no escrito")};
            for (const ui::MessageRecord &m : avisos)
                dichos << m.title + QStringLiteral(": ") + m.text;
            return dichos.join(u'\n').toUtf8();
        });
        // The folder is named as resolved by `files::resolvePath`, not as `gsRutaRpt` holds it.
        EXPECT_EQ(QString::fromUtf8(dicho), QStringLiteral("no escrito\nImpresión: Error Técnico : ( 61) Disk full: ")
                                                + files::resolvePath(core::gsRutaRpt));
        EXPECT_TRUE(archivosRpt().isEmpty());
        EXPECT_TRUE(spool().isEmpty());
    }
}

TEST_F(Declaracion, TablaDeMensajesDeImpresion)
{
    struct Caso {
        int numero;
        bool conBlanco;
        QString texto; // "" for none
    };
    // `conBlanco` decides whether a blank follows "(", giving "( 53)" or "(53)". Numbers 20545,
    // 482 and 380 show fixed texts whatever the description is, and 55 shows nothing at all.
    const Caso casos[] = {
        {20545, true, "La Impresión ha sido Cancelada."},
        {482, false, "No existe una impresora seleccionada.Verifique."},
        {380, true, "No Existe Información a Imprimir.Verifique."},
        {55, true, ""},
        {53, true, "Error Técnico : ( 53) desc"},
        {53, false, "Error Técnico : (53) desc"},
        {3078, true, "Error Técnico : ( 3078) desc"},
    };
    for (const Caso &c : casos) {
        avisos.clear();
        core::MuestraErrorImpresion(c.numero, QStringLiteral("desc"), c.conBlanco);
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(avisos.empty());
            continue;
        }
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, c.texto);
        EXPECT_EQ(avisos[0].style, ui::vbCritical);
        EXPECT_EQ(avisos[0].title, QStringLiteral("Impresión"));
    }
}
