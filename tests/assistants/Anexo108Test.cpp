// The box-108 assistant: balances and compensations of the losses 2000 to 2003, the
// carry-forward system of 2003 and the rules that keep it open until they agree.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo108.h"
#include "platform/ui/BackColor.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {
// Shown as critical when a required balance is left empty, on Grabar and again on Cancelar.
const QString kM1 = QStringLiteral("Deberá ingresar información en todas las casillas. En caso no tener información "
                                   "que registrar, consigne cero (0)");
// Critical message given while the 2003 balance is nonzero and no carry-forward system is chosen.
const QString kM3 = QStringLiteral("Seleccionar Sistema de Arrastre de pérdidas del ejercicio 2003");
// Informational message shown when a system is chosen by hand, and not when one is restored from
// stored rows.
const QString kM4 = QStringLiteral("Sistema seleccionado no podrá ser sujeto a DJ rectificatoria");
// Refusal for a compensation larger than its year's balance, with the year filled into the text.
QString m2(int anio)
{
    return QStringLiteral("La Compensación de pérdidas consignadas para el año %1 no puede ser mayor que el saldo de "
                          "pérdidas de dicho año ")
        .arg(anio);
}
} // namespace

class Anexo108 : public AsistentesFixture {
protected:
    // Opens the assistant on a new declaration of the declarant and runs `guion` on it.
    double abre108(const std::function<void(FrmAnexo108 &)> &guion)
    {
        // Starts at -1 so that a callback that never ran cannot be mistaken for a returned 0.
        double total = -1;
        abre(0, {}, [&](Frm869 &f) {
            eligeDeclarante(f, QString::fromLatin1(kRuc));
            total = asistente<FrmAnexo108>(f, 108, guion);
            // Box 108 is read inside the callback, while the form is still open.
            caja108 = f.boxText(108);
        });
        return total;
    }
    // Types the given values in order into fields 0 to 3, the balances of 2000 to 2003, which are
    // stored as boxes 881 to 884.
    static void saldos(FrmAnexo108 &a, std::initializer_list<const char *> valores)
    {
        int i = 0;
        for (const char *v : valores)
            escribe(a.TxtMonto.at(i++), QString::fromLatin1(v));
    }
    // Fields 4 to 7 are the compensations of 2000 to 2003, stored as boxes 885 to 888.
    static QStringList compensaciones(FrmAnexo108 &a)
    {
        QStringList c;
        for (int i = 4; i < 8; ++i)
            c << a.TxtMonto.at(i)->text();
        return c;
    }
    // True when every compensation field is locked and painted in the button-face colour, the
    // state in which it copies its balance.
    static bool siguen(FrmAnexo108 &a)
    {
        for (int i = 4; i < 8; ++i)
            if (!a.TxtMonto.at(i)->bloqueada() || ui::backColor(a.TxtMonto.at(i)) != ui::buttonFaceColor())
                return false;
        return true;
    }
    // True when every compensation field is unlocked and white, the state for typing compensations
    // by hand.
    static bool libres(FrmAnexo108 &a)
    {
        for (int i = 4; i < 8; ++i)
            if (a.TxtMonto.at(i)->bloqueada() || ui::backColor(a.TxtMonto.at(i)) != QColor(Qt::white))
                return false;
        return true;
    }
    // The texts of the messages shown, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensajes)
            t << m.text;
        return t;
    }
    QString caja108;
};

// With no balances, Grabar closes at once with no message, no rows in 879 to 888, and box 108 at
// "(0)".
TEST_F(Anexo108, SinSaldosNoHayReglas)
{
    EXPECT_EQ(abre108([&](FrmAnexo108 &a) {
                  a.CmdGrabar->click();
                  EXPECT_FALSE(a.isVisible());
              }),
              0);
    EXPECT_TRUE(mensajes.empty());
    EXPECT_TRUE(casillas(879, 888).isEmpty());
    EXPECT_EQ(caja108, QStringLiteral("(0)"));
}

TEST_F(Anexo108, SaldosConCeroEn2003Siguen)
{
    EXPECT_EQ(abre108([&](FrmAnexo108 &a) {
                  // A 2003 balance of 0 keeps the system frame hidden, so the compensations copy
                  // the balances and the total is 100 + 200 + 300 + 0 = 600.
                  saldos(a, {"100", "200", "300", "0"});
                  EXPECT_TRUE(a.FrameArrastre2003->isHidden());
                  EXPECT_EQ(compensaciones(a), (QStringList{"100", "200", "300", "0"}));
                  EXPECT_TRUE(siguen(a));
                  a.CmdGrabar->click();
                  EXPECT_FALSE(a.isVisible());
              }),
              600);
    EXPECT_EQ(casillas(879, 888),
              (QStringList{"881=100", "882=200", "883=300", "884=0", "885=100", "886=200", "887=300", "888=0"}));
    EXPECT_EQ(caja108, QStringLiteral("(600)"));
}

