// The depreciation assistant of boxes 328 and 428: the period's charges and their total, the
// rate and its cap, the stored rows of one box, and the walk of Enter and Tab.

#include "tests/assistants/MovimientoFixture.h"

#include "assistants/FrmAnexo328B.h"
#include "core/data/CNumero.h"
#include "platform/ui/BackColor.h"

#include <QLabel>

class Depreciacion : public MovimientoFixture {};

// An empty grid stores nine empty rows, removes the box rows left from before and gives 0.
TEST_F(Depreciacion, GrillaVacia)
{
    const QString ruc = QString::fromLatin1(kRuc);
    grabaCabecera(ruc);
    grabaCasilla(ruc, QStringLiteral("555"), QStringLiteral("80"));
    grabaCasilla(ruc, QStringLiteral("597"), QStringLiteral("20"));
    grabaCasilla(ruc, QStringLiteral("655"), QStringLiteral("30"));
    const double total = activo<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        EXPECT_EQ(a.Label3->text(), QStringLiteral("Valor histórico al 31 de diciembre de 2004"));
        EXPECT_EQ(a.lblA131A.at(17)->text(), QStringLiteral("CARGO POR DEPRECIACION DEL PERIODO"));
        EXPECT_EQ(ui::backColor(a.TxtCarDPTotCarPer.at(1)), ui::buttonFaceColor());
        EXPECT_TRUE(a.TxtCarDPTotCarPer.at(1)->bloqueada());
        EXPECT_EQ(a.TxtTotalCas->text(), QString());
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 0);
    EXPECT_EQ(movimientos("F971MOVDA_IME", "328"),
              (QStringList{"1|||||||||||", "2|||||||||||", "3|||||||||||", "4|||||||||||", "5|||||||||||",
                           "6|||||||||||", "7|||||||||||", "8|||||||||||", "9|||||||||||"}));
    EXPECT_EQ(casillas(555, 597), QStringList());
    EXPECT_EQ(casillas(655, 697), QStringList{"655=30"});
}

TEST_F(Depreciacion, CargosRetirosYTasa)
{
    const double total = activo<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        escribe(a.TxtSaldoIni.at(1), QStringLiteral("1000"));
        escribe(a.TxtCarDPSaldoIni.at(1), QStringLiteral("200"));
        escribe(a.TxtCarDPCompMej.at(1), QStringLiteral("300"));
        escribe(a.TxtRetVentas.at(1), QStringLiteral("2000"));
        enfocaControl(a.TxtSaldoIni.at(2));
        EXPECT_EQ(a.TxtCarDPTotCarPer.at(1)->text(), QStringLiteral("500"));
        EXPECT_EQ(a.TxtRetVentas.at(1)->text(), QStringLiteral("(2,000)"));
        EXPECT_EQ(a.TxtTotal.at(1)->text(), QStringLiteral("0"));

        // The charges' total is no part of the row total; the rate is in none.
        escribe(a.TxtSaldoIni.at(2), QStringLiteral("100"));
        escribe(a.TxtCarDPOtras.at(2), QStringLiteral("50"));
        escribe(a.TxtDeprec.at(2), QStringLiteral("12.5"));
        EXPECT_EQ(a.TxtCarDPTotCarPer.at(2)->text(), QStringLiteral("50"));
        EXPECT_EQ(a.TxtTotal.at(2)->text(), QStringLiteral("150"));

        // The rate: 150 becomes 100.00 at its third digit; a second point and, without a
        // point, a fourth digit are refused.
        struct Caso {
            const char *tecleado;
            const char *queda;
        };
        const Caso casos[] = {{"150", "100.00"}, {"100", "100"}, {"12.5.", "12.5"}, {"0999", "099"}, {"a7-", "7"}};
        for (const Caso &c : casos) {
            a.TxtDeprec.at(3)->setText(QString());
            escribe(a.TxtDeprec.at(3), QString::fromLatin1(c.tecleado));
            EXPECT_EQ(a.TxtDeprec.at(3)->text(), QString::fromLatin1(c.queda)) << c.tecleado;
        }
        EXPECT_EQ(a.TxtTotal.at(3)->text(), QString());
        a.TxtDeprec.at(3)->setText(QStringLiteral("100"));
        enfocaControl(a.TxtSaldoIni.at(4));
        EXPECT_EQ(a.TxtDeprec.at(3)->text(), QStringLiteral("100.00"));

        // A retirement of 0 shows (0), and comes back blank into the field.
        escribe(a.TxtRetVentas.at(9), QStringLiteral("0"));
        enfocaControl(a.TxtSaldoIni.at(9));
        EXPECT_EQ(a.TxtRetVentas.at(9)->text(), QStringLiteral("(0)"));
        enfocaControl(a.TxtRetVentas.at(9));
        EXPECT_EQ(a.TxtRetVentas.at(9)->text(), QString());
        EXPECT_EQ(a.TxtTotal.at(9)->text(), QStringLiteral("0"));

        // The locked charges' total takes no key: each one moves on.
        enfocaControl(a.TxtCarDPTotCarPer.at(2));
        teclea(a.TxtCarDPTotCarPer.at(2), QStringLiteral("9"));
        QApplication::processEvents();
        EXPECT_EQ(a.TxtCarDPTotCarPer.at(2)->text(), QStringLiteral("50"));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtRetVentas.at(2));
        EXPECT_EQ(a.TxtTotalCas->text(), QStringLiteral("150"));
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 150);
    EXPECT_EQ(caja, QStringLiteral("(150)"));
    const QStringList filas = movimientos("F971MOVDA_IME", "328");
    ASSERT_EQ(filas.size(), 9);
    EXPECT_EQ(filas[0], QStringLiteral("1|1000||200|300|||||500|-2000|0"));
    EXPECT_EQ(filas[1], QStringLiteral("2|100|12.50||||||50|50||150"));
    EXPECT_EQ(filas[2], QStringLiteral("3||100.00|||||||||"));
    EXPECT_EQ(casillas(555, 597), (QStringList{"555=0", "556=150", "597=0"}));
    esperaCNumeros(QStringLiteral("F971MOVDA_IME"), core::ColumnasCNumero::F971MOVDA_IME);

    // Reopened: the charges' total is the sum of the loaded charges, the row total as stored.
    database()->Execute(QStringLiteral("UPDATE F971MOVDA_IME SET CarDPTotCarPer='9', SaldoFin='3' WHERE ClaseAct='2'"),
                        db::dbFailOnError);
    activo<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        EXPECT_EQ(a.TxtDeprec.at(2)->text(), QStringLiteral("12.50"));
        EXPECT_EQ(a.TxtCarDPTotCarPer.at(2)->text(), QStringLiteral("50"));
        EXPECT_EQ(a.TxtTotal.at(2)->text(), QStringLiteral("3"));
        EXPECT_EQ(a.TxtRetVentas.at(1)->text(), QStringLiteral("(2,000)"));
        a.cmdCerrar->click();
    });
}

