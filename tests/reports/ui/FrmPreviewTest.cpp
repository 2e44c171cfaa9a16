/*
 * Tests the report viewer dialog as core::AbrePreview opens it. abre registers a script under the
 * dialog's name in guiones, so the checks run while the dialog is open, and then verifies that the
 * script ran. pulsa triggers a toolbar button by index; in these tests 2 goes back, 3 goes
 * forward, 4 prints and 5 closes. Messages shown land in avisos and printed documents in
 * print::testDocuments, and both are checked after the dialog returns.
 */
#include "reports/ui/PaginaPrevia.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"

#include <QAction>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

using reportes::frmPreview;

class Visor : public Impresion {
protected:
    // Opens the viewer on the file as the opener does and hands it to the script.
    void abre(const QString &archivo, const std::function<void(frmPreview &)> &guion)
    {
        bool visto = false;
        // The script captures visto and guion by reference; both outlive it, since AbrePreview
        // returns before abre does.
        guiones[QStringLiteral("frmPreview")] = [&](QDialog *d) {
            visto = true;
            guion(*static_cast<frmPreview *>(d));
        };
        // "Vprevia" shows the viewer; other modes print without showing it.
        EXPECT_TRUE(core::AbrePreview(archivo, QStringLiteral("Vprevia")));
        EXPECT_TRUE(visto);
    }

    static void pulsa(frmPreview &v, int boton) { v.boton(boton)->trigger(); }
};

TEST_F(Visor, NavegacionSeDetieneEnLosExtremos)
{
    escribeRpt(QStringLiteral("00000001.PRN"), hojas(3));
    abre(QStringLiteral("00000001.PRN"), [&](frmPreview &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Presentación Preliminar"));
        EXPECT_EQ(v.HelpContextID(), 1016);
        EXPECT_EQ(v.size(), QSize(634, 384));
        EXPECT_EQ(v.iTotHojas, 3);
        EXPECT_EQ(v.iNroHoja, 0);
        EXPECT_EQ(v.sObject, QStringLiteral("PresPrevia"));
        EXPECT_EQ(v.picPrevia()->fondo(), QColor(0xC0, 0xFF, 0xFF));
        // Going back from the first page stays on page 0.
        pulsa(v, 2);
        EXPECT_EQ(v.iNroHoja, 0);
        v.vsbPic()->setValue(4000);
        EXPECT_EQ(v.picPrevia()->y(), -267);
        v.HScroll1()->setValue(450);
        EXPECT_EQ(v.picPrevia()->x(), -30);
        // Moving to another page sets the vertical scroll back to the top.
        pulsa(v, 3);
        EXPECT_EQ(v.iNroHoja, 1);
        EXPECT_EQ(v.hojaDePagina(v.iNroHoja), 1);
        EXPECT_EQ(v.vsbPic()->value(), 0);
        EXPECT_EQ(v.picPrevia()->y(), 0);
        // Going forward from the last page, index 2, stays there.
        pulsa(v, 3);
        pulsa(v, 3);
        EXPECT_EQ(v.iNroHoja, 2);
        pulsa(v, 2);
        EXPECT_EQ(v.iNroHoja, 1);
        // Esc leaves it open; Salir closes it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&v, &esc);
        EXPECT_TRUE(v.isVisible());
        pulsa(v, 5);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_TRUE(avisos.empty());
    EXPECT_TRUE(print::testDocuments().empty());
}

TEST_F(Visor, ArchivoInexistente)
{
    // A file that doesn't exist still opens the viewer, with no sheets. The buttons then do
    // nothing, and only one message is shown.
    abre(QStringLiteral("00000009.PRN"), [&](frmPreview &v) {
        EXPECT_EQ(v.iTotHojas, 0);
        pulsa(v, 3);
        pulsa(v, 2);
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Archivo Físico del Reporte no Existe"));
    EXPECT_EQ(avisos[0].style, ui::vbCritical);
    EXPECT_EQ(avisos[0].title, QStringLiteral("Error al Imprimir"));

    // Printing at once: the same message, nothing printed.
    avisos.clear();
    EXPECT_TRUE(core::AbrePreview(QStringLiteral("00000009.PRN"), QStringLiteral("xx")));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].title, QStringLiteral("Error al Imprimir"));
    EXPECT_TRUE(print::testDocuments().empty());
}

TEST_F(Visor, LineaDanadaMuestraLasPaginasLeidas)
{
    QStringList l = hojas(4);
    l.insert(5, QStringLiteral("pPos|100|abc|roto|False|8|1|")); // line 6, on sheet 1
    escribeRpt(QStringLiteral("00000002.PRN"), l);
    abre(QStringLiteral("00000002.PRN"), [&](frmPreview &v) {
        EXPECT_EQ(v.iTotHojas, 2);
        EXPECT_EQ(v.iNroHoja, 0);
        // Printing it from here prints nothing and says why.
        pulsa(v, 4);
    });
    // One message comes from reading the file, with error 13, the file and the line. The other
    // comes from the print button and names the same error.
    ASSERT_EQ(avisos.size(), 2u);
    const QString donde = QStringLiteral("(%1, line 6)").arg(rpt(QStringLiteral("00000002.PRN")));
    EXPECT_EQ(avisos[0].title, QStringLiteral("Error"));
    EXPECT_EQ(avisos[0].style, ui::vbCritical);
    EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("Error tecnico:  13\nType mismatch")));
    EXPECT_TRUE(avisos[0].text.contains(donde)) << avisos[0].text.toStdString();
    EXPECT_TRUE(avisos[0].text.endsWith(QStringLiteral("\nIntente nuevamente por favor.")));
    EXPECT_EQ(avisos[1].title, QStringLiteral("Impresión"));
    EXPECT_TRUE(avisos[1].text.startsWith(QStringLiteral("Error Técnico : ( 13) Type mismatch")));
    EXPECT_TRUE(avisos[1].text.contains(donde));
    EXPECT_TRUE(print::testDocuments().empty());
}