TEST_F(Anexo108, SaldoDe2003VacioDaM1YQuedaAbierto)
{
    abre108([&](FrmAnexo108 &a) {
        saldos(a, {"100", "200", "300"});
        // The empty 2003 balance gives kM1 on Grabar and again on Cancelar, yet the rows of the
        // three filled balances and their copied compensations are stored anyway.
        a.CmdGrabar->click();
        EXPECT_TRUE(a.isVisible());
        a.CmdCancelar->click(); // the same rule keeps Cancelar from closing
        EXPECT_TRUE(a.isVisible());
    });
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].text, kM1);
    EXPECT_EQ(mensajes[0].style, ui::vbCritical);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Asistente de Cálculo de Casilla 108"));
    EXPECT_EQ(casillas(879, 888), (QStringList{"881=100", "882=200", "883=300", "885=100", "886=200", "887=300"}));
}

TEST_F(Anexo108, SaldoDe2003SinSistemaDaM3)
{
    const double total = abre108([&](FrmAnexo108 &a) {
        saldos(a, {"100", "200", "300"});
        enfocaControl(a.TxtMonto.at(3));
        // The frame appears at the first nonzero digit, and from then on the 2003 compensation is
        // not copied and stays empty.
        teclea(a.TxtMonto.at(3), QStringLiteral("5"));
        EXPECT_FALSE(a.FrameArrastre2003->isHidden()); // at the first digit
        teclea(a.TxtMonto.at(3), QStringLiteral("0"));
        EXPECT_EQ(compensaciones(a), (QStringList{"100", "200", "300", ""}));
        a.CmdGrabar->click();
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(a.dTotal, 0);
        // Cancelar keeps to the same rule: no system, no leaving.
        a.CmdCancelar->click();
        EXPECT_TRUE(a.isVisible());
    });
    EXPECT_EQ(total, 0);
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].text, kM3);
    EXPECT_EQ(mensajes[1].text, kM3);
    EXPECT_EQ(mensajes[1].style, ui::vbCritical);
    // The rows hold the typed 50 as box 884 but have no 888, because the 2003 compensation was
    // never filled.
    EXPECT_EQ(casillas(879, 888),
              (QStringList{"881=100", "882=200", "883=300", "884=50", "885=100", "886=200", "887=300"}));
}

TEST_F(Anexo108, SistemaA)
{
    EXPECT_EQ(abre108([&](FrmAnexo108 &a) {
                  saldos(a, {"10", "20", "30", "40"});
                  // System A (button 0) keeps the compensations copying the balances, gives kM4
                  // once and stores 0 as box 879; the total is 10 + 20 + 30 + 40 = 100.
                  a.OptArrastre2003->boton(0)->click();
                  EXPECT_TRUE(siguen(a));
                  EXPECT_EQ(compensaciones(a), (QStringList{"10", "20", "30", "40"}));
                  a.CmdGrabar->click();
                  EXPECT_FALSE(a.isVisible());
              }),
              100);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, kM4);
    EXPECT_EQ(mensajes[0].style, ui::vbInformation);
    EXPECT_EQ(fila(879), QStringLiteral("0"));
}

TEST_F(Anexo108, SistemaBConSusReglas)
{
    EXPECT_EQ(abre108([&](FrmAnexo108 &a) {
                  saldos(a, {"100", "200", "300", "400"});
                  // Choosing B gives kM4 and clears and unlocks all four compensations.
                  a.OptArrastre2003->boton(1)->click();
                  // The compensations are typed afresh, starting with 2000's.
                  EXPECT_EQ(compensaciones(a), (QStringList{"", "", "", ""}));
                  EXPECT_FALSE(a.TxtMonto.at(4)->bloqueada());
                  for (int i = 4; i < 8; ++i)
                      escribe(a.TxtMonto.at(i), QStringLiteral("50"));
                  // 250 is larger than the 2001 balance of 200, which gives m2(2001); clearing the
                  // field then gives kM1; 150 passes, for a total of 50 + 150 + 50 + 50 = 300 with
                  // box 879 at 1.
                  a.TxtMonto.at(5)->setText(QStringLiteral("250"));
                  a.CmdGrabar->click();
                  EXPECT_TRUE(a.isVisible());
                  a.TxtMonto.at(5)->setText(QString());
                  a.CmdGrabar->click();
                  EXPECT_TRUE(a.isVisible());
                  a.TxtMonto.at(5)->setText(QStringLiteral("150"));
                  a.CmdGrabar->click();
                  EXPECT_FALSE(a.isVisible());
              }),
              300);
    EXPECT_EQ(textos(), (QStringList{kM4, m2(2001), kM1}));
    EXPECT_EQ(fila(879), QStringLiteral("1"));
    EXPECT_EQ(fila(886), QStringLiteral("150"));
}

