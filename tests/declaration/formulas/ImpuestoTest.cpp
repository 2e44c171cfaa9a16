// The tax, credits, debt and ITF formulas: one table of worked cases per member.

#include "tests/declaration/formulas/FormulasFixture.h"

#include "platform/ui/BackColor.h"

#include <QTabWidget>

namespace {
// The expected text of a box the member leaves blank, so that a blank result reads as an entry of
// its own in the tables.
const char *const kVacio = "";
}

// Adds nothing to FormulasFixture, so every test starts from a new form built in its SetUp.
class Impuesto : public FormulasFixture {};

TEST_F(Impuesto, Calcular106y107)
{
    // Worked case: 1,000 + 200 - 300 = 900 goes into 106 with 107 at "(0)"; with 1,500 deducted
    // the total is -300, so 106 shows 0 and 107 takes the magnitude as "(300)". Empty inputs leave
    // both blank rather than zero.
    compruebaCasos([&] { formulas().Calcular106y107(); },
                   {
                       {{}, {{106, kVacio}, {107, kVacio}}},
                       {{{100, "1,000"}, {103, "200"}, {105, "(300)"}}, {{106, "900"}, {107, "(0)"}}},
                       {{{100, "1,000"}, {103, "200"}, {105, "(1,500)"}}, {{106, "0"}, {107, "(300)"}}},
                       // A deduction typed without parentheses subtracts the same.
                       {{{100, "1,000"}, {103, "200"}, {105, "1500"}}, {{106, "0"}, {107, "(300)"}}},
                       {{{101, "(500)"}}, {{106, "0"}, {107, "(500)"}}},
                       {{{100, "0"}}, {{106, "0"}, {107, "(0)"}}},
                       // Box 100 counts with its sign.
                       {{{100, "(1,000)"}, {103, "400"}}, {{106, "0"}, {107, "(600)"}}},
                       // " " is not blank.
                       {{{105, " "}}, {{106, "0"}, {107, "(0)"}}},
                   });
}

TEST_F(Impuesto, Calcular110y111)
{
    // vacia empties only the boxes in TxtValor, not these two fields, so every case sets both
    // right before the member runs and none carries over from the case before.
    const auto sistema = [&](const char *arrastre, const char *saldo) {
        frm().TxtArrastre2003->setText(QString::fromUtf8(arrastre));
        frm().TxtTotalSaldo->setText(QString::fromUtf8(saldo));
    };
    // Pairs the two system fields with an ordinary Caso, so each row is run through compruebaCasos
    // as a table of one.
    struct {
        const char *arrastre, *saldo;
        Caso caso;
    } casos[] = {
        {"", "", {{}, {{110, kVacio}, {111, kVacio}}}},
        {"0", "", {{{106, "900"}, {107, "(0)"}, {108, "(1,000)"}}, {{110, "0"}, {111, "(100)"}}}},
        {"0", "", {{{106, "900"}, {107, "(0)"}, {108, "(500)"}}, {{110, "400"}, {111, "(0)"}}}},
        {"", "", {{{106, "900"}, {150, "500"}}, {{110, "400"}, {111, "(0)"}}}},
        {"", "", {{{106, "0"}, {107, "(700)"}}, {{110, "0"}, {111, "(700)"}}}},
        // System B: the balances of earlier years count.
        {"1", "2000", {{{106, "900"}, {107, "(0)"}, {108, "(500)"}}, {{110, "400"}, {111, "(1,500)"}}}},
        {"1", "2000", {{{106, "900"}, {107, "(0)"}, {108, "(1,000)"}}, {{110, "0"}, {111, "(1,100)"}}}},
        {"1", "", {{}, {{110, kVacio}, {111, kVacio}}}},
        {"1", " ", {{}, {{111, kVacio}}}},
        {"1", "300", {{}, {{110, kVacio}, {111, "(300)"}}}},
        // Only exactly "1" is system B.
        {"1 ", "2000", {{{106, "900"}, {107, "(0)"}, {108, "(500)"}}, {{111, "(0)"}}}},
    };
    for (const auto &c : casos) {
        // The fields are set inside the member, after compruebaCasos has emptied the boxes and set
        // the inputs, so the member reads them together.
        compruebaCasos([&] {
            sistema(c.arrastre, c.saldo);
            formulas().Calcular110y111();
        }, {c.caso});
    }
}

