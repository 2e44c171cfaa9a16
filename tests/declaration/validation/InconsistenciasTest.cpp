// The inconsistency window and its printout.

#include "tests/declaration/validation/ValidacionFixture.h"

#include "declaration/validation/FrmConsist.h"
#include "platform/ui/Hourglass.h"
#include "declaration/validation/ImprimeInconsistencias.h"
#include "declaration/validation/Reglas.h"
#include "platform/files/Files.h"
#include "platform/print/Printer.h"
#include "platform/settings/PrivateProfile.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/Poppler.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using declaracion::FrmConsist;

// Fixture shared by every case here: SetUp points the list file at Mens.txt in the fixture's
// folder, sends each print to recorded documents under a temporary folder and fixes the clock, so
// headers and drawings can be compared exactly.
class Inconsistencias : public ValidacionFixture {
protected:
    void SetUp() override
    {
        ValidacionFixture::SetUp();
        // Both FrmConsist and ImprimeInconsistencias read the list from gsArchivoRep, so removing
        // this file makes printing fail with error 53, as FallasDeLaImpresion checks.
        core::gsArchivoRep = folder() + QStringLiteral("Mens.txt");
        ASSERT_TRUE(m_pdf.isValid());
        // With a test output set, each print is recorded in print::testDocuments with its drawn
        // items and a PDF path, instead of going to a real printer.
        print::setTestOutput(m_pdf.path());
        // The fixed clock gives the header its date "14/03/2005" and time "09:05:07", which
        // cabecera expects.
        vb::setClock(QDateTime(QDate(2005, 3, 14), QTime(9, 5, 7)));
    }
    void TearDown() override
    {
        // Both are reset in the reverse order of SetUp, so later fixtures print and read the clock
        // normally.
        print::setTestOutput(QString());
        vb::setClock(QDateTime());
        ValidacionFixture::TearDown();
    }

    // Writes one file line per entry; an empty list still leaves a readable file, which prints
    // only the total instead of failing as a missing file does.
    void lista(const QStringList &lineas) { ASSERT_TRUE(files::writeLines(core::gsArchivoRep, lineas)); }
    // For example, numeradas(3) gives "Regla 1", "Regla 2", "Regla 3"; numbering starts at 1, so
    // message n prints as "n. Regla n".
    static QStringList numeradas(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("Regla %1").arg(i);
        return l;
    }

    // Texts and lines of one printed document, in order, as "T page x y text" and "L page x1 y1 x2 y2".
    static QStringList dibujo(const print::PrintedDocument &d)
    {
        // Items that are neither texts nor lines are dropped. A text on page 1 at 400,1000 reading
        // "1. uno" becomes "T 1 400 1000 1. uno".
        QStringList r;
        for (const print::Drawn &x : d.drawn) {
            if (x.kind == print::Drawn::Text)
                r << QStringLiteral("T %1 %2 %3 %4").arg(x.page).arg(x.x).arg(x.y).arg(x.text);
            else if (x.kind == print::Drawn::Line)
                r << QStringLiteral("L %1 %2 %3 %4 %5").arg(x.page).arg(x.x).arg(x.y).arg(x.x2).arg(x.y2);
        }
        return r;
    }
    // The four header texts on page 1 in drawing order: date and title on y 300, time and
    // declaration name on y 570, one 270-twip step lower.
    static QStringList cabecera()
    {
        return {QStringLiteral("T 1 400 300 14/03/2005"), QStringLiteral("T 1 4500 300 INCONSISTENCIAS DETECTADAS "),
                QStringLiteral("T 1 400 570 09:05:07"),
                QStringLiteral("T 1 3500 570 DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2004")};
    }
    // Left and right sides at x 300 and 10000, from the top at y 720 down to `abajo`, then the top
    // and bottom edges. With three messages and the total ending at 1810, the bottom is one step
    // lower, at 2080.
    static QStringList marco(int pagina, int abajo)
    {
        const QString p = QString::number(pagina), y = QString::number(abajo);
        return {QStringLiteral("L %1 300 720 300 %2").arg(p, y), QStringLiteral("L %1 10000 720 10000 %2").arg(p, y),
                QStringLiteral("L %1 300 720 10000 720").arg(p), QStringLiteral("L %1 300 %2 10000 %2").arg(p, y)};
    }

