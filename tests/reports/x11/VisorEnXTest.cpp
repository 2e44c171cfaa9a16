// The viewer and the print dialogs on a real X server that this test starts, with a window
// manager, as a user sees them; the pictures are kept in this build folder (visor_screen.png,
// the whole screen, visor.png, the viewer, and impresion.png, the print dialog with the
// page-range dialog over it, and impresion_lista.png, the print dialog alone).

#include "host/DemoDeclarations.h"
#include "reports/ui/FrmTipPrnR.h"
#include "reports/ui/frmImpxPag.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"
#include "tests/support/XSession.h"

#include <QScreen>
#include <QSet>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

namespace {

// Counts the distinct colours on a grid of every third pixel in each direction, so a 1024x640 grab
// is sampled at 342 × 214 = 73,188 points; a window with nothing painted in it gives only a
// handful of colours.
int colores(const QImage &img)
{
    QSet<QRgb> vistos;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            vistos.insert(img.pixel(x, y));
    return int(vistos.size());
}

} // namespace

// Starts an X server at 1024x640 and runs the VisorEnXInterior tests inside it as a child run,
// which is the only place they do their work; outside it they skip.
TEST(VisorEnX, UnaPaginaDelVisor)
{
    // The same binary runs again inside the session, and there this outer test must not start yet
    // another server.
    if (XSession::isInner())
        GTEST_SKIP() << "the inner run";
    if (!XSession::missing().isEmpty())
        GTEST_SKIP() << XSession::missing().toStdString();
    XSession pantalla;
    ASSERT_TRUE(pantalla.start(QSize(1024, 640))) << pantalla.error().toStdString();
    // The temporary directory is handed to the child as XDG_RUNTIME_DIR and lives until this test
    // ends, which is after runInner has returned.
    QTemporaryDir runtime;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString salida;
    EXPECT_EQ(pantalla.runInner(QStringLiteral("VisorEnXInterior.*"), &salida, extra), 0) << salida.toStdString();
    // The count has to match the number of tests in VisorEnXInterior, so adding or removing one
    // there means changing this text too.
    EXPECT_TRUE(salida.contains("[  PASSED  ] 2 tests")) << salida.toStdString();
}

// Runs inside UnaPaginaDelVisor, on its X server.
class VisorEnXInterior : public Impresion {
protected:
    void SetUp() override
    {
        // Skips before Impresion::SetUp, so the outer process never runs the base fixture's setup.
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside VisorEnX.UnaPaginaDelVisor";
        Impresion::SetUp();
    }
};