TEST_F(Impuesto, Calcular110EscribeElNegativoYLuegoCero)
{
    // The inputs are set before recording starts, so only the member's own writes and their
    // cascades are logged.
    pon({{106, "900"}, {108, "(1,000)"}});
    registraEscrituras();
    formulas().Calcular110y111();
    std::vector<QString> en110;
    for (const auto &[n, t] : escrituras())
        if (n == 110)
            en110.push_back(t);
    // Exactly two writes are expected: 900 - 1,000 = -100 first, then 0. A cascade on box 110
    // therefore sees a negative value before the final one.
    EXPECT_EQ(en110, (std::vector<QString>{QStringLiteral("-100"), QStringLiteral("0")}));
}

TEST_F(Impuesto, Calcular113SegunElRegimen)
{
    // Answer variables and options as the identification tab leaves them.
    struct Respuestas {
        // Empty texts and index -1 mean unanswered: elige only clears an option when its index is
        // negative.
        const char *r802 = "", *r803 = "", *r804 = "", *r807 = "";
        int agraria = -1, tipoCont = -1, convEstab = -1, domiciliado = -1;
        int ubicacion = -1, ley = -1, domFiscal = -1, zona = -1;
        // Passed to setTabVisible for tab 2 of SSTab2. Only the cases that set it to false hide
        // the tab.
        bool pestanaAmazonia = true;
    };
    struct {
        Respuestas r;
        const char *c110, *antes113, *c113, *tasa;
        // The expected lock and colour are checked only when `toca` is true.
        bool bloqueada;   // locked and grey; otherwise open for typing (or untouched, see `toca`)
        bool toca;        // the member sets the box's state
    } casos[] = {
        // Rates at the rounding boundaries.
        {{.ubicacion = 0, .ley = 0}, "12,345", "", "3,704", "30", true, true},
        {{.agraria = 1}, "12,345", "", "1,852", "15", true, true},
        {{.r802 = "1", .pestanaAmazonia = false}, "12,345", "", "1,852", "15", true, true},
        {{.ubicacion = 1, .domFiscal = 1, .zona = 0}, "12,345", "", "1,235", "10", true, true},
        {{.ley = 1, .domFiscal = 1, .zona = 1}, "12,345", "", "617", "5", true, true},
        {{.ubicacion = 1, .domFiscal = 0}, "1,000", "", "300", "30", true, true},
        {{.ubicacion = 0, .ley = 0}, "", "9", "0", "30", true, true},
        // Totally exonerated: nothing to pay, rate kept.
        {{.r803 = "1", .agraria = 1}, "12,345", "9", "0", "77", true, true},
        {{.tipoCont = 1, .ubicacion = 0, .ley = 0}, "12,345", "9", "0", "77", true, true},
        // Stability agreement or not domiciled: the typed tax stands.
        {{.convEstab = 1, .ubicacion = 0, .ley = 0}, "12,345", "999", "999", "77", false, true},
        {{.r804 = "1"}, "12,345", "999", "999", "77", false, true},
        {{.r807 = "0", .agraria = 1}, "12,345", "999", "999", "77", false, true},
        {{.domiciliado = 0}, "12,345", "999", "999", "77", false, true},
        // No rate: "0" and nothing else.
        {{.ubicacion = 0, .ley = 0, .pestanaAmazonia = false}, "12,345", "9", "0", "77", false, false},
        {{.ubicacion = 1, .domFiscal = 1}, "12,345", "9", "0", "77", false, false},
        {{.ley = 1}, "12,345", "9", "0", "77", false, false},
        {{.ubicacion = 0}, "12,345", "9", "0", "77", false, false},
        {{}, "12,345", "9", "0", "77", false, false},
    };
    Frm869 &f = frm();
    int i = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "case " << i++);
        vacia(f);
        f.sResp802 = QString::fromUtf8(c.r.r802);
        f.sResp803 = QString::fromUtf8(c.r.r803);
        f.sResp804 = QString::fromUtf8(c.r.r804);
        f.sResp807 = QString::fromUtf8(c.r.r807);
        // Each option is cleared and then chosen with its handler detached, so one answer does not
        // trigger the others or run Calcular113 early.
        elige(f.OptAgraria, c.r.agraria);
        elige(f.OptTipoCont, c.r.tipoCont);
        elige(f.OptConvEstab, c.r.convEstab);
        elige(f.OptDomiciliado, c.r.domiciliado);
        elige(f.OptUbicAmazonia, c.r.ubicacion);
        elige(f.OptLeyAmazonia, c.r.ley);
        elige(f.OptDomFiscal, c.r.domFiscal);
        elige(f.OptZona, c.r.zona);
        Frm869::setTabVisible(f.SSTab2, 2, c.r.pestanaAmazonia);
        // Box 110 and the earlier text of 113 are set with change handling held back, so the state
        // set on the next lines is not overwritten by a cascade.
        pon({{110, c.c110}, {113, c.antes113}});
        // A state the member must leave alone when it sets none.
        f.setBoxEnabled(113, false);
        f.setBoxLocked(113, false);
        f.setBoxBackColor(113, Qt::red);
        // A rate of 77 that no case expects as its own result. A row expecting "77" therefore
        // shows that the member left the rate alone.
        core::gsTasaRenta = QStringLiteral("77");

        formulas().Calcular113();

        // Rounding is half up, as the rows show: 12,345 × 30% = 3,703.5 gives 3,704, × 15% =
        // 1,851.75 gives 1,852, × 10% = 1,234.5 gives 1,235, and × 5% = 617.25 gives 617.
        EXPECT_EQ(caja(113), QString::fromUtf8(c.c113));
        EXPECT_EQ(core::gsTasaRenta, QString::fromUtf8(c.tasa));
        // When the member sets no state, the disabled flag and the red colour set above must
        // survive. The lock is not checked in that case.
        if (!c.toca) {
            EXPECT_FALSE(f.boxEnabled(113));
            EXPECT_EQ(f.boxBackColor(113), QColor(Qt::red));
            continue;
        }
        EXPECT_TRUE(f.boxEnabled(113));
        EXPECT_EQ(f.boxLocked(113), c.bloqueada);
        EXPECT_EQ(f.boxBackColor(113), c.bloqueada ? ui::buttonFaceColor() : QColor(Qt::white));
    }
}

