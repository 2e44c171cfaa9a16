// The box values loaded before the sheets.
#include "reports/files/EstadoReporte.h"
#include "tests/reports/pages/HojasInstalacion.h"

using namespace reportes;

namespace {

// The named values by their boxes.
const std::pair<int, QString EstadoReporte::*> kNombrados[] = {
    {28, &EstadoReporte::gsTelefono},     {5, &EstadoReporte::gsNOrdenR},       {802, &EstadoReporte::gsCasilla802},
    {803, &EstadoReporte::gsCasilla803},  {804, &EstadoReporte::gsCasilla804},  {807, &EstadoReporte::gsCasilla807},
    {809, &EstadoReporte::gsCasilla809},  {810, &EstadoReporte::gsCasilla810},  {811, &EstadoReporte::gsCasilla811},
    {814, &EstadoReporte::gsCasilla814},  {815, &EstadoReporte::gsCasilla815},  {821, &EstadoReporte::gsCasilla821},
    {860, &EstadoReporte::gsCasilla860},  {878, &EstadoReporte::gsCasilla878},
};

// Each partner's name field, keyed by the first of its two boxes; the tests expect it built from
// box n's value followed by box n + 1's.
const std::pair<int, QString EstadoReporte::*> kSocios[] = {
    {510, &EstadoReporte::gsCasilla510}, {512, &EstadoReporte::gsCasilla512}, {514, &EstadoReporte::gsCasilla514},
    {516, &EstadoReporte::gsCasilla516}, {518, &EstadoReporte::gsCasilla518},
};

QString casilla(int n)
{
    // Pads the box number to three digits, as the stored keys are written: 5 gives "005", 28 gives
    // "028", 802 stays "802".
    return QString::number(n).rightJustified(3, u'0');
}

} // namespace

class ValoresCasilla : public HojasInstalacion {};

TEST_F(ValoresCasilla, UnaSegundaDeclaracionNoHeredaNadaDeLaPrimera)
{
    // The first: every named box, both boxes of every partner's name, a cheque.
    std::map<QString, QString> primera;
    // Each value carries its own box number, so a field that picks up another box's value fails.
    for (const auto &[n, _] : kNombrados)
        primera[casilla(n)] = QStringLiteral("v%1").arg(n);
    // Boxes 510 to 519 are the two halves of each of the five partners' names.
    for (int n = 510; n <= 519; ++n)
        primera[casilla(n)] = QStringLiteral("N%1").arg(n);
    primera[QStringLiteral("300")] = QStringLiteral("-12");
    // 899 is the highest box the array keeps.
    primera[QStringLiteral("899")] = QStringLiteral("last");
    graba(primera);
    // A bank code and cheque number so that fCargaPago succeeds for this first declaration.
    ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD='02', NROCHEQUE='77'"));
    pConsulta();
    EstadoReporte &e = Estado();
    for (const auto &[n, valor] : kNombrados)
        EXPECT_EQ(e.*valor, QStringLiteral("v%1").arg(n)) << n;
    for (const auto &[n, nombre] : kSocios)
        EXPECT_EQ(e.*nombre, QStringLiteral("N%1N%2").arg(n).arg(n + 1)) << n; // box n, then n + 1
    EXPECT_EQ(e.gaValCasilla[300], QStringLiteral("-12"));
    EXPECT_EQ(e.gaValCasilla[899], QStringLiteral("last"));
    EXPECT_EQ(e.gaValCasilla[511], QStringLiteral("N511"));
    ASSERT_TRUE(fCargaPago());

    // The second declarant has one amount and the second half of one name.
    const QString otro = QStringLiteral("20100066603");
    // The second declaration is stored under another RUC, and gsRuc is switched so pConsulta reads
    // it into the same state object.
    graba({{QStringLiteral("301"), QStringLiteral("5")}, {QStringLiteral("513"), QStringLiteral("QUISPE")}}, otro);
    core::gsRuc = otro;
    pConsulta();
    for (const auto &[n, valor] : kNombrados)
        EXPECT_EQ(e.*valor, QString()) << n;
    for (const auto &[n, nombre] : kSocios)
        EXPECT_EQ(e.*nombre, n == 512 ? QStringLiteral(" QUISPE") : QStringLiteral(" ")) << n;
    // Every box from 1 to 899 is checked so that no value left from the first declaration goes
    // unnoticed.
    for (int n = 1; n <= 899; ++n) {
        const QString esperado = n == 301 ? QStringLiteral("5") : n == 513 ? QStringLiteral("QUISPE") : QString();
        ASSERT_EQ(e.gaValCasilla[n], esperado) << n;
    }
    // The cheque fields are cleared too, so the payment no longer loads.
    EXPECT_EQ(e.gsCodBanco, QString());
    EXPECT_EQ(e.gsNroCheque, QString());
    EXPECT_FALSE(fCargaPago());
}

TEST_F(ValoresCasilla, FilasSinCasillaDelArregloSeDejan)
{
    // 900 and above, and what reads as no box (0, negative, no number, a
    // fraction that rounds to 0), are
    // left out; the rows around them are read.
    graba({{QStringLiteral("001"), QStringLiteral("uno")},
           {QStringLiteral("000"), QStringLiteral("cero")},
           {QStringLiteral("-5"), QStringLiteral("negativa")},
           {QStringLiteral("abc"), QStringLiteral("letras")},
           {QStringLiteral(".4"), QStringLiteral("redondea a cero")},
           {QStringLiteral("899"), QStringLiteral("ultima")},
           {QStringLiteral("900"), QStringLiteral("fuera")},
           {QStringLiteral("999"), QStringLiteral("fuera")}});
    // Malformed keys must be skipped without an exception.
    ASSERT_NO_THROW(pConsulta());
    const EstadoReporte &e = Estado();
    // The loop starts at 0 because the "000" and ".4" rows must not land in box 0.
    for (int n = 0; n <= 899; ++n) {
        const QString esperado = n == 1 ? QStringLiteral("uno") : n == 899 ? QStringLiteral("ultima") : QString();
        ASSERT_EQ(e.gaValCasilla[n], esperado) << n;
    }
}

TEST_F(ValoresCasilla, EnviadaLeeSuEnvioYSuNumeroDeOrden)
{
    graba({{QStringLiteral("300"), QStringLiteral("1")}});
    const host::Envio envio = host::EnviaDeclaracion(*database(), kRuc);
    // The working rows are changed to 2 after sending, so reading 1 shows the values come from the
    // sent copy.
    ejecuta(QStringLiteral("UPDATE DET SET I_VALOR='2'"));
    core::gbHistorico = true;
    core::gsCorrel = envio.correl;
    struct Caso {
        const char *norden; // SQL
        QString leido;
    };
    // A NULL order number must read as an empty string, a set one as its digits.
    for (const Caso &c : {Caso{"NULL", QString()}, Caso{"1000001", QStringLiteral("1000001")}}) {
        SCOPED_TRACE(c.norden);
        ejecuta(QStringLiteral("UPDATE HCAB SET NORDEN=%1").arg(QLatin1String(c.norden)));
        pConsulta();
        EXPECT_EQ(Estado().gsNroOrden, c.leido);
        EXPECT_EQ(Estado().gaValCasilla[300], QStringLiteral("1"));
    }
    // Key values with an apostrophe find nothing and break no query.
    core::gsCorrel = QStringLiteral("0'1");
    core::gsRuc = QStringLiteral("O'HARA");
    ASSERT_NO_THROW(pConsulta());
    EXPECT_EQ(Estado().gaValCasilla[300], QString());
    EXPECT_EQ(Estado().gsNroOrden, QString());
}