TEST_F(Visor, RangoEImpresionDesdeLaVistaPrevia)
{
    escribeRpt(QStringLiteral("00000008.PRN"), hojas(8));
    core::gbRangoPag = true;
    core::giPagDesde = 3;
    core::giPagHasta = 5;
    // The range 3 to 5 gives three pages, and page 0 is sheet 2.
    abre(QStringLiteral("00000008.PRN"), [&](frmPreview &v) {
        EXPECT_EQ(v.iTotHojas, 3);
        EXPECT_EQ(v.hojaDePagina(0), 2);
        pulsa(v, 3);
        EXPECT_EQ(v.hojaDePagina(v.iNroHoja), 3);
        // Printing from the preview prints sheets 2 to 4 as pages 1 to 3 and keeps the page being
        // shown.
        pulsa(v, 4);
        // The preview is left as it was.
        EXPECT_EQ(v.iTotHojas, 3);
        EXPECT_EQ(v.iNroHoja, 1);
        EXPECT_EQ(v.sObject, QStringLiteral("IMPRIMIR"));
        pulsa(v, 3);
        EXPECT_EQ(v.hojaDePagina(v.iNroHoja), 4);
    });
    EXPECT_TRUE(avisos.empty());
    ASSERT_EQ(print::testDocuments().size(), 1u);
    EXPECT_EQ(impresos(print::testDocuments()[0]), (QStringList{"1:Hoja 2", "2:Hoja 3", "3:Hoja 4"}));
}

TEST_F(Visor, ColorDelFondo)
{
    QStringList l = hojas(1);
    l.last() = QStringLiteral("<!Color!>&H80000005&<!/Color!>");
    escribeRpt(QStringLiteral("00000004.PRN"), l);
    abre(QStringLiteral("00000004.PRN"), [&](frmPreview &v) {
        // This value takes the palette's Base colour instead of a literal colour.
        EXPECT_EQ(v.picPrevia()->fondo(), v.palette().color(QPalette::Base));
    });
    // Blue, green, red from the low byte up.
    l.last() = QStringLiteral("<!Color!>&H00FF8000&<!/Color!>");
    escribeRpt(QStringLiteral("00000004.PRN"), l);
    // &H00FF8000 comes out as red 0, green 0x80, blue 0xFF.
    abre(QStringLiteral("00000004.PRN"), [&](frmPreview &v) { EXPECT_EQ(v.picPrevia()->fondo(), QColor(0, 0x80, 0xFF)); });
}

TEST_F(Visor, FallasDeLaImpresionDesdeLaVistaPrevia)
{
    escribeRpt(QStringLiteral("00000005.PRN"), hojas(2));
    struct Caso {
        int fallo;     // of the printer's end; 0 none
        bool sinImpresora;
        QString mensaje;
    };
    const Caso casos[] = {
        {20545, false, "La Impresión ha sido Cancelada."},
        {0, true, "No existe una impresora seleccionada.Verifique."},
    };
    for (const Caso &c : casos) {
        avisos.clear();
        // The end failure is set in every case, 0 in the second, so the first case's failure
        // doesn't carry over. The no-printer flag is cleared as soon as the dialog returns.
        print::setTestEndFailure(c.fallo);
        print::setTestNoPrinter(c.sinImpresora);
        abre(QStringLiteral("00000005.PRN"), [&](frmPreview &v) {
            pulsa(v, 4);
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(v.iTotHojas, 2);
        });
        print::setTestNoPrinter(false);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, c.mensaje);
        EXPECT_EQ(avisos[0].title, QStringLiteral("Impresión"));
        // Page 0 shows that no page was begun on the printer.
        EXPECT_EQ(print::printer().Page(), 0); // nothing left begun
        EXPECT_EQ(print::printer().Orientation(), print::vbPRORPortrait);
    }
}
