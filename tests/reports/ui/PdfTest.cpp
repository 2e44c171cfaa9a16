// Handmade report files printed through the printer to a PDF file, read back with poppler's
// tools: pages, paper and orientation (pdfinfo), every word's page and place (pdftotext
// -bbox), and pictures of the pages (pdftoppm) kept in the build folder under pdf/.

#include "platform/settings/PrivateProfile.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/Poppler.h"
#include "tests/reports/ui/Impresion.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using poppler::corre;
using poppler::Palabra;
using poppler::palabras;
using reportes::frmPreview;

namespace {

struct Pagina {
    double ancho, alto;
};

} // namespace

class Pdf : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        if (HasFatalFailure())
            return;
        poppler::imprimeEnPdf();
        if (HasFatalFailure())
            return;
    }

    // Prints the report at once and answers its PDF.
    QString imprime(const QString &nombre, const QStringList &l)
    {
        escribeRpt(nombre, l);
        frmPreview visor;
        visor.pDesencripta(nombre, QStringLiteral("xx"));
        const QString pdf = rpt(QFileInfo(nombre).completeBaseName() + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFile::exists(pdf));
        poppler::retrata(pdf, QStringLiteral("pdf"), QFileInfo(nombre).completeBaseName());
        return pdf;
    }

    static std::vector<Pagina> paginas(const QString &pdf)
    {
        const QString info = corre(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                               QStringLiteral("-l"), QStringLiteral("999"), pdf});
        std::vector<Pagina> out;
        static const QRegularExpression re(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
        for (auto it = re.globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return out;
    }

    // Where a word of a text written at (X, Y) in twips should stand: X / 20 points plus
    // 0.6 of the size for each character before it; its top at Y / 20.
    static void enSuLugar(const std::vector<Palabra> &todas, int pagina, int X, int Y, double tamano,
                          const QString &linea)
    {
        qsizetype inicio = 0;
        for (const QString &w : linea.split(u' ', Qt::SkipEmptyParts)) {
            inicio = linea.indexOf(w, inicio);
            const auto it = std::find_if(todas.begin(), todas.end(), [&](const Palabra &p) { return p.texto == w; });
            ASSERT_NE(it, todas.end()) << w.toStdString();
            EXPECT_EQ(it->pagina, pagina) << w.toStdString();
            EXPECT_NEAR(it->x, X / 20.0 + 0.6 * tamano * double(inicio), 1.0) << w.toStdString();
            EXPECT_NEAR(it->arriba, Y / 20.0, 1.0) << w.toStdString();
            inicio += w.size();
        }
    }
};

TEST_F(Pdf, PaginasTamanoOrientacionYLugarDeCadaPalabra)
{
    const QString pdf = imprime(
        QStringLiteral("00000012.PRN"),
        {QStringLiteral("<!font!>Courier New<!/font!>"), QStringLiteral("pPos|1440|1440|HOLA MUNDO  ÑANDÚ|False|8|0|"),
         QStringLiteral("pPos|2000|3000|ABC DEF|True|12|0|"), QStringLiteral("pPos|600|16000|Pie|False||0|"),
         QStringLiteral("pCuadro|1000|2800|9000|3600|0|"), QStringLiteral("pNuevaHoja"),
         QStringLiteral("<!Orientacion!>H<!/Orientacion!>"), QStringLiteral("pPos|14000|2000|PAISAJE ancho|False|10|1|"),
         QStringLiteral("pNuevaHoja"), QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
         QStringLiteral("pPosVerti|1000|1000|VER|False|9|2|"), QStringLiteral("pPos|3000|15000|ABAJO|False|7|2|"),
         QStringLiteral("pNuevaHoja"), QStringLiteral("<!nHojas!>3<!/nHojas!>"),
         QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>")});
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("RPT/00000012.pdf")));

    // Three pages, no blank last one: A4 portrait, landscape right after the new sheet, portrait.
    const std::vector<Pagina> p = paginas(pdf);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].ancho, 595.28, 0.5);
    EXPECT_NEAR(p[0].alto, 841.89, 0.5);
    EXPECT_NEAR(p[1].ancho, 841.89, 0.5);
    EXPECT_NEAR(p[1].alto, 595.28, 0.5);
    EXPECT_NEAR(p[2].ancho, 595.28, 0.5);

    const std::vector<Palabra> w = palabras(pdf);
    enSuLugar(w, 1, 1440, 1440, 8, QStringLiteral("HOLA MUNDO  ÑANDÚ"));
    enSuLugar(w, 1, 2000, 3000, 12, QStringLiteral("ABC DEF"));
    enSuLugar(w, 1, 600, 16000, 8, QStringLiteral("Pie"));
    enSuLugar(w, 2, 14000, 2000, 10, QStringLiteral("PAISAJE ancho"));
    enSuLugar(w, 3, 3000, 15000, 7, QStringLiteral("ABAJO"));
    // The vertical text: one character under the other, 190 twips apart.
    for (int i = 0; i < 3; ++i) {
        const QString c = QStringLiteral("VER").mid(i, 1);
        const auto it = std::find_if(w.begin(), w.end(), [&](const Palabra &x) { return x.texto == c; });
        ASSERT_NE(it, w.end());
        EXPECT_EQ(it->pagina, 3);
        EXPECT_NEAR(it->x, 50, 1.0);
        EXPECT_NEAR(it->arriba, (1000 + 190 * i) / 20.0, 1.0);
    }
    // Printing leaves the printer in portrait, with nothing begun.
    EXPECT_EQ(print::printer().Orientation(), print::vbPRORPortrait);
    EXPECT_EQ(print::printer().Page(), 0);
}

