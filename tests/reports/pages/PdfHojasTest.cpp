// The sheets of a sent declaration paid by cheque printed to a PDF file and
// read back with poppler's tools: A4 pages, every word on its page, the
// amounts right-aligned in their columns. Pictures of the pages are kept in the
// build folder under hojas/ to be looked at.

#include "platform/print/Printer.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/ui/Message.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/Poppler.h"
#include "tests/reports/pages/HojasInstalacion.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using poppler::corre;
using poppler::Palabra;

class PdfHojas : public HojasInstalacion {
protected:
    void SetUp() override
    {
        HojasInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        poppler::imprimeEnPdf();
        if (HasFatalFailure())
            return;
        ui::setResponder([this](const ui::MessageRecord &m) {
            avisos << m.text;
            return int(ui::vbOK);
        });
    }

    void TearDown() override
    {
        print::printer().KillDoc();
        ui::setResponder({});
        HojasInstalacion::TearDown();
    }

    // The declaration of the print state printed through the PDF target; its pages kept as
    // pictures hojas/<nombre>-N.png at this resolution. The PDF's path, empty on a failure.
    QString imprimePdf(const char *nombre, int resolucion)
    {
        core::gsCodReporte = QStringLiteral("RPJ014");
        EXPECT_TRUE(reportes::ImprimeDeclaracion());
        reportes::frmPreview visor;
        visor.pDesencripta(core::gsArchivoRep, QStringLiteral("xx"));
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
        const QString pdf = rpt(QFileInfo(core::gsArchivoRep).completeBaseName() + QStringLiteral(".pdf"));
        if (!QFile::exists(pdf))
            return QString();
        const QString carpeta = QDir::current().filePath(QStringLiteral("hojas"));
        QDir().mkpath(carpeta);
        corre(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(resolucion), pdf,
                                           QDir(carpeta).filePath(QString::fromLatin1(nombre))});
        return pdf;
    }

    QStringList avisos;
};

TEST_F(PdfHojas, HojasEnSuSitio)
{
    const DeclaracionLlena llena = DeclaracionLlena::lee();
    ASSERT_FALSE(llena.casillas.empty());
    core::gsRuc = llena.cabecera.at(QStringLiteral("@ruc"));
    core::gsRazonSocial = llena.cabecera.at(QStringLiteral("@razon"));
    graba(llena.casillas, core::gsRuc);
    ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD='02', NROCHEQUE='0001234'"));
    const host::Envio envio = host::EnviaDeclaracion(*database(), core::gsRuc);
    ejecuta(QStringLiteral("UPDATE HCAB SET NORDEN=1000001"));
    core::gbHistorico = true;
    core::gsCorrel = envio.correl;
    core::gsNumControl = envio.control;
    const QString pdf = imprimePdf("enviada", 80);
    ASSERT_FALSE(pdf.isEmpty());

    const QString info = corre(QStringLiteral("pdfinfo"), {pdf});
    // Sheets 0 to 3 and the detail sheet 4.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+5\b)")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    const std::vector<Palabra> w = poppler::palabras(pdf);
    ASSERT_GT(w.size(), 500u);
    for (const Palabra &p : w) {
        EXPECT_TRUE(p.pagina >= 1 && p.pagina <= 5) << p.texto.toStdString();
        EXPECT_TRUE(p.x >= 0 && p.derecha <= 595.3 && p.arriba >= 0 && p.abajo <= 841.9) << p.texto.toStdString();
    }
    // The amounts of the value columns (x 6500 and 9000) of sheets 0 to 3 that fit
    // their cells: a positive one ends where the cell's 16 positions end (0.6 of 8
    // points each), a negative one's parenthesis one position further.
    static const QRegularExpression monto(QStringLiteral(R"(^\(?\d{1,3}(,\d{3})+\)?$)"));
    int vistos = 0;
    for (const Palabra &p : w) {
        if (!monto.match(p.texto).hasMatch() || p.texto.size() > 16 || p.x < 320 || p.pagina > 4)
            continue;
        const double columna = p.x < 440 ? 6500 / 20.0 : 9000 / 20.0;
        const double fin = columna + 16 * 4.8 + (p.texto.endsWith(u')') ? 4.8 : 0);
        EXPECT_NEAR(p.derecha, fin, 0.8) << p.texto.toStdString() << " on page " << p.pagina;
        ++vistos;
    }
    EXPECT_GT(vistos, 50);
}

TEST_F(PdfHojas, ImpresionCompletaConAnexos)
{
    // Partners, beneficiaries on two sheets, distributions on two, vehicles on two, every
    // annex and two listings of one and two sheets.
    for (const char *caso : {"detalle_llena", "anexos_llenos", "listados"}) {
        cargaFilas(QString::fromLatin1(caso));
        ASSERT_FALSE(HasFatalFailure());
    }
    core::gbAnexo = true;
    const QString pdf = imprimePdf("completa", 60);
    core::gbAnexo = false;
    ASSERT_FALSE(pdf.isEmpty());
    const int paginas = 5 + 1 + 2 + 2 + 7 + 3;
    EXPECT_EQ(core::giTotPaginas, paginas);

    // Each page's size: the vehicles' sheets 8 and 9 landscape, every other page portrait, all A4.
    const QString info = corre(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                           QString::number(paginas), pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+%1\b)").arg(paginas)))) << info.toStdString();
    std::vector<bool> apaisada(paginas + 1, false);
    static const QRegularExpression tamano(QStringLiteral(R"(Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts)"));
    int vistas = 0;
    for (auto it = tamano.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        const int p = m.captured(1).toInt();
        const double ancho = m.captured(2).toDouble(), alto = m.captured(3).toDouble();
        const bool horizontal = p == 9 || p == 10;
        EXPECT_NEAR(qMin(ancho, alto), 595.3, 1) << "page " << p;
        EXPECT_NEAR(qMax(ancho, alto), 841.9, 1) << "page " << p;
        EXPECT_EQ(ancho > alto, horizontal) << "page " << p;
        apaisada[size_t(p)] = ancho > alto;
        ++vistas;
    }
    EXPECT_EQ(vistas, paginas);

    // Every word on its page, nothing off the paper.
    const std::vector<Palabra> w = poppler::palabras(pdf);
    ASSERT_GT(w.size(), 2000u);
    for (const Palabra &p : w) {
        ASSERT_TRUE(p.pagina >= 1 && p.pagina <= paginas) << p.texto.toStdString();
        const bool h = apaisada[size_t(p.pagina)];
        EXPECT_TRUE(p.x >= 0 && p.arriba >= 0 && p.derecha <= (h ? 841.9 : 595.3) && p.abajo <= (h ? 595.3 : 841.9))
            << p.texto.toStdString() << " on page " << p.pagina;
    }
}