    // Temporary folder for the recorded PDFs; SetUp asserts it was created before any print is
    // sent to it.
    QTemporaryDir m_pdf;
};

TEST_F(Inconsistencias, LaVentanaMuestraLaListaYSoloSaleConAceptar)
{
    const QStringList texto = {QStringLiteral("Identificación-Datos Generales : Ingrese su número de teléfono o un "
                                              "número de referencia"),
                               QStringLiteral("ITF: Señal ñandú (Cas 155).")};
    lista(texto);
    FrmConsist dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Inconsistencias detectadas"));
    EXPECT_EQ(dlg.Label1->text(), QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"));
    // One text line per file line, each ending in '\n', so the text has a trailing newline after
    // the last message.
    EXPECT_EQ(dlg.TxtPreliminar->toPlainText(), texto.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(dlg.TxtPreliminar->isReadOnly());
    EXPECT_EQ(dlg.TxtPreliminar->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Without a close button, the title bar offers no way out of the window.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dlg.cmdImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(dlg.CmdGrabar->text(), QStringLiteral("&Aceptar"));

    // Cleared first, so the "A" checked below can only come from the Aceptar click.
    core::gsAceptaConsist.clear();
    // Neither Escape nor reject() closes the window or sets gsAceptaConsist; only CmdGrabar
    // accepts it and stores "A".
    QTest::keyClick(&dlg, Qt::Key_Escape);
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(core::gsAceptaConsist, QString());
    QTest::mouseClick(dlg.CmdGrabar, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(core::gsAceptaConsist, QStringLiteral("A"));

    // Each window reads the file as it is then, and shows under the normal pointer.
    lista({QStringLiteral("otra")});
    {
        // The window is built while an hourglass is active and still shows no override cursor;
        // leaving the scope also leaves none.
        const ui::Hourglass ocupado;
        FrmConsist otra;
        EXPECT_EQ(otra.TxtPreliminar->toPlainText(), QStringLiteral("otra\n"));
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    }
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(Inconsistencias, ImpresionDeTresLineas)
{
    lista({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    declaracion::ImprimeInconsistencias();
    // Asserted before indexing, so a missing document stops the test instead of reading out of
    // range.
    ASSERT_EQ(print::testDocuments().size(), 1u);
    const print::PrintedDocument &d = print::testDocuments()[0];
    EXPECT_TRUE(d.ended);
    // Lines are 270 twips apart from y 1000: 1000, 1270, 1540. The total follows at 1810, at x 500
    // with a leading blank, and the frame closes at 2080.
    const QStringList esperado = cabecera()
                                 + QStringList{QStringLiteral("T 1 400 1000 1. uno"), QStringLiteral("T 1 400 1270 2. dos"),
                                               QStringLiteral("T 1 400 1540 3. tres"),
                                               QStringLiteral("T 1 500 1810  Inconsistencias Detectadas : 3")}
                                 + marco(1, 2080);
    EXPECT_EQ(dibujo(d), esperado);
    for (const print::Drawn &x : d.drawn) {
        EXPECT_EQ(x.fontName, QStringLiteral("Courier new"));
        EXPECT_EQ(x.fontSize, 8);
        if (x.kind == print::Drawn::Text) {
            // Only the header texts, at y 300 and 570, are bold; the list lines and the total are
            // not.
            EXPECT_EQ(x.bold, x.y < 1000) << x.text.toStdString();
        }
    }
    // The recorded document also produced a PDF file that is not empty.
    EXPECT_GT(QFileInfo(d.pdfPath).size(), 0);
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Inconsistencias, ImpresionDeListasVaciasConLineaVaciaYLargas)
{
    // An empty list: the total alone.
    lista({});
    declaracion::ImprimeInconsistencias();
    // An empty line is numbered and counted.
    lista({QStringLiteral("a"), QString(), QStringLiteral("b")});
    declaracion::ImprimeInconsistencias();
    // Forty lines: the page ends after the fortieth, and the total opens the next one.
    lista(numeradas(40));
    declaracion::ImprimeInconsistencias();
    lista(numeradas(120));
    declaracion::ImprimeInconsistencias();
    const auto &docs = print::testDocuments();
    ASSERT_EQ(docs.size(), 4u);

    // With no messages, the total takes the first line's place at 1000, and the frame closes one
    // step lower at 1270.
    EXPECT_EQ(dibujo(docs[0]), cabecera() + QStringList{QStringLiteral("T 1 500 1000  Inconsistencias Detectadas : 0")}
                                   + marco(1, 1270));
    // mid(4, 4) skips the four header texts. The empty second line still prints its number "2. "
    // and counts towards the total of 3.
    EXPECT_EQ(dibujo(docs[1]).mid(4, 4),
              (QStringList{QStringLiteral("T 1 400 1000 1. a"), QStringLiteral("T 1 400 1270 2. "),
                           QStringLiteral("T 1 400 1540 3. b"), QStringLiteral("T 1 500 1810  Inconsistencias Detectadas : 3")}));

    const QStringList cuarenta = dibujo(docs[2]);
    // Index 4 + 39 is the 40th list line, at 1000 + 39 * 270 = 11530, the page's last line.
    EXPECT_EQ(cuarenta.at(4 + 39), QStringLiteral("T 1 400 11530 40. Regla 40"));
    EXPECT_EQ(cuarenta.mid(44), QStringList{QStringLiteral("T 2 500 1000  Inconsistencias Detectadas : 40")} + marco(2, 1270));

    const print::PrintedDocument &largo = docs[3];
    const QStringList ciento20 = dibujo(largo);
    // Forty lines fit on each page: message 41 opens page 2, message 120 ends on page 3's last
    // line at 11530, and the total alone opens page 4.
    EXPECT_EQ(ciento20.at(4 + 40), QStringLiteral("T 2 400 1000 41. Regla 41"));
    EXPECT_EQ(ciento20.at(4 + 119), QStringLiteral("T 3 400 11530 120. Regla 120"));
    EXPECT_EQ(ciento20.mid(124), QStringList{QStringLiteral("T 4 500 1000  Inconsistencias Detectadas : 120")} + marco(4, 1270));
    for (const print::Drawn &x : largo.drawn) {
        // Each item, plus one line height of 270, stays within the paper's height and width.
        EXPECT_LT(std::max(x.y, x.y2) + 270, largo.paperTwips.height());
        EXPECT_LT(std::max(x.x, x.x2), largo.paperTwips.width());
    }
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Inconsistencias, FallasDeLaImpresion)
{
    lista({QStringLiteral("uno")});
    // Without a printer, no document is begun and exactly one critical message is shown.
    print::setTestNoPrinter(true);
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(print::testDocuments().empty());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, QStringLiteral("No existe una impresora seleccionada.Verifique."));
    EXPECT_EQ(mensajes[0].style, ui::vbCritical);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Impresión"));

    // A list that cannot be read: the document begun is abandoned.
    print::setTestNoPrinter(false);
    mensajes.clear();
    // With a printer but no list file, the document has already been begun. It is then killed
    // rather than ended, and the message carries error 53.
    QFile::remove(core::gsArchivoRep);
    declaracion::ImprimeInconsistencias();
    ASSERT_EQ(print::testDocuments().size(), 1u);
    EXPECT_TRUE(print::testDocuments()[0].killed);
    EXPECT_FALSE(print::testDocuments()[0].ended);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, QStringLiteral("Error Técnico : (53) File not found"));
}

TEST_F(Inconsistencias, ImprimirDosVecesDaDosDocumentos)
{
    lista({QStringLiteral("uno")});
    FrmConsist dlg;
    dlg.show();
    // Each click prints a separate ended document with its own PDF path. Printing does not close
    // the window.
    QTest::mouseClick(dlg.cmdImprimir, Qt::LeftButton);
    QTest::mouseClick(dlg.cmdImprimir, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(print::testDocuments().size(), 2u);
    EXPECT_TRUE(print::testDocuments()[0].ended);
    EXPECT_TRUE(print::testDocuments()[1].ended);
    EXPECT_NE(print::testDocuments()[0].pdfPath, print::testDocuments()[1].pdfPath);
}

TEST_F(Inconsistencias, ValidarLaMuestraSobreLaIdentificacion)
{
    // A phone number of "12345" breaks the identification rule while the rest is valid. Starting
    // on tab 5 shows that the list is shown over tab 0 and that tab 5 is restored afterwards.
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        f.TxtTelefono->setText(QStringLiteral("12345"));
        declaracion::Reglas::seleccionaPagina(f.SSTab1, 5);
        int mostradas = 0;
        // Takes the place of showing the dialog modally: anything but a FrmConsist is rejected,
        // and the list is accepted through its Aceptar button.
        dialogo = [&](QDialog *d) {
            auto *lista = qobject_cast<FrmConsist *>(d);
            EXPECT_NE(lista, nullptr);
            if (!lista)
                return int(QDialog::Rejected);
            ++mostradas;
            EXPECT_EQ(f.SSTab1->currentIndex(), 0);
            EXPECT_EQ(lista->TxtPreliminar->toPlainText(),
                      QStringLiteral("Identificación-Datos Generales : Ingrese su número de teléfono o un número de "
                                     "referencia\n"));
            lista->CmdGrabar->click();
            return lista->result();
        };
        mensajes.clear();
        f.CmdValidar_Click();
        EXPECT_EQ(mostradas, 1);
        // Once the list is accepted, Validar goes back to the tab it started on, and no other
        // message is shown.
        EXPECT_EQ(f.SSTab1->currentIndex(), 5);
        EXPECT_EQ(core::gsAceptaConsist, QStringLiteral("A"));
        EXPECT_TRUE(mensajes.empty());
    });
}

// Printing the list where the settings say, beside the reports printed in the same run.
class InconsistenciasImpresas : public Inconsistencias {
protected:
    // Returns early if the base SetUp failed, for example when the temporary folder could not be
    // made, so no report folder or list is set up.
    void SetUp() override
    {
        Inconsistencias::SetUp();
        if (HasFatalFailure())
            return;
        // PDFs of the list and of reports are written to this RPT folder, where these tests look
        // for them.
        core::gsRutaRpt = folder() + QStringLiteral("RPT");
        lista({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    }
    void TearDown() override
    {
        core::gsRutaRpt.clear();
        Inconsistencias::TearDown();
    }

    QString rpt(const QString &nombre) const { return core::gsRutaRpt + u'/' + nombre; }
    // File names sorted by name, hidden ones included, so any file left behind shows up in the
    // comparison.
    QStringList archivosRpt() const { return QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // An unreadable file gives "<missing>", so it never compares equal to an empty file.
    static QByteArray bytes(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Sets Options/Impresora in ZAVIN.INI, which chooses the destination for both reports and the
    // list.
    static void impresora(const QString &valor)
    {
        settings::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("Impresora"), valor,
                                            QStringLiteral("ZAVIN.INI"));
    }

    // A registered report of one sheet, printed at once as the print dialog does.
    void imprimeReporte(const QString &nombre)
    {
        QFile f(rpt(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<!font!>Courier New<!/font!>\r\npPos|1000|1000|DECLARACION JURADA|False|10|0|\r\n"
                "<!nHojas!>1<!/nHojas!>\r\n");
        f.close();
        reportes::frmPreview visor;
        // Printing the report through frmPreview puts it in the same run's output, beside the
        // list.
        visor.pDesencripta(nombre, QStringLiteral("xx"));
    }

    // A PDF's text on one line; a picture of its first page kept in the build folder under pdf/.
    static QString texto(const QString &pdf)
    {
        poppler::retrata(pdf, QStringLiteral("pdf"), QFileInfo(pdf).completeBaseName(), 1);
        // simplified() joins words across lines and collapses runs of blanks, so phrases can be
        // searched on one line.
        return poppler::texto(pdf).simplified();
    }
};

TEST_F(InconsistenciasImpresas, EnPdfLaListaTieneSuPropioArchivoYNoReemplazaNinguno)
{
    poppler::imprimeEnPdf();
    if (HasFatalFailure())
        return;
    // The first print of the run: the list as a PDF of its own.
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty()) << mensajes.front().text.toStdString();
    // The first PDF of the list takes the list file's base name, Mens, with a .pdf extension.
    EXPECT_EQ(archivosRpt(), QStringList{"Mens.pdf"});
    const QString leido = texto(rpt(QStringLiteral("Mens.pdf")));
    for (const char *esperado : {"14/03/2005 INCONSISTENCIAS DETECTADAS", "09:05:07 DECLARACION PAGO ANUAL IMPUESTO",
                                 "1. uno 2. dos 3. tres Inconsistencias Detectadas : 3"})
        EXPECT_TRUE(leido.contains(QLatin1String(esperado))) << esperado << " not in: " << leido.toStdString();

    // A declaration printed meanwhile keeps its PDF; the list printed again takes the next name.
    const QByteArray primera = bytes(rpt(QStringLiteral("Mens.pdf")));
    imprimeReporte(QStringLiteral("00000004.PRN"));
    const QByteArray declaracion = bytes(rpt(QStringLiteral("00000004.pdf")));
    ASSERT_TRUE(texto(rpt(QStringLiteral("00000004.pdf"))).contains(QLatin1String("DECLARACION JURADA")));
    lista({QStringLiteral("cuatro")});
    // Two more prints take Mens-2.pdf and Mens-3.pdf. Neither existing PDF is rewritten, as the
    // byte comparisons below check.
    declaracion::ImprimeInconsistencias();
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(archivosRpt(),
              (QStringList{"00000004.PRN", "00000004.pdf", "Mens-2.pdf", "Mens-3.pdf", "Mens.pdf"}));
    EXPECT_TRUE(bytes(rpt(QStringLiteral("00000004.pdf"))) == declaracion) << "the declaration's PDF changed";
    EXPECT_TRUE(bytes(rpt(QStringLiteral("Mens.pdf"))) == primera) << "the first list's PDF changed";
    EXPECT_TRUE(
        texto(rpt(QStringLiteral("Mens-3.pdf"))).contains(QLatin1String("1. cuatro Inconsistencias Detectadas : 1")));
}

// A message longer than its line goes on under its first word: the paper holds every word, the
// frame every line, and the numbering and the count go by messages.
TEST_F(InconsistenciasImpresas, LosMensajesLargosSiguenEnLasLineasDeAbajo)
{
    const QString socios = QStringLiteral("Información Complementaria : Debe consignar información de los principales "
                                          "socios, asociados, participacionistas y otros.");
    // A line of about 250 characters with blanks between words, and a trailing blank from the
    // repeat.
    const QString largo = QStringLiteral("Activos : ") + QStringLiteral("(Identificación de Vehículos) ").repeated(8);
    // A single 230-character word with no blank where it could break.
    const QString sinBlancos = QString(230, u'X');
    lista({socios, QStringLiteral("dos"), largo, sinBlancos});
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty());
    ASSERT_EQ(print::testDocuments().size(), 1u);
    const print::PrintedDocument &d = print::testDocuments()[0];

    QStringList lineas;
    QList<int> xs;
    for (const print::Drawn &x : d.drawn)
        if (x.kind == print::Drawn::Text && x.y >= 1000) {
            lineas << x.text;
            xs << x.x;
            // Courier at 8 points: 96 twips a character, inside the frame's right side at 10000.
            EXPECT_LE(x.x + 96 * x.text.size(), 9900) << x.text.toStdString();
        }
    ASSERT_GE(lineas.size(), 9) << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("1. Información")));
    // A continuation line starts 3 characters right of 400, past "1. ", at 400 + 3 * 96 = 688.
    EXPECT_EQ(xs[1], 400 + 3 * 96) << "under the first word";
    // Joining the two lines with one blank rebuilds the message exactly, so the break used up one
    // blank and nothing else.
    EXPECT_EQ(lineas[0] + u' ' + lineas[1], QStringLiteral("1. ") + socios);
    EXPECT_EQ(lineas[2], QStringLiteral("2. dos"));
    EXPECT_EQ(lineas.last(), QStringLiteral(" Inconsistencias Detectadas : 4"));
    // A word longer than a line is cut where the line ends, none of it lost.
    qsizetype cuarto = 0;
    while (cuarto < lineas.size() && !lineas[cuarto].startsWith(QLatin1String("4. ")))
        ++cuarto;
    ASSERT_GT(cuarto, 2);
    // The fourth message's lines, up to the total, joined without blanks give the whole word: it
    // is cut where a line ends, without losing or adding characters.
    EXPECT_EQ(lineas.mid(cuarto, lineas.size() - 1 - cuarto).join(QString()), QStringLiteral("4. ") + sinBlancos);

    // On paper: every word, in its order.
    poppler::imprimeEnPdf();
    if (HasFatalFailure())
        return;
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty());
    const QString leido = texto(rpt(QStringLiteral("Mens.pdf")));
    // largo is simplified because texto() collapses blanks; of the long word, only its first 90
    // characters are searched for.
    for (const QString &m : {socios, largo.simplified(), sinBlancos.left(90)})
        EXPECT_TRUE(leido.contains(QStringLiteral(". ") + m)) << m.toStdString() << " not in: " << leido.toStdString();
}

// Every line of a wrapped message counts towards the page: one that reaches the page's last line
// goes on at the top of the next page, never below the last line nor over the next message.
TEST_F(InconsistenciasImpresas, LasLineasDeUnMensajeLargoCuentanParaLaPagina)
{
    // Trimmed, so the joins below compare without a trailing blank.
    const QString largo =
        (QStringLiteral("Activos : ") + QStringLiteral("(Identificación de Vehículos) ").repeated(8)).trimmed();
    const QString socios = QStringLiteral("Información Complementaria : Debe consignar información de los principales "
                                          "socios, asociados, participacionistas y otros.");
    // The 39th message (three lines) starts on the page's 39th line; the 78th (two lines) on
    // the second page's 40th, after the first's last line and 38 short ones.
    QStringList mensajes39y78 = numeradas(79);
    mensajes39y78[38] = largo;
    mensajes39y78[77] = socios;
    lista(mensajes39y78);
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty());
    ASSERT_EQ(print::testDocuments().size(), 1u);
    const print::PrintedDocument &d = print::testDocuments()[0];

    // The list's lines of each page, top to bottom: the 40 lines from 1000 down by 270.
    QMap<int, QList<const print::Drawn *>> paginas;
    for (const print::Drawn &x : d.drawn)
        if (x.kind == print::Drawn::Text && x.y >= 1000)
            paginas[x.page].append(&x);
    ASSERT_EQ(paginas.keys(), (QList<int>{1, 2, 3}));
    for (auto it = paginas.cbegin(); it != paginas.cend(); ++it) {
        SCOPED_TRACE(testing::Message() << "page " << it.key());
        EXPECT_LE(it.value().size(), 40);
        for (qsizetype i = 0; i < it.value().size(); ++i)
            EXPECT_EQ(it.value()[i]->y, 1000 + 270 * int(i)) << it.value()[i]->text.toStdString();
    }
    // A missing index gives an empty string rather than failing.
    const auto linea = [&](int pagina, int i) { return paginas[pagina].value(i) ? paginas[pagina][i]->text : QString(); };
    EXPECT_TRUE(linea(1, 38).startsWith(QStringLiteral("39. Activos : "))) << linea(1, 38).toStdString();
    ASSERT_EQ(paginas[2].size(), 40);
    // "39. " is 4 characters, so the continuation starts at 400 + 4 * 96 = 784.
    EXPECT_EQ(paginas[2][0]->x, 400 + 4 * 96) << "under the first word";
    EXPECT_EQ(linea(1, 38) + u' ' + linea(1, 39) + u' ' + linea(2, 0), QStringLiteral("39. ") + largo);
    EXPECT_EQ(linea(2, 1), QStringLiteral("40. Regla 40"));
    EXPECT_EQ(linea(2, 39) + u' ' + linea(3, 0), QStringLiteral("78. ") + socios);
    EXPECT_EQ(paginas[3].size(), 3);
    EXPECT_EQ(linea(3, 1), QStringLiteral("79. Regla 79"));
    EXPECT_EQ(linea(3, 2), QStringLiteral(" Inconsistencias Detectadas : 79"));
    // The frame closes under the total.
    const QStringList dibujado = dibujo(d);
    // Page 3's frame closes at 1000 + 270 * 3 = 1810, one step below the total at 1540.
    EXPECT_EQ(dibujado.mid(dibujado.size() - 4), marco(3, 1000 + 270 * 3));

    // On paper: three pages, no word under the page's last line (11530 twips and one line, in points).
    poppler::imprimeEnPdf();
    if (HasFatalFailure())
        return;
    declaracion::ImprimeInconsistencias();
    EXPECT_TRUE(mensajes.empty());
    const QString pdf = rpt(QStringLiteral("Mens.pdf"));
    const std::vector<poppler::Palabra> palabras = poppler::palabras(pdf);
    ASSERT_FALSE(palabras.empty()) << poppler::texto(pdf).toStdString();
    EXPECT_EQ(palabras.back().pagina, 3);
    for (const poppler::Palabra &p : palabras)
        EXPECT_LE(p.abajo, (11530 + 270) / 20.0) << "page " << p.pagina << ": " << p.texto.toStdString();
    const QString leido = texto(pdf);
    for (const QString &m : {largo, socios})
        EXPECT_TRUE(leido.contains(m)) << m.toStdString() << " not in: " << leido.toStdString();
}

// Whatever Impresora names, the list goes where a report goes; a queue that does not exist is no
// printer for either.
TEST_F(InconsistenciasImpresas, ElDestinoEsElDeLosReportes)
{
    struct Caso {
        const char *impresora;
        print::Target::Kind destino;
        // For a PDF, the list's name comes first and the report's second, separated by '|'.
        const char *nombre; // the queue; for a PDF, the file of the list and of the report
    };
    // "PDF" and "pdf" give the same target, so the PDF value is matched regardless of case.
    const Caso casos[] = {
        {"", print::Target::DefaultPrinter, ""},
        {"renta", print::Target::Queue, "renta"},
        {"PDF", print::Target::PdfFile, "Mens.pdf|00000004.pdf"},
        {"pdf", print::Target::PdfFile, "Mens.pdf|00000004.pdf"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.impresora);
        print::setTestOutput(m_pdf.path());
        impresora(QLatin1String(c.impresora));
        imprimeReporte(QStringLiteral("00000004.PRN"));
        declaracion::ImprimeInconsistencias();
        // Each case expects only its own two documents: the report first, then the list.
        const auto &docs = print::testDocuments();
        ASSERT_EQ(docs.size(), 2u);
        const QStringList nombres = QString::fromLatin1(c.nombre).split(u'|');
        // Index 1 is the list and takes nombres[0]; index 0 is the report and takes nombres[1].
        // For queues, both take nombres[0]: "" for the default printer, "renta" otherwise.
        for (int i : {1, 0}) {
            const print::Target &t = docs[size_t(i)].target;
            EXPECT_EQ(t.kind, c.destino) << i;
            if (c.destino == print::Target::PdfFile)
                EXPECT_EQ(t.name, rpt(nombres.value(1 - i))) << i;
            else
                EXPECT_EQ(t.name, nombres.value(0)) << i;
        }
        EXPECT_EQ(docs[0].docName, QStringLiteral("00000004.PRN"));
        EXPECT_EQ(docs[1].docName, QStringLiteral("Mens.txt"));
    }
    EXPECT_TRUE(mensajes.empty());

    // Printed for real: a queue that does not exist is said as a missing printer, and nothing is left.
    print::setTestOutput(QString());
    impresora(QStringLiteral("nohay"));
    // With the report's .PRN removed, the empty RPT listing at the end shows that the failed print
    // left no file.
    QFile::remove(rpt(QStringLiteral("00000004.PRN")));
    declaracion::ImprimeInconsistencias();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, QStringLiteral("No existe una impresora seleccionada.Verifique."));
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Impresión"));
    // Page() of 0 shows that the failed print never started a page.
    EXPECT_EQ(print::printer().Page(), 0);
    EXPECT_EQ(archivosRpt(), QStringList());
}