TEST_F(Pdf, RangoDeTresAOchoHojasDaTresPaginas)
{
    core::gbRangoPag = true;
    core::giPagDesde = 3;
    core::giPagHasta = 5;
    const QString pdf = imprime(QStringLiteral("00000013.PRN"), hojas(8));
    ASSERT_EQ(paginas(pdf).size(), 3u);
    QStringList textos;
    for (const Palabra &p : palabras(pdf))
        if (p.texto != QLatin1String("Hoja"))
            textos << QStringLiteral("%1:%2").arg(p.pagina).arg(p.texto);
    EXPECT_EQ(textos, (QStringList{"1:2", "2:3", "3:4"}));
    enSuLugar(palabras(pdf), 1, 1000, 1000, 8, QStringLiteral("Hoja 2"));
}

TEST_F(Pdf, UnaImpresionFallidaNoDejaPdf)
{
    // A PDF already there stays as it was; nothing half-written is left beside it.
    QFile viejo(rpt(QStringLiteral("00000014.pdf")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("older");
    viejo.close();
    escribeRpt(QStringLiteral("00000014.PRN"), {QStringLiteral("pPos|1|1|uno|False|8|0|"), QStringLiteral("pPos|1|1|x|False|8|")});
    frmPreview visor;
    EXPECT_THROW(visor.pDesencripta(QStringLiteral("00000014.PRN"), QStringLiteral("xx")), vb::RuntimeError);
    QFile leido(rpt(QStringLiteral("00000014.pdf")));
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), QByteArray("older"));
    EXPECT_EQ(QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Pdf, UnDocumentoAbandonadoNoDejaArchivo)
{
    // The PDF appears whole at the end of the document, or not at all.
    print::Printer &p = print::printer();
    const QString pdf = rpt(QStringLiteral("00000015.pdf"));
    p.setDocument(QStringLiteral("00000015.PRN"), pdf);
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    p.Print(QStringLiteral("a medias"));
    p.NewPage();
    p.Print(QStringLiteral("otra"));
    p.KillDoc();
    EXPECT_TRUE(QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden).isEmpty());

    p.setDocument(QStringLiteral("00000015.PRN"), pdf);
    p.Print(QStringLiteral("entero"));
    EXPECT_FALSE(QFile::exists(pdf));
    p.EndDoc();
    EXPECT_EQ(paginas(pdf).size(), 1u);
    EXPECT_EQ(QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden), QStringList{"00000015.pdf"});
}

TEST_F(Pdf, UnDocumentoSinNombrePropioNoTomaElPdfDeOtro)
{
    // Each document names its own file: one that names none after a report was printed is
    // refused, and the report's PDF stays as it was.
    const QString pdf = imprime(QStringLiteral("00000016.PRN"), hojas(1));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    print::Printer &p = print::printer();
    try {
        p.Print(QStringLiteral("sin nombre"));
        ADD_FAILURE() << "printed without a PDF file of its own";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 482);
    }
    p.EndDoc();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(archivosRpt(), (QStringList{"00000016.PRN", "00000016.pdf"}));
}

TEST_F(Pdf, SinLugarEnElDiscoNoQuedaPdfCortado)
{
    // In a child that may not write a file past 4 KB, as on a full disk: the PDF engine says
    // nothing of its failed writes, the end of the document does (61), and the older PDF stays.
    const QString pdf = rpt(QStringLiteral("00000016.pdf"));
    QFile viejo(pdf);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("older");
    viejo.close();
    const QByteArray dicho = inChildWithFileSizeLimit(4096, [&] {
        print::Printer &p = print::printer();
        p.setDocument(QStringLiteral("00000016.PRN"), pdf);
        for (int hoja = 0; hoja < 3; ++hoja) {
            if (hoja)
                p.NewPage();
            p.setCurrentX(1000);
            p.setCurrentY(1000);
            p.Print(QStringLiteral("Hoja %1 de un documento que no cabe").arg(hoja));
        }
        try {
            p.EndDoc();
        } catch (const vb::RuntimeError &e) {
            return QByteArray::number(e.number()) + ' ' + e.what();
        }
        return QByteArray("impreso");
    });
    EXPECT_EQ(QString::fromUtf8(dicho), QStringLiteral("61 Disk full: ") + pdf);
    QFile leido(pdf);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), QByteArray("older"));
    EXPECT_EQ(QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden), QStringList{"00000016.pdf"});
}
