// The asset-movement assistant of boxes 317 and 417: rows typed, erased and untouched,
// retirements, the stored rows and class boxes of one box, the walk of Enter across the bar.

#include "tests/assistants/MovimientoFixture.h"

#include "assistants/FrmAnexo317A.h"
#include "core/data/CNumero.h"

#include <QLabel>

// Adds nothing to MovimientoFixture. Every test drives the dialog through activo, or through
// AbreFormulario with its own modal interceptor, and reads the stored rows back with movimientos.
class Movimiento : public MovimientoFixture {};

TEST_F(Movimiento, FilasTipeadasBorradasEIntactas)
{
    // No CAB row exists yet, so activo opens a new declaration and picks the declarant first. The
    // value it returns is dTotal, read after the script has clicked Aceptar.
    const double total = activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        EXPECT_EQ(a.windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(a.Label3->text(), QStringLiteral("Valor histórico al 31 de diciembre de 2004"));
        EXPECT_EQ(a.lblA131A.at(5)->text(), QStringLiteral("Maquinaria y equipo y otras unidades de explotación"));
        EXPECT_TRUE(a.Frame3->isHidden());
        // Rows are indexed from 1 to 9, and focus opens on the first row's balance field.
        EXPECT_EQ(QApplication::focusWidget(), a.TxtSaldoIni.at(1));

        escribe(a.TxtSaldoIni.at(1), QStringLiteral("1000"));
        escribe(a.TxtAdiCompMej.at(1), QStringLiteral("a-5x00")); // digits only
        escribe(a.TxtRetVentas.at(1), QStringLiteral("300"));
        // The earlier fields are formatted only once focus leaves them. The row total is 1000 +
        // 500 - 300 = 1200, shown with separators.
        enfocaControl(a.TxtSaldoIni.at(2));
        EXPECT_EQ(a.TxtAdiCompMej.at(1)->text(), QStringLiteral("500"));
        EXPECT_EQ(a.TxtRetVentas.at(1)->text(), QStringLiteral("(300)"));
        EXPECT_EQ(a.TxtTotal.at(1)->text(), QStringLiteral("1,200"));

        // Typed, then erased: the total is 0, not blank.
        teclea(a.TxtSaldoIni.at(2), QStringLiteral("5"));
        QTest::keyClick(a.TxtSaldoIni.at(2), Qt::Key_Backspace);
        EXPECT_EQ(a.TxtTotal.at(2)->text(), QStringLiteral("0"));

        // Sales over the balance: 0, not negative.
        escribe(a.TxtSaldoIni.at(3), QStringLiteral("100"));
        // The row total is clamped: 100 - 500 = -400 shows as "0". The row is still stored with
        // -500 and a total of 0.
        escribe(a.TxtRetVentas.at(3), QStringLiteral("500"));
        EXPECT_EQ(a.TxtTotal.at(3)->text(), QStringLiteral("0"));

        // A retirement shows in parentheses away from the field, plain in it.
        escribe(a.TxtRetOtros.at(4), QStringLiteral("1234"));
        enfocaControl(a.TxtSaldoIni.at(5));
        EXPECT_EQ(a.TxtRetOtros.at(4)->text(), QStringLiteral("(1,234)"));
        enfocaControl(a.TxtRetOtros.at(4));
        EXPECT_EQ(a.TxtRetOtros.at(4)->text(), QStringLiteral("1234"));
        EXPECT_EQ(a.TxtTotal.at(4)->text(), QStringLiteral("0"));

        // Eleven digits in the balance, ten in a movement.
        escribe(a.TxtSaldoIni.at(5), QStringLiteral("999999999999"));
        escribe(a.TxtAdiAportes.at(6), QStringLiteral("12345678901"));
        enfocaControl(a.TxtSaldoIni.at(7));
        EXPECT_EQ(a.TxtSaldoIni.at(5)->text(), QStringLiteral("99,999,999,999"));
        EXPECT_EQ(a.TxtAdiAportes.at(6)->text(), QStringLiteral("1,234,567,890"));
        // setText clears the field without a focus change. Row 6 was touched, so it is stored with
        // a total of 0.
        a.TxtAdiAportes.at(6)->setText(QString());

        for (int c = 7; c <= 9; ++c)
            EXPECT_EQ(a.TxtTotal.at(c)->text(), QString()) << c;
        // The box total sums the row totals: 1,200 + 99,999,999,999 = 100,000,001,199. The zero
        // rows add nothing.
        EXPECT_EQ(a.TxtTotalCas->text(), QStringLiteral("100,000,001,199"));
        a.CmdGrabar->click();
    });
    // Aceptar's dTotal and the box text on the main form both carry the same sum.
    EXPECT_EQ(total, 100000001199.0);
    EXPECT_EQ(caja, QStringLiteral("100,000,001,199"));
    // movimientos prints NULL as "<null>", so the empty columns here are stored as empty text. A
    // retirement is stored negative. Untouched rows 7 to 9 are stored with an empty total.
    EXPECT_EQ(movimientos("F971MOV_IME", "317"),
              (QStringList{"1|1000|500||||||-300||1200", "2||||||||||0", "3|100|||||||-500||0", "4|||||||||-1234|0",
                           "5|99999999999|||||||||99999999999", "6||||||||||0", "7||||||||||", "8||||||||||",
                           "9||||||||||"}));
    // Only rows with a non-blank total show up in this range of boxes. Untouched rows 7 to 9 write
    // none.
    EXPECT_EQ(casillas(318, 397),
              (QStringList{"318=1200", "319=0", "321=0", "322=0", "323=99999999999", "324=0"}));
    esperaCNumeros(QStringLiteral("F971MOV_IME"), core::ColumnasCNumero::F971MOV_IME);
}

