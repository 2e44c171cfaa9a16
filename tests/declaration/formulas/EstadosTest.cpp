// The financial-statement totals: the profit-and-loss chain and both balance-sheet columns.

#include "tests/declaration/formulas/FormulasFixture.h"

namespace {
// Expected text of 330 and 342, and of their adjusted twins, when every input is blank. 356 and
// 358 show "0" instead.
const char *const kVacio = "";
}

// Adds nothing to FormulasFixture. compruebaCasos there runs one calculation over each set of
// inputs and checks the listed boxes.
class Estados : public FormulasFixture {};

TEST_F(Estados, CadenaDeResultados)
{
    // Inputs count by absolute value and a negative difference gives 0: 1,000 − 300 = 700,
    // |−1,000| − 300 = 700, 1,000 − 1,500 → 0.
    compruebaCasos([&] { formulas().Calcular463(); },
                   {
                       {{}, {{463, "0"}}},
                       {{{461, "1,000"}, {462, "1,500"}}, {{463, "0"}}},
                       {{{461, "1,000"}, {462, "(300)"}}, {{463, "700"}}},
                       {{{461, "(1,000)"}, {462, "300"}}, {{463, "700"}}},
                   });
    // 463 − 464 goes to 466 when positive and to 467 when negative: 1,000 − 1,400 = −400 → (400).
    // Equal inputs leave both at zero.
    compruebaCasos([&] { formulas().Calcular466y467(); },
                   {
                       {{}, {{466, "0"}, {467, "(0)"}}},
                       {{{463, "1,000"}, {464, "1,400"}}, {{466, "0"}, {467, "(400)"}}},
                       {{{463, "1,400"}, {464, "(1,000)"}}, {{466, "400"}, {467, "(0)"}}},
                       {{{463, "500"}, {464, "500"}}, {{466, "0"}, {467, "(0)"}}},
                   });
    // 466 − 467 − 468 − 469 by absolute values: 1,000 − 0 − 300 − 200 = 500. 0 − 100 − 50 = −150 →
    // 471 (150).
    compruebaCasos([&] { formulas().Calcular470y471(); },
                   {
                       {{{466, "1,000"}, {467, "(0)"}, {468, "(300)"}, {469, "200"}}, {{470, "500"}, {471, "(0)"}}},
                       {{{467, "(100)"}, {469, "50"}}, {{470, "0"}, {471, "(150)"}}},
                   });
    compruebaCasos([&] { formulas().Calcular484y485(); },
                   {
                       {{}, {{484, "0"}, {485, "(0)"}}},
                       // Every input by its absolute value, each with its own sign in the rule.
                       {{{470, "1,000"}, {471, "(10)"}, {472, "(20)"}, {473, "30"}, {475, "(40)"}, {476, "50"},
                         {477, "60"}, {478, "(70)"}, {480, "80"}, {481, "(90)"}, {483, "100"}},
                        {{484, "990"}, {485, "(0)"}}},
                       {{{483, "(100)"}, {481, "25"}}, {{484, "0"}, {485, "(75)"}}},
                   });
    // 484 − 485 − 486: 12,345,678 − 45,678 = 12,300,000. 0 − 2,000 − 500 = −2,500 → (2,500). 100
    // and 101 copy 487 and 489.
    compruebaCasos([&] { formulas().Calcular487y489(); },
                   {
                       {{}, {{487, "0"}, {489, "(0)"}, {100, "0"}, {101, "(0)"}}},
                       {{{484, "12,345,678"}, {486, "(45,678)"}}, {{487, "12,300,000"}, {489, "(0)"}, {100, "12,300,000"}, {101, "(0)"}}},
                       {{{485, "(2,000)"}, {486, "500"}}, {{487, "0"}, {489, "(2,500)"}, {100, "0"}, {101, "(2,500)"}}},
                   });
    // 1,000 − 300 = 700 → 492. 0 − 10 → 493 (10).
    compruebaCasos([&] { formulas().Calcular492y493(); },
                   {
                       {{{487, "1,000"}, {489, "(0)"}, {490, "(300)"}}, {{492, "700"}, {493, "(0)"}}},
                       {{{489, "(10)"}}, {{492, "0"}, {493, "(10)"}}},
                   });
}

TEST_F(Estados, CadenaEnteraDesdeVentasVacias)
{
    // Every input blank: each result as "0" or "(0)", down to boxes 100 and 101.
    Frm869 &f = frm();
    // Writing 5 first means the blank that follows replaces a value rather than landing on a box
    // that is already blank.
    f.setBoxText(461, QStringLiteral("5"));
    f.setBoxText(461, QString());
    for (int n : {463, 466, 470, 484, 487, 492, 100})
        EXPECT_EQ(caja(n), QStringLiteral("0")) << n;
    for (int n : {467, 471, 485, 489, 493, 101})
        EXPECT_EQ(caja(n), QStringLiteral("(0)")) << n;
}

