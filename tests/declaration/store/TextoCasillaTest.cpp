/*
 * Checks the text helpers for box values: stored and displayed forms, the numeric readings of a
 * box's text, the blank and empty tests, and SaldoDeudaTrib. Most cases are table-driven, pairing
 * a helper with an input and its expected output.
 */
#include "declaration/store/TextoCasilla.h"

#include <gtest/gtest.h>

using namespace declaracion;

// "(5,000)" becomes "-5000" and "1,234.5" rounds to "1235". Non-numeric text such as "ABC" passes
// through unchanged. FechaGuardada turns the date mask "__/__/____" into eight underscores.
TEST(TextoCasilla, FormasGuardadasYMostradas)
{
    const struct {
        QString (*forma)(const QString &);
        const char *entrada;
        const char *esperado;
    } casos[] = {
        {ImporteMostrado, "1234", "1,234"},
        {ImporteMostrado, "", ""},
        {ImporteMostrado, "ABC", "ABC"},
        {DeduccionMostrada, "1234", "(1,234)"},
        {DeduccionMostrada, "-5000", "(5,000)"},
        {DeduccionMostrada, "0", "(0)"},
        {DeduccionMostrada, "", "(0)"},
        {ConSignoMostrado, "-5000", "(5,000)"},
        {ConSignoMostrado, "1234", "1,234"},
        {RucMostrado, "20100066603", "20100066603"},
        {RucMostrado, "-20100066603", "20100066603"},
        {FormaImporte, "1,500", "1500"},
        {FormaImporte, "(5,000)", "-5000"},
        {FormaImporte, "1,234.5", "1235"},
        {FormaImporte, "ABC", "ABC"},
        {FormaImporte, "0123", "123"},
        {FormaImporte, "", ""},
        {FechaMostrada, "20041115", "15/11/2004"},
        {FechaGuardada, "15/11/2004", "20041115"},
        {FechaGuardada, "__/__/____", "________"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.forma(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

// NumeroInicial stops at the first comma ("1,234" gives 1) and reads "(1,234)" as 0.
// ImporteCasilla rounds 1234.5 up to 1235. ImporteAgrupado keeps the .5 but returns 0 for "12A",
// where NumeroInicial returns 12.
TEST(TextoCasilla, LasCuatroLecturas)
{
    const struct {
        const char *texto;
        double inicial, importe, agrupado;
    } casos[] = {
        {"1,234", 1, 1234, 1234},
        {"(1,234)", 0, -1234, -1234},
        {"-5", -5, -5, -5},
        {"12A", 12, 12, 0},
        {"ABC", 0, 0, 0},
        {"", 0, 0, 0},
        {" 7 ", 7, 7, 7},
        {"1,234.5", 1, 1235, 1234.5},
    };
    for (const auto &c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(NumeroInicial(t), c.inicial) << c.texto;
        EXPECT_EQ(ImporteCasilla(t), c.importe) << c.texto;
        EXPECT_EQ(ImporteAgrupado(t), c.agrupado) << c.texto;
    }
}

TEST(TextoCasilla, FormasDeUnNumero)
{
    EXPECT_EQ(TextoPlano(1234), "1,234");
    // Halves round away from zero: 1.5 gives "2" and -2.5 gives "-3".
    EXPECT_EQ(TextoPlano(1.5), "2");
    EXPECT_EQ(TextoPlano(-2.5), "-3");
    EXPECT_EQ(TextoPlano(0), "0");
    EXPECT_EQ(TextoDeduccion(-5000), "(5,000)");
    // A zero deduction gives kSinPerdida rather than "(0)".
    EXPECT_EQ(TextoDeduccion(0), kSinPerdida);
    EXPECT_EQ(TextoConSigno(-1234), "(1,234)");
    EXPECT_EQ(TextoConSigno(0), "0");
}

TEST(TextoCasilla, BlancoYValorVacio)
{
    // EnBlanco is true only for the empty string, not for a space or "0".
    EXPECT_TRUE(EnBlanco(""));
    EXPECT_FALSE(EnBlanco(" "));
    EXPECT_FALSE(EnBlanco("0"));
    for (const char *vacio : {"", " ", "   ", "\t", "\n", "\r", "________", "  ________ "})
        EXPECT_TRUE(ValorVacio(QString::fromUtf8(vacio))) << '"' << vacio << '"';
    // Two control characters, a space plus a tab, a single underscore or the date mask all count
    // as values.
    for (const char *lleno : {"0", "\t\t", "\r\n", " \t", "_", "__/__/____", "A"})
        EXPECT_FALSE(ValorVacio(QString::fromUtf8(lleno))) << '"' << lleno << '"';
}

TEST(TextoCasilla, SaldoDeudaTrib)
{
    EXPECT_EQ(SaldoDeudaTrib("", ""), "");
    EXPECT_EQ(SaldoDeudaTrib("1,500", ""), "1,500");
    EXPECT_EQ(SaldoDeudaTrib("0", "0"), "0");
    // The result carries no thousands separator: 1,500 minus 2,000 gives "-500".
    EXPECT_EQ(SaldoDeudaTrib("1,500", "(2,000)"), "-500");
    // A lone space as the first value yields "0", whereas both empty gives "".
    EXPECT_EQ(SaldoDeudaTrib(" ", ""), "0");
}