TEST_F(Impuesto, Calcular504)
{
    // 3,704 - 100 - 200 - 4 - 400 = 3,000: boxes 123, 125, 134 and 136 each subtract their
    // magnitude whether or not they are in parentheses. A negative result, such as 100 - 101,
    // shows as 0.
    compruebaCasos([&] { formulas().Calcular504(); },
                   {
                       {{}, {{504, kVacio}}},
                       {{{113, "0"}}, {{504, "0"}}},
                       {{{113, "3,704"}, {123, "(100)"}, {125, "200"}, {134, "4"}, {136, "(400)"}}, {{504, "3,000"}}},
                       {{{113, "100"}, {123, "(101)"}}, {{504, "0"}}},
                       {{{136, "50"}}, {{504, "0"}}},
                   });
}

TEST_F(Impuesto, Calcular505_138y139)
{
    // Unlike most members, empty inputs give 0 rather than blank. Worked case: 1,000 - 300 - 2,000
    // = -1,300 goes into 138 as "(1,300)", and 139 and 505 show 0.
    compruebaCasos([&] { formulas().Calcular505_138y139(); },
                   {
                       {{}, {{138, "0"}, {139, "0"}, {505, "0"}}},
                       {{{504, "1,000"}, {127, "(300)"}, {128, "(200)"}}, {{138, "0"}, {139, "500"}, {505, "500"}}},
                       {{{504, "1,000"}, {127, "(300)"}, {128, "(2,000)"}}, {{138, "(1,300)"}, {139, "0"}, {505, "0"}}},
                       // A credit typed without parentheses counts positively; box 126 does not count.
                       {{{504, "1,000"}, {129, "300"}, {126, "(5,000)"}}, {{138, "0"}, {139, "1,300"}, {505, "1,300"}}},
                   });
}