TEST_F(Estados, ColumnaHistoricaYAjustada)
{
    // The adjusted column is the historical one with every box plus 100.
    for (const int base : {0, 100}) {
        SCOPED_TRACE(base == 0 ? "historical" : "adjusted");
        // c maps a historical box to its twin in the chosen column; the lambdas pick the 4xx or
        // the 3xx formula.
        const auto c = [base](int n) { return n + base; };
        const std::function<void()> t330 = [&, base] { base ? formulas().Calcular430() : formulas().Calcular330(); };
        const std::function<void()> t342 = [&, base] { base ? formulas().Calcular442() : formulas().Calcular342(); };
        const std::function<void()> t356 = [&, base] { base ? formulas().Calcular456() : formulas().Calcular356(); };
        const std::function<void()> t358 = [&, base] { base ? formulas().Calcular458() : formulas().Calcular358(); };
        // 100 − 250 − 10 − 20 + 500 − 30 = 290: 300 and 317 add, 302, 303, 326 and 328 subtract,
        // each by absolute value. A lone 329 of 0 already gives "0" rather than blank.
        compruebaCasos(t330, {
                                 {{}, {{c(330), kVacio}}},
                                 {{{c(329), "0"}}, {{c(330), "0"}}},
                                 {{{c(300), "100"}, {c(303), "250"}}, {{c(330), "(150)"}}},
                                 {{{c(300), "100"}, {c(303), "(250)"}, {c(326), "10"}, {c(328), "(20)"}, {c(317), "500"},
                                   {c(302), "(30)"}},
                                  {{c(330), "290"}}},
                             });
        // 1,000 − 200 = 800.
        compruebaCasos(t342, {
                                 {{}, {{c(342), kVacio}}},
                                 {{{c(331), "1,000"}, {c(341), "(200)"}}, {{c(342), "800"}}},
                             });
        // 500 − 800 = −300 → (300). 1,000 − 50 − 25 = 925.
        compruebaCasos(t356, {
                                 {{}, {{c(356), "0"}}},
                                 {{{c(352), "500"}, {c(353), "800"}}, {{c(356), "(300)"}}},
                                 {{{c(344), "1,000"}, {c(354), "(50)"}, {c(355), "(25)"}}, {{c(356), "925"}}},
                             });
        // 1,000 − 300 = 700.
        compruebaCasos(t358, {
                                 {{}, {{c(358), "0"}}},
                                 {{{c(342), "1,000"}, {c(356), "(300)"}}, {{c(358), "700"}}},
                             });
    }
}

TEST_F(Estados, ColumnasIndependientes)
{
    Frm869 &f = frm();
    // Writes through the form run only the historical totals: 430 and 458 stay blank.
    f.setBoxText(300, QStringLiteral("100"));
    f.setBoxText(331, QStringLiteral("40"));
    EXPECT_EQ(caja(330), QStringLiteral("100"));
    EXPECT_EQ(caja(358), QStringLiteral("40"));
    EXPECT_EQ(caja(430), QString());
    EXPECT_EQ(caja(458), QString());
}

TEST_F(Estados, QuinceDigitosSinPerdida)
{
    // Twenty-one fifteen-digit inputs leave a double's exact range; sums that stay within
    // fifteen digits come out exact.
    compruebaCasos([&] { formulas().Calcular330(); },
                   {
                       {{{300, "999,999,999,999,999"}, {301, "999,999,999,999,999"}, {303, "(999,999,999,999,999)"},
                         {304, "999,999,999,999,999"}, {326, "(999,999,999,999,999)"}, {305, "1"},
                         {328, "(999,999,999,999,998)"}},
                        {{330, "2"}}},
                       {{{300, "123,456,789,012,345"}, {301, "876,543,210,987,654"}}, {{330, "999,999,999,999,999"}}},
                   });
    // 999,999,999,999,999 (470) + 999,999,999,999,999 (473) − 999,999,999,999,999 (472) −
    // 999,999,999,999,998 (480) = 1.
    compruebaCasos([&] { formulas().Calcular484y485(); },
                   {
                       {{{470, "999,999,999,999,999"}, {473, "999,999,999,999,999"}, {472, "999,999,999,999,999"},
                         {480, "999,999,999,999,998"}},
                        {{484, "1"}, {485, "(0)"}}},
                   });
}
