// The box-105 assistant: seven deductions on one page, boxes 546 to 552.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo105.h"

#include <QLabel>

class Anexo105 : public AsistentesFixture {};

// Field i holds box 546 + i: blank fields store no row, while the 0 typed in field 3 stores 549=0.
TEST_F(Anexo105, DeduccionesGuardadasYTotalEntreParentesis)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        const double total = asistente<FrmAnexo105>(f, 105, [&](FrmAnexo105 &a) {
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Asistente de Cálculo de Casilla 105"));
            EXPECT_EQ(a.lbl117.at(3)->text(), QStringLiteral("Otros"));
            EXPECT_EQ(a.Label1.at(0)->text(), QStringLiteral("Total Deducciones :"));
            const char *montos[7] = {"100", "", "50", "0", "", "", "25"};
            for (int i = 0; i < 7; ++i)
                escribe(a.TxtMonto.at(i), QString::fromLatin1(montos[i]));
            // Enter moves on from every field, the last one too.
            QTest::keyClick(a.TxtMonto.at(6), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), a.TxtMonto.at(6));
            EXPECT_TRUE(a.isVisible());
            // 175 is 100 + 50 + 0 + 25, with the blank fields counting as nothing.
            EXPECT_EQ(a.TxtTotal->text(), QStringLiteral("175"));
            a.CmdGrabar->click();
        });
        EXPECT_EQ(total, 175);
        // Box 105 shows its total in parentheses.
        EXPECT_EQ(f.boxText(105), QStringLiteral("(175)"));
    });
    EXPECT_EQ(casillas(546, 552), (QStringList{"546=100", "548=50", "549=0", "552=25"}));
}

TEST_F(Anexo105, VacioDaCeroEntreParentesis)
{
    grabaCasilla(QString::fromLatin1(kRuc), QStringLiteral("550"), QStringLiteral("40"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        const double total = asistente<FrmAnexo105>(f, 105, [&](FrmAnexo105 &a) {
            // The stored box 550 appears in field 4, since 550 - 546 = 4.
            EXPECT_EQ(a.TxtMonto.at(4)->text(), QStringLiteral("40"));
            a.TxtMonto.at(4)->setText(QString());
            a.CmdGrabar->click();
        });
        EXPECT_EQ(total, 0);
        // A blank assistant still writes 0 to the box, shown as "(0)", and clearing field 4
        // deletes row 550.
        EXPECT_EQ(f.boxText(105), QStringLiteral("(0)"));
    });
    EXPECT_TRUE(casillas(546, 552).isEmpty());
}