TEST_F(Impuesto, SaldosAFavorCierranYVacian141y145)
{
    Frm869 &f = frm();
    // Run once as editing and once as loading. Closing happens in both runs; only editing empties
    // the boxes.
    for (const bool cargando : {false, true}) {
        SCOPED_TRACE(cargando ? "loading" : "editing");
        vacia(f);
        pon({{504, "100"}, {128, "(2,000)"}, {141, "50"}, {145, "60"}});
        // Both boxes are opened first, so the closing done by the member can be observed.
        f.openBox(141);
        f.openBox(145);
        f.bCargando = cargando;
        formulas().Calcular505_138y139();
        // Reset before the second call, so that call runs as editing in both passes.
        f.bCargando = false;
        for (int n : {141, 145}) {
            EXPECT_FALSE(f.boxEnabled(n));
            EXPECT_EQ(f.boxBackColor(n), ui::buttonFaceColor());
            EXPECT_EQ(caja(n), cargando ? QString::number(n == 141 ? 50 : 60) : QString());
        }
        // 100 - 20 = 80 leaves a positive balance, which reopens 141 and 145.
        pon({{128, "(20)"}});
        formulas().Calcular505_138y139();
        EXPECT_TRUE(Frm869::isOpened(f.box(141)));
        EXPECT_TRUE(Frm869::isOpened(f.box(145)));
    }
}

// Boxes 481 and 483 decide whether the payments on account are adjusted; when they are, the
// balance boxes follow box 139 as after a credit's change (here none to carry: 141 and 145 close).
TEST_F(Impuesto, AjusteDePagosPor481Y483)
{
    Frm869 &f = frm();
    const struct {
        int casilla;
        const char *texto;
        bool ajusta;
    } casos[] = {{483, "(5)", true}, {483, "0", false}, {481, "(5)", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.casilla) + " " + c.texto);
        vacia(f);
        pon({{c.casilla, c.texto}});
        f.motor().TxtValor_Change(c.casilla); // its cascade run once, so that the second changes nothing else
        pon({{138, "0"}, {139, "0"}, {141, "50"}, {145, "60"}});
        f.openBox(141);
        f.openBox(145);
        // The second change runs on the same text with 138 and 139 at zero. When the box adjusts
        // the payments, 141 and 145 close and empty; otherwise they stay open with their text.
        f.motor().TxtValor_Change(c.casilla);
        for (int n : {141, 145}) {
            EXPECT_EQ(Frm869::isOpened(f.box(n)), !c.ajusta) << n;
            EXPECT_EQ(caja(n).isEmpty(), c.ajusta) << n;
        }
    }
}

TEST_F(Impuesto, Calcular146y165)
{
    // 1,000 - 100 - 200 + 50 = 750: boxes 141 and 144 subtract their magnitude while 145 adds it,
    // and a negative result shows as 0.
    compruebaCasos([&] { formulas().Calcular146(); },
                   {
                       {{}, {{146, kVacio}}},
                       {{{505, "1,000"}, {141, "(100)"}, {144, "200"}, {145, "50"}}, {{146, "750"}}},
                       {{{505, "100"}, {144, "(200)"}}, {{146, "0"}}},
                       {{{145, "(50)"}}, {{146, "50"}}},
                   });
    // 1,000 - 100 + 20 = 920: box 163 subtracts and 164 adds, each by magnitude, with the result
    // floored at 0.
    compruebaCasos([&] { formulas().Calcular165(); },
                   {
                       {{}, {{165, kVacio}}},
                       {{{565, "1,000"}, {163, "(100)"}, {164, "20"}}, {{165, "920"}}},
                       {{{565, "10"}, {163, "20"}}, {{165, "0"}}},
                       {{{164, "(7)"}}, {{165, "7"}}},
                   });
}

