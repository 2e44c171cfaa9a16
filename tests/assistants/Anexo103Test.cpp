// The box-103 assistant and the protocol the family shares.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo103.h"

#include <QLabel>
#include <QScrollBar>

class Anexo103 : public AsistentesFixture {};

TEST_F(Anexo103, MontosTecleadosGuardadosYMostrados)
{
    grabaCasilla(QString::fromLatin1(kRuc), QStringLiteral("530"), QStringLiteral("99"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        const double total = asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            EXPECT_EQ(a.TxtMonto.at(10)->text(), QStringLiteral("99"));
            a.TxtMonto.at(10)->setText(QString());
            escribe(a.TxtMonto.at(0), QStringLiteral("2500"));
            EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("2500"));
            escribe(a.TxtMonto.at(1), QStringLiteral("0"));
            EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("2,500"));
            EXPECT_EQ(a.TxtTotal->text(), QStringLiteral("2,500"));
            a.CmdGrabar->click();
        });
        EXPECT_EQ(total, 2500);
        EXPECT_EQ(f.boxText(103), QStringLiteral("2,500"));
    });
    EXPECT_EQ(fila(520), QStringLiteral("2500"));
    EXPECT_EQ(fila(521), QStringLiteral("0"));
    EXPECT_EQ(fila(530), QStringLiteral("<none>"));
}
