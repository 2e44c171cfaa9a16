// The balance's arithmetic: the derived pairs, the 500-UIT test, the column totals and the
// test for entered amounts.

#include "tests/trialbalance/BalanceFixture.h"

#include "trialbalance/Derivacion.h"
#include "trialbalance/Supera500UIT.h"
#include "trialbalance/Totales.h"

namespace {

TEST(Derivacion, LosParesDelSaldoYDelDestino)
{
    struct Caso {
        const char *a, *b, *c, *d;
        std::array<QString, 4> esperado; // saldo deudor, acreedor, destino primero, segundo
    } casos[] = {
        {"100", "40", "10", "5", {"60", "0", "65", "0"}},
        {"40", "100", "5", "10", {"0", "60", "0", "65"}},
        {"70", "70", "3", "3", {"0", "0", "0", "0"}},
        {"", "", "", "", {"0", "0", "0", "0"}},
        // The transfers can turn the side: 1000 - 400 + 0 - 700.
        {"1000", "400", "0", "700", {"600", "0", "0", "100"}},
        {"1000", "400", "0", "100", {"600", "0", "500", "0"}},
        // Leading zeros and twelve digits each.
        {"000999999999999", "1", "999999999999", "", {"999999999998", "0", "1999999999997", "0"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(balance::DerivaPares(QLatin1String(c.a), QLatin1String(c.b), QLatin1String(c.c), QLatin1String(c.d)),
                  c.esperado)
            << c.a << ' ' << c.b << ' ' << c.c << ' ' << c.d;
    EXPECT_EQ(balance::TextoMoneda(125000), QStringLiteral("12.5"));
    EXPECT_EQ(balance::TextoMoneda(-10000), QStringLiteral("-1"));
}

TEST(Supera500UIT, ElLimiteCuentaYSinUITNoHayPestana)
{
    struct Caso {
        double uit, a, b, c;
        bool supera;
    } casos[] = {
        {3200, 1000000, 0, 600000, true},  // exactly 500 UIT
        {3200, 1000000, 0, 599999, false}, // one less
        {3200, 2000000, 0, 0, true},
        {0, 0, 0, 0, false},               // no UIT ("" or "0"): never
        {0, 1, 1, 1, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(balance::Supera500UIT(c.uit, c.a, c.b, c.c), c.supera) << c.uit << ' ' << c.c;
}

class Totales : public BalanceFixture {};

TEST_F(Totales, SumasPorColumnaSinAdicionesNiDeducciones)
{
    EXPECT_EQ(balance::TotalesBalance(), balance::Totales{});
    EXPECT_FALSE(balance::HayDatosBalance());

    fija("101", "summay_d", "100");
    fija("102", "summay_d", "25");
    fija("101", "saldos_a", "7");
    fija("601", "adiciones", "50");
    fija("601", "deducciones", "60");
    fija("128", "rei_h", "3");
    const balance::Totales t = balance::TotalesBalance();
    EXPECT_EQ(t[balance::summay_d], 1250000);
    EXPECT_EQ(t[balance::saldos_a], 70000);
    EXPECT_EQ(t[balance::rei_h], 30000);
    EXPECT_EQ(t[balance::adiciones], 0);
    EXPECT_EQ(t[balance::deducciones], 0);
    EXPECT_EQ(core::gsSQL, QStringLiteral("SELECT * FROM TMPF971BALANCE"));
}

// A balance holding an amount in one column only: data exactly when the column is entered, not
// derived (the REI pair included: a balance of REI amounts only is no empty balance).
TEST_F(Totales, CadaColumnaIngresadaSolaSonDatos)
{
    struct Caso {
        const char *cuenta, *columna;
        bool datos;
    } casos[] = {
        {"101", "summay_d", true},  {"101", "summay_h", true},  {"101", "saldos_d", false},
        {"101", "saldos_a", false}, {"101", "trancan_d", true}, {"101", "trancan_h", true},
        {"101", "cuebal_a", false}, {"101", "cuebal_p", false}, {"601", "resnat_p", false},
        {"601", "resnat_g", false}, {"601", "adiciones", true}, {"601", "deducciones", true},
        {"128", "rei_d", true},     {"128", "rei_h", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.columna);
        fija(QLatin1String(c.cuenta), c.columna, QStringLiteral("5"));
        EXPECT_EQ(balance::HayDatosBalance(), c.datos);
        database()->Execute(QStringLiteral("UPDATE TMPF971BALANCE SET ") + QLatin1String(c.columna)
                                + QStringLiteral(" = NULL"),
                            db::dbFailOnError);
    }
    EXPECT_FALSE(balance::HayDatosBalance());
}

TEST_F(Totales, SoloColumnasDerivadasNoSonDatos)
{
    for (const char *derivada : {"saldos_d", "saldos_a", "cuebal_a", "cuebal_p", "resnat_p", "resnat_g"})
        fija("101", derivada, "5");
    EXPECT_FALSE(balance::HayDatosBalance());
    // An entered column counts even when it holds "0"; an empty text does not.
    fija("999", "deducciones", "");
    EXPECT_FALSE(balance::HayDatosBalance());
    fija("999", "deducciones", "0");
    EXPECT_TRUE(balance::HayDatosBalance());
}

class UITDelFormulario : public BalanceFixture {};

TEST_F(UITDelFormulario, SinFilaDeUITLaPestanaNoSeOfrece)
{
    grabaCabecera(kRuc);
    // No UIT of a year not later than the period: sUIT "" and the limit 0.
    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE NUMERO='404'"));
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(473, QStringLiteral("9,000,000"));
        f.OptActEco->selecciona(1);
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3));
    });
}

} // namespace
