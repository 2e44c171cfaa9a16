// The formulas under the recalculation engine of an opened declaration: a keystroke's whole
// cascade, the tax recomputed on opening, and a failing query reported at the boundary.

#include "tests/declaration/formulas/FormulasFixture.h"

#include <QApplication>
#include <set>

namespace {
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
} // namespace

class Cascada : public FormulasFixture {};

TEST_F(Cascada, UnoEnVentasDeUnaDeclaracionNueva)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        f.AlgunCambio = false;
        std::set<int> escritas;
        for (const auto &[n, caja] : f.TxtValor)
            QObject::connect(caja, &QLineEdit::textChanged, caja, [&escritas, n = n] { escritas.insert(n); });

        f.setBoxText(461, QStringLiteral("1"));

        for (int n : {463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 100, 101, 106, 107, 110})
            EXPECT_TRUE(escritas.count(n)) << "box " << n << " not written";
        const std::pair<int, const char *> esperadas[] = {
            {463, "1"}, {466, "1"},   {467, "(0)"}, {470, "1"}, {471, "(0)"}, {484, "1"}, {485, "(0)"},
            {487, "1"}, {489, "(0)"}, {100, "1"},   {101, "(0)"}, {492, "1"}, {493, "(0)"}, {103, "0"},
            {105, "(0)"}, {106, "1"}, {107, "(0)"}, {108, "(0)"}, {110, "1"}, {111, "(0)"}, {113, "0"},
            {504, "0"}, {138, "0"},   {139, "0"},   {505, "0"}, {146, "0"}, {128, "(0)"},
        };
        for (const auto &[n, t] : esperadas)
            EXPECT_EQ(f.boxText(n), QString::fromUtf8(t)) << "box " << n;
        EXPECT_TRUE(f.AlgunCambio);
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Cascada, ImpuestoGuardadoQueYaNoCorrespondeSeRecalculaAlAbrir)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("110"), QStringLiteral("1000"));
    grabaCasilla(kRuc, QStringLiteral("113"), QStringLiteral("500"));
    grabaCasilla(kRuc, QStringLiteral("802"), QStringLiteral("1"));   // agrarian regime: 15 %
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.boxText(110), QStringLiteral("1,000"));
        EXPECT_EQ(f.boxText(113), QStringLiteral("150"));
        EXPECT_EQ(core::gsTasaRenta, QStringLiteral("15"));
        EXPECT_EQ(f.boxText(504), QStringLiteral("150"));
        EXPECT_EQ(f.boxText(139), QStringLiteral("150"));
        EXPECT_TRUE(f.AlgunCambio);
    });
}

// A query that cannot run is reported under "Error"; the box stays as it was and the form goes on.
TEST_F(Cascada, ConsultaFallidaSeMuestraYLaCasillaQueda)
{
    Frm869 &f = frm();
    pon({{317, "123"}});
    sql(QStringLiteral("DROP TABLE F971MOV_IME"));
    f.setBoxText(300, QStringLiteral("10"));
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(caja(317), QStringLiteral("123"));
    EXPECT_EQ(caja(330), QStringLiteral("133"));
    f.setBoxText(331, QStringLiteral("5"));
    EXPECT_EQ(caja(358), QStringLiteral("5"));
}

// Closing the income-tax debt empties its nine lines, and the debt formulas do not refill them.
TEST_F(Cascada, DeudaCerradaQuedaVacia)
{
    Frm869 &f = frm();
    pon({{504, "1,000"}});
    f.setBoxText(127, QStringLiteral("(300)"));
    for (const auto &[n, t] : {std::pair{141, "(100)"}, {145, "50"}, {144, "20"}, {137, "5"}, {180, "10"}})
        f.setBoxText(n, QString::fromUtf8(t));
    ASSERT_EQ(caja(139), QStringLiteral("700"));
    ASSERT_EQ(caja(146), QStringLiteral("630"));

    f.HabilitaDeuda(false);
    QApplication::processEvents();
    for (int n : {137, 138, 139, 505, 141, 144, 145, 146, 180})
        EXPECT_EQ(caja(n), QString()) << "box " << n;
    EXPECT_FALSE(f.boxEnabled(144));
    EXPECT_FALSE(f.boxEnabled(180));
}