TEST_F(Depreciacion, CasillaAjustadaSola)
{
    activo<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        escribe(a.TxtSaldoIni.at(6), QStringLiteral("60"));
        a.CmdGrabar->click();
    });
    const QStringList de328 = movimientos("F971MOVDA_IME", "328");
    const double total = activo<FrmAnexo328B>(428, [&](FrmAnexo328B &a) {
        EXPECT_TRUE(a.Frame2->isHidden());
        EXPECT_FALSE(a.Label4->isHidden());
        EXPECT_TRUE(a.Label2->isHidden());
        EXPECT_EQ(a.Label1.at(1)->text(), QStringLiteral("Total casilla 428"));
        EXPECT_EQ(a.Frame3->pos(), QPoint(ui::twipsToPixels(2900), ui::twipsToPixels(760)));
        escribe(a.TxtTotalA.at(6), QStringLiteral("1234"));
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 1234);
    EXPECT_EQ(caja, QStringLiteral("(1,234)"));
    EXPECT_EQ(movimientos("F971MOVDA_IME", "428").at(5), QStringLiteral("6|||||||||||1234"));
    EXPECT_EQ(casillas(655, 697), QStringList{"694=1234"});
    EXPECT_EQ(movimientos("F971MOVDA_IME", "328"), de328);
    EXPECT_EQ(casillas(555, 597), QStringList{"594=60"});
}

// Enter walks a row, scrolling right after the reorganisation column and back before the next
// row; the last row's Enter reaches the locked row totals, which Tab walks to Aceptar.
TEST_F(Depreciacion, EnterYTab)
{
    activo<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        enfocaControl(a.TxtSaldoIni.at(4));
        for (QWidget *w : {a.TxtDeprec.at(4), a.TxtCarDPSaldoIni.at(4), a.TxtCarDPCompMej.at(4), a.TxtCarDPCosto.at(4),
                           a.TxtCarDPIncMayorVal.at(4)}) {
            enter(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        enter(a.TxtCarDPIncMayorVal.at(4));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtCarDPIncRevVol.at(4));
        EXPECT_EQ(a.HScroll1->value(), 45);
        EXPECT_EQ(a.Frame2->x(), izquierda(a, 45));
        EXPECT_EQ(a.Label1.at(0)->text(), QStringLiteral("Total casilla 328"));
        for (QWidget *w : {a.TxtCarDPOtras.at(4), a.TxtCarDPTotCarPer.at(4), a.TxtRetVentas.at(4)}) {
            enter(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        enter(a.TxtRetVentas.at(4));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtSaldoIni.at(5));
        EXPECT_EQ(a.HScroll1->value(), 0);
        EXPECT_EQ(a.Frame2->x(), izquierda(a, 0));

        // Tab: the left block row by row, then the right block; the bar stays.
        enfocaControl(a.TxtCarDPIncMayorVal.at(9));
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtCarDPIncRevVol.at(1));
        EXPECT_EQ(a.HScroll1->value(), 0);

        enfocaControl(a.TxtRetVentas.at(9));
        enter(a.TxtRetVentas.at(9));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtTotal.at(1));
        enter(a.TxtTotal.at(1));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtTotal.at(1));
        for (int i = 2; i <= 9; ++i) {
            tab();
            EXPECT_EQ(QApplication::focusWidget(), a.TxtTotal.at(i));
        }
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.CmdGrabar);
        a.cmdCerrar->click();
    });
}