TEST_F(Impuesto, CadenaDelItf)
{
    compruebaCasos([&] { formulas().Calcular157(); },
                   {
                       {{}, {{157, kVacio}}},
                       {{{155, "10"}}, {{157, "10"}}},
                       {{{155, "1,000"}, {156, "400"}}, {{157, "600"}}},
                       {{{156, "5"}}, {{157, "0"}}},
                   });
    // Box 158 is 15% of 155, rounded half up: 30 gives 4.5, which rounds to 5, and 29 gives 4.35,
    // which rounds to 4. Fifteen digits still round exactly: 149,999,999,999,999.85 becomes
    // 150,000,000,000,000.
    compruebaCasos([&] { formulas().Calcular158(); },
                   {
                       {{}, {{158, kVacio}}},
                       {{{155, "10"}}, {{158, "2"}}},
                       {{{155, "30"}}, {{158, "5"}}},     // 4.5
                       {{{155, "29"}}, {{158, "4"}}},     // 4.35
                       {{{155, "999,999,999,999,999"}}, {{158, "150,000,000,000,000"}}},
                   });
    compruebaCasos([&] { formulas().Calcular159(); },
                   {
                       {{}, {{159, kVacio}}},
                       {{{157, "10"}, {158, "2"}}, {{159, "8"}}},
                       {{{158, "2"}}, {{159, "0"}}},
                   });
    // A negative 159 leaves 160 blank rather than 0.
    compruebaCasos([&] { formulas().Calcular160(); },
                   {
                       {{}, {{160, kVacio}}},
                       {{{159, "250"}}, {{160, "1"}}},
                       {{{159, "8"}}, {{160, "0"}}},
                       {{{159, "249"}}, {{160, "0"}}},
                       {{{159, "750"}}, {{160, "2"}}},
                       {{{159, "-5"}}, {{160, kVacio}}},
                   });
    // When 160 is blank, 565 keeps its text. When 160 holds a value, it is copied into both 161
    // and 565. When 160 is negative, both are blanked.
    compruebaCasos([&] { formulas().Calcular161(); },
                   {
                       {{{565, "7"}}, {{161, kVacio}, {565, "7"}}},
                       {{{160, "3"}, {565, "7"}}, {{161, "3"}, {565, "3"}}},
                       {{{160, "-3"}, {565, "7"}}, {{161, kVacio}, {565, kVacio}}},
                   });
}

// The chain through the engine: typed, then cleared, with box 565 kept.
TEST_F(Impuesto, ItfTecleadoYBorrado)
{
    Frm869 &f = frm();
    // Typed with no blocker, so the engine's cascade runs through the whole chain: 10 - 0 = 10,
    // 15% of 10 rounds to 2, and 10 - 2 = 8.
    f.setBoxText(155, QStringLiteral("10"));
    for (const auto &[n, t] : {std::pair{157, "10"}, {158, "2"}, {159, "8"}, {160, "0"}, {161, "0"}, {565, "0"}, {165, "0"}})
        EXPECT_EQ(caja(n), QString::fromUtf8(t)) << n;
    f.setBoxText(155, QString());
    for (int n : {157, 158, 159, 160, 161})
        EXPECT_EQ(caja(n), QString()) << n;
    // Box 565 stays at 0 after clearing, unlike the negative-160 row of Calcular161 above, where
    // it was blanked.
    EXPECT_EQ(caja(565), QStringLiteral("0"));
}