// Box 417 alone: its one column, its own rows and boxes; box 317's stay as they were, and
// the other way round.
TEST_F(Movimiento, CasillaAjustadaSola)
{
    // Box 317 is saved first, so the 417 save below can be checked against 317's stored rows and
    // boxes.
    activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        escribe(a.TxtSaldoIni.at(2), QStringLiteral("40"));
        a.CmdGrabar->click();
    });
    const QStringList de317 = movimientos("F971MOV_IME", "317");
    // The CAB row written by the first Aceptar now exists, so activo reopens the stored
    // declaration instead of creating one.
    const double total = activo<FrmAnexo317A>(417, [&](FrmAnexo317A &a) {
        // For 417 the scrolling frame and bar are hidden. Frame3 shows a single TxtTotalA column
        // in a dialog 5520 twips wide.
        EXPECT_TRUE(a.Frame2->isHidden());
        EXPECT_TRUE(a.HScroll1->isHidden());
        EXPECT_FALSE(a.Frame3->isHidden());
        EXPECT_FALSE(a.Label1.at(1)->isHidden());
        EXPECT_EQ(a.Label1.at(1)->text(), QStringLiteral("Total casilla 417"));
        EXPECT_EQ(a.Label3->text(), QStringLiteral("Valor ajustado al 31 de diciembre de 2004"));
        EXPECT_EQ(a.width(), ui::twipsToPixels(5520));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtTotalA.at(1));
        escribe(a.TxtTotalA.at(1), QStringLiteral("700"));
        escribe(a.TxtTotalA.at(9), QStringLiteral("300"));
        // Enter on the ninth row leaves the grid for Aceptar.
        enter(a.TxtTotalA.at(9));
        EXPECT_EQ(QApplication::focusWidget(), a.CmdGrabar);
        EXPECT_EQ(a.TxtTotalCasA->text(), QStringLiteral("1,000"));
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 1000);
    EXPECT_EQ(caja, QStringLiteral("1,000"));
    // Only the last value column is filled, and untouched rows stay blank.
    EXPECT_EQ(movimientos("F971MOV_IME", "417"),
              (QStringList{"1||||||||||700", "2||||||||||", "3||||||||||", "4||||||||||", "5||||||||||",
                           "6||||||||||", "7||||||||||", "8||||||||||", "9||||||||||300"}));
    EXPECT_EQ(casillas(418, 497), (QStringList{"418=700", "497=300"}));
    // Saving 417 leaves 317's rows and box 319 exactly as they were.
    EXPECT_EQ(movimientos("F971MOV_IME", "317"), de317);
    EXPECT_EQ(casillas(318, 397), QStringList{"319=40"});

    // The reverse direction: a second 317 save with 50 does not touch 417's boxes.
    activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        a.TxtSaldoIni.at(2)->setText(QStringLiteral("50"));
        a.CmdGrabar->click();
    });
    EXPECT_EQ(casillas(418, 497), (QStringList{"418=700", "497=300"}));
}