// Under B the frame hidden and shown again by the 2003 balance frees the compensations again,
// and a compensation equal to its balance passes (only a larger one is refused).
TEST_F(Anexo108, BConElMarcoDeNuevoYCompensacionesIgualesAlSaldo)
{
    EXPECT_EQ(abre108([&](FrmAnexo108 &a) {
                  saldos(a, {"100", "200", "300", "400"});
                  a.OptArrastre2003->boton(1)->click();
                  // Clearing the 2003 balance hides the frame and locks the compensations back
                  // into copying; refilling it shows the frame again with B still chosen, the
                  // fields freed, the copies for 2000 to 2002 kept and the 2003 one empty.
                  a.TxtMonto.at(3)->setText(QString());
                  EXPECT_TRUE(a.FrameArrastre2003->isHidden());
                  EXPECT_TRUE(siguen(a));
                  a.TxtMonto.at(3)->setText(QStringLiteral("400"));
                  EXPECT_FALSE(a.FrameArrastre2003->isHidden());
                  EXPECT_TRUE(a.OptArrastre2003->seleccionado(1));
                  EXPECT_TRUE(libres(a));
                  EXPECT_EQ(compensaciones(a), (QStringList{"100", "200", "300", ""}));
                  // A compensation equal to its balance of 400 passes, giving 100 + 200 + 300 +
                  // 400 = 1,000 and no message beyond the first kM4.
                  escribe(a.TxtMonto.at(7), QStringLiteral("400"));
                  a.CmdGrabar->click();
                  EXPECT_FALSE(a.isVisible());
              }),
              1000);
    EXPECT_EQ(textos(), QStringList{kM4});
    EXPECT_EQ(fila(879), QStringLiteral("1"));
    EXPECT_EQ(casillas(885, 888), (QStringList{"885=100", "886=200", "887=300", "888=400"}));
}

TEST_F(Anexo108, BReabiertoSinM4YVaciar2003VuelveASeguir)
{
    const QString ruc = QString::fromLatin1(kRuc);
    // The stored rows set 879 to 1 and include no 881 or 885, so the assistant opens with B chosen
    // and the 2000 balance and compensation empty.
    for (auto [c, v] : {std::pair{"882", "200"}, {"883", "300"}, {"884", "400"}, {"886", "150"},
                        {"887", "300"}, {"888", "20"}, {"879", "1"}})
        grabaCasilla(ruc, QString::fromLatin1(c), QString::fromLatin1(v));
    abre108([&](FrmAnexo108 &a) {
        // B restored without its message; the stored compensations stay editable, and the
        // empty 2000 compensation takes no focus while the dialog is not shown yet.
        EXPECT_TRUE(a.OptArrastre2003->seleccionado(1));
        EXPECT_FALSE(a.FrameArrastre2003->isHidden());
        EXPECT_EQ(compensaciones(a), (QStringList{"", "150", "300", "20"}));
        EXPECT_FALSE(a.TxtMonto.at(4)->bloqueada());
        EXPECT_NE(QApplication::focusWidget(), a.TxtMonto.at(4));
        // 470 is the sum of the stored compensations, 150 + 300 + 20.
        EXPECT_EQ(a.TxtTotalCP->text(), QStringLiteral("470"));
        // Clearing the 2003 balance hides the frame and the compensations follow again.
        a.TxtMonto.at(3)->setText(QString());
        EXPECT_TRUE(a.FrameArrastre2003->isHidden());
        EXPECT_TRUE(siguen(a));
        EXPECT_EQ(compensaciones(a), (QStringList{"", "200", "300", ""}));
        // Zeros in the 2000 and 2003 balances fill the required fields while keeping the frame
        // hidden, so Grabar closes without messages and the system row 879 is removed.
        a.TxtMonto.at(0)->setText(QStringLiteral("0"));
        a.TxtMonto.at(3)->setText(QStringLiteral("0"));
        a.CmdGrabar->click();
        EXPECT_FALSE(a.isVisible());
    });
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(fila(879), QStringLiteral("<none>"));
}