// Writes a two-sheet report file, opens it in the viewer, and saves both the viewer and the whole
// screen as the user sees them.
TEST_F(VisorEnXInterior, PaginaComoLaVeElUsuario)
{
    // The top of a declaration's first sheet, and a second sheet.
    QStringList l{QStringLiteral("<!font!>Courier New<!/font!>"),
                  QStringLiteral("pPos|600|300|ZARFO|True|12|0|"),
                  QStringLiteral("pPos|2600|350|DECLARACION PAGO ANUAL DEL IMPUESTO A LA RENTA|True|10|0|"),
                  QStringLiteral("pPos|2600|600|TERCERA CATEGORIA - EJERCICIO 2004 - FORMULARIO 0971|True|9|0|"),
                  QStringLiteral("pCuadro|500|250|11300|900|0|"),
                  QStringLiteral("pPos|600|1100|RUC: 20512345671   COMERCIAL LOS ANDES S.A.C.|False|8|0|"),
                  QStringLiteral("pPos|2600|1500|ACTIVO|True|9|0|"),
                  QStringLiteral("pPos|6400|1500|Valor Histórico|True|8|0|"),
                  QStringLiteral("pCuadro|6300|1450|8400|1990|0|"),
                  QStringLiteral("pPos|9000|1500|Valor Ajustado|True|8|0|"),
                  QStringLiteral("pCuadro|8900|1450|11000|1990|0|")};
    const char *filas[][3] = {{"Caja y bancos", "359", "       1,500,000"},
                              {"Valores negociables", "360", "         250,000"},
                              {"Cuentas por cobrar comerciales", "361", "          75,000"},
                              {"Cuentas por cobrar a partes relacionadas", "362", "               0"},
                              {"Otras cuentas por cobrar", "363", "          12,500"},
                              {"Provisión para cuentas de cobranza dudosa", "364", "         (3,600)"},
                              {"Mercaderías", "365", "       4,215,566"},
                              {"Productos terminados", "366", "         830,000"}};
    // Rows start at 2100 and step 270, so the eighth row sits at 2100 + 7·270 = 3990. Each row's
    // boxes span y−30 to y+220 (2070..2320 for the first), which leaves 20 units before the next
    // row's box at 2340.
    int y = 2100;
    for (const auto &f : filas) {
        l << QStringLiteral("pPos|600|%1|%2|False|8|0|").arg(y).arg(QString::fromUtf8(f[0]))
          << QStringLiteral("pPos|5500|%1|%2|False|8|0|").arg(y).arg(QString::fromLatin1(f[1]))
          << QStringLiteral("pCuadro|5450|%1|5950|%2|0|").arg(y - 30).arg(y + 220)
          << QStringLiteral("pPos|6400|%1|%2|False|8|0|").arg(y).arg(QString::fromLatin1(f[2]))
          << QStringLiteral("pCuadro|6300|%1|8400|%2|0|").arg(y - 30).arg(y + 220);
        y += 270;
    }
    // The single pNuevaHoja and the nHojas of 2 are what make iTotHojas equal 2 below.
    l << QStringLiteral("pNuevaHoja") << QStringLiteral("pPos|600|300|PATRIMONIO|True|10|1|")
      << QStringLiteral("<!nHojas!>2<!/nHojas!>") << QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>");
    escribeRpt(QStringLiteral("00000031.PRN"), l);

    QImage ventana, pantalla;
    // The script receives the dialog as a QDialog and casts it to frmPreview. It waits for the
    // window to be exposed, then waits 800 more so painting and the window manager settle, and
    // captures into the outer images by reference.
    guiones[QStringLiteral("frmPreview")] = [&](QDialog *d) {
        auto &v = *static_cast<reportes::frmPreview *>(d);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v, kXEventWaitMs));
        QTest::qWait(800);
        ventana = v.grab().toImage();
        // Window 0 grabs the whole screen, so the picture shows the window manager's frame too.
        pantalla = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_EQ(v.iTotHojas, 2);
    };
    // The script has to have run before this returns; if it did not, the images stay null and the
    // two assertions below stop the test.
    core::AbrePreview(QStringLiteral("00000031.PRN"), QStringLiteral("Vprevia"));
    ASSERT_FALSE(ventana.isNull());
    ASSERT_FALSE(pantalla.isNull());
    EXPECT_TRUE(ventana.save(QStringLiteral(VISOR_PNG)));
    EXPECT_TRUE(pantalla.save(QStringLiteral(SCREEN_PNG)));
    // The threshold of 20 colours tells a drawn page from an empty window.
    EXPECT_GT(colores(ventana), 20) << "a painted page, not an empty window";
    EXPECT_TRUE(avisos.empty());
}

TEST_F(VisorEnXInterior, DialogosDeImpresion)
{
    // Demo declarations and the supervisor user are set before the print dialogs open.
    host::addDemoDeclarations(*database());
    core::gsUsuario = host::kSupervisor;
    // This grab happens while the print dialog is still open beneath, so the picture shows the
    // page-range dialog over it.
    guiones[QStringLiteral("frmImpxPag")] = [&](QDialog *d) {
        auto &p = *static_cast<reportes::frmImpxPag *>(d);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p, kXEventWaitMs));
        QTest::qWait(800);
        const QImage pantalla = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(pantalla.save(QStringLiteral(IMPRESION_PNG)));
        // The total-pages field is expected to be shown in this dialog.
        EXPECT_TRUE(p.txtTotPaginas->isVisible());
    };
    guiones[QStringLiteral("FrmTipPrnR")] = [&](QDialog *d) {
        auto &f = *static_cast<reportes::FrmTipPrnR *>(d);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f, kXEventWaitMs));
        QTest::qWait(800);
        // Grabbed before the clicks, since frmImpxPag opens only after FrmTipPrnR, so this picture
        // shows the print dialog alone. The file takes IMPRESION_PNG's name with "_lista" before
        // ".png".
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QStringLiteral(IMPRESION_PNG).replace(QStringLiteral(".png"), QStringLiteral("_lista.png"))));
        f.CmdImprimir_Click(0);
        f.CmdImprimir_Click(2);
    };
    core::AbreImpresion(false);
    EXPECT_TRUE(avisos.empty());
    // abiertos records dialogs in the order they opened.
    EXPECT_EQ(abiertos, (QStringList{"FrmTipPrnR", "frmImpxPag"}));
}