// Reopened, the rows show as stored, the row total from SaldoFin until an amount changes; a
// second Aceptar replaces the rows and boxes.
TEST_F(Movimiento, ReaperturaYSegundoAceptar)
{
    // Row 1's retirement clamps its total to 0. Row 8 gets an addition of 9.
    activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        escribe(a.TxtSaldoIni.at(1), QStringLiteral("1000"));
        escribe(a.TxtRetOtros.at(1), QStringLiteral("1234"));
        escribe(a.TxtAdiOtras.at(8), QStringLiteral("9"));
        a.CmdGrabar->click();
    });
    // Row 8's stored SaldoFin is rewritten to 777. The reopened dialog should show 777, not 9,
    // proving it reads the row total from SaldoFin instead of recomputing it.
    database()->Execute(QStringLiteral("UPDATE F971MOV_IME SET SaldoFin='777' WHERE ClaseAct='8'"), db::dbFailOnError);
    const double total = activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        EXPECT_EQ(a.TxtSaldoIni.at(1)->text(), QStringLiteral("1,000"));
        EXPECT_EQ(a.TxtRetOtros.at(1)->text(), QStringLiteral("(1,234)"));
        // The box total sums the stored totals: 0 + 777 = 777.
        EXPECT_EQ(a.TxtTotal.at(1)->text(), QStringLiteral("0"));
        EXPECT_EQ(a.TxtTotal.at(8)->text(), QStringLiteral("777"));
        EXPECT_EQ(a.TxtTotalCas->text(), QStringLiteral("777"));
        // A row stored with an empty total reopens blank.
        EXPECT_EQ(a.TxtTotal.at(2)->text(), QString());
        a.TxtRetOtros.at(1)->setText(QString());
        // Changing an amount recomputes the row total from the amounts, replacing 777 with 10.
        a.TxtAdiOtras.at(8)->setText(QStringLiteral("10"));
        EXPECT_EQ(a.TxtTotal.at(8)->text(), QStringLiteral("10"));
        a.CmdGrabar->click();
    });
    // Row 1 now has no retirement: 1000 + 10 = 1010.
    EXPECT_EQ(total, 1010);
    EXPECT_EQ(movimientos("F971MOV_IME", "317").size(), 9);
    EXPECT_EQ(movimientos("F971MOV_IME", "317").at(0), QStringLiteral("1|1000|||||||||1000"));
    EXPECT_EQ(casillas(318, 397), (QStringList{"318=1000", "396=10"}));
}

// Enter walks a row left to right, the bar following; Tab keeps to the order and never scrolls.
TEST_F(Movimiento, EnterYBarra)
{
    activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        // Before any scroll, Frame2 sits at 2100 twips and the box caption is hidden.
        EXPECT_EQ(a.Frame2->x(), ui::twipsToPixels(2100));
        EXPECT_TRUE(a.Label1.at(0)->isHidden());
        enfocaControl(a.TxtSaldoIni.at(3));
        const std::vector<QWidget *> izquierdo = {a.TxtAdiCompMej.at(3), a.TxtAdiAportes.at(3), a.TxtAdiCosto.at(3),
                                                  a.TxtAdiIncMayorVal.at(3)};
        // Enter moves through the first four addition columns without moving the bar.
        for (QWidget *w : izquierdo) {
            enter(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        EXPECT_EQ(a.HScroll1->value(), 0);
        EXPECT_EQ(a.Frame2->x(), ui::twipsToPixels(2100));
        // Entering the sixth column scrolls the bar to 45. The frame moves to izquierda(a, 45):
        // for an inner width of 1000 that is -450.
        enter(a.TxtAdiIncMayorVal.at(3));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtAdiIncRevVol.at(3));
        EXPECT_EQ(a.HScroll1->value(), 45);
        EXPECT_EQ(a.Frame2->x(), izquierda(a, 45));
        EXPECT_FALSE(a.Label1.at(0)->isHidden());
        EXPECT_EQ(a.Label1.at(0)->text(), QStringLiteral("Total casilla 317"));
        // The class captions stay in front of the frame passing under them.
        const QPoint caption = a.Frame1->mapTo(&a, a.lblA131A.at(3)->geometry().center());
        ASSERT_TRUE(a.Frame2->geometry().contains(caption));
        EXPECT_EQ(a.childAt(caption), a.lblA131A.at(3));
        for (QWidget *w : {a.TxtAdiOtras.at(3), a.TxtRetVentas.at(3), a.TxtRetOtros.at(3)}) {
            enter(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        // Enter on a row's last column goes to the next row's balance and scrolls back to 0. The
        // frame then sits at izquierda(a, 0): width 1000 gives +230, not the 2100-twip start.
        enter(a.TxtRetOtros.at(3));
        EXPECT_EQ(QApplication::focusWidget(), a.TxtSaldoIni.at(4));
        EXPECT_EQ(a.HScroll1->value(), 0);
        EXPECT_EQ(a.Frame2->x(), izquierda(a, 0));
        EXPECT_TRUE(a.Label1.at(0)->isHidden());

        // Tab: the first five columns row by row, then the last four; the bar stays.
        enfocaControl(a.TxtAdiIncMayorVal.at(1));
        // Tab after the fifth column moves down a row. After row 9's fifth column it reaches the
        // sixth column of row 1, and the bar does not move.
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtSaldoIni.at(2));
        enfocaControl(a.TxtAdiIncMayorVal.at(9));
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtAdiIncRevVol.at(1));
        EXPECT_EQ(a.HScroll1->value(), 0);
        // The last four columns also tab row by row: from RetOtros on row 8 to the sixth column of
        // row 9.
        enfocaControl(a.TxtRetOtros.at(8));
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtAdiIncRevVol.at(9));
        EXPECT_EQ(a.HScroll1->value(), 0);

        // The last row's Enter reaches Aceptar, the bar where Enter left it.
        enfocaControl(a.TxtAdiIncMayorVal.at(9));
        // Five Enters walk row 9 from its fifth column to Aceptar. The bar stays at the 45 that
        // the sixth column set.
        enter(a.TxtAdiIncMayorVal.at(9));
        for (int k = 0; k < 4; ++k)
            enter(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), a.CmdGrabar);
        EXPECT_EQ(a.HScroll1->value(), 45);
        // After Aceptar the tab order is the bar, then Cerrar.
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.HScroll1);
        tab();
        EXPECT_EQ(QApplication::focusWidget(), a.cmdCerrar);
        a.cmdCerrar->click();
    });
}

// A failure at the ninth row leaves every table as it was; the error shows and the
// assistant stays open as typed. Cancelar then gives 0.
TEST_F(Movimiento, FalloEnLaNovenaFila)
{
    // Box 318 already holds 5, and a trigger aborts any insert of a class-9 movement row.
    grabaCasilla(QString::fromLatin1(kRuc), QStringLiteral("318"), QStringLiteral("5"));
    sqlite("CREATE TRIGGER falla9 BEFORE INSERT ON F971MOV_IME WHEN NEW.claseact = '9' "
           "BEGIN SELECT RAISE(ABORT, 'falla'); END");
    const double total = activo<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        // The snapshot is taken inside the open form, after the declarant is chosen, so it is the
        // state Aceptar must return to.
        const auto antes = todas();
        escribe(a.TxtSaldoIni.at(1), QStringLiteral("80"));
        mensajes.clear();
        // The ninth row's insert aborts. Because todas() equals the snapshot, rows 1 to 8 inserted
        // before it were undone too.
        a.CmdGrabar->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(a.TxtSaldoIni.at(1)->text(), QStringLiteral("80"));
        EXPECT_EQ(todas(), antes);
        a.cmdCerrar->click();
    });
    // Cerrar after the failure returns 0 and leaves box 318 at 5.
    EXPECT_EQ(total, 0);
    EXPECT_EQ(casillas(318, 397), QStringList{"318=5"});
}

// The RUC handed over with blanks: rows are read, deleted and written under the trimmed one.
TEST_F(Movimiento, RucRecortado)
{
    const QString ruc = QString::fromLatin1(kRuc);
    grabaCabecera(ruc);
    // This bypasses activo, so the RUC can be passed with blanks. The interceptor shows the
    // dialog, runs the script, and hands back the dialog's result, which AbreFormulario turns into
    // the returned value.
    const auto abre317 = [&](const std::function<void(FrmAnexo317A &)> &guion) {
        ui::setModalInterceptor([&](QDialog *d) {
            auto *a = static_cast<FrmAnexo317A *>(d);
            a->show();
            QApplication::processEvents();
            guion(*a);
            return a->result();
        });
        return core::AbreFormulario(QStringLiteral(" ") + ruc + QStringLiteral(" "), 1, QStringLiteral("frmanexo317A"),
                                    QStringLiteral("317"), QStringLiteral("317"), false, QString())
            .toDouble();
    };
    abre317([](FrmAnexo317A &a) {
        a.TxtSaldoIni.at(1)->setText(QStringLiteral("15"));
        a.CmdGrabar->click();
    });
    // The second opening finds 15 under the trimmed RUC, and Aceptar returns the new total, 16.
    EXPECT_EQ(abre317([](FrmAnexo317A &a) {
                  EXPECT_EQ(a.TxtSaldoIni.at(1)->text(), QStringLiteral("15"));
                  a.TxtSaldoIni.at(1)->setText(QStringLiteral("16"));
                  a.CmdGrabar->click();
              }),
              16);
    // movimientos queries the unpadded kRuc, so nine rows there means the first save's rows were
    // deleted and rewritten under the trimmed RUC.
    EXPECT_EQ(movimientos("F971MOV_IME", "317").size(), 9);
    EXPECT_EQ(casillas(318, 397), QStringList{"318=16"});
}
