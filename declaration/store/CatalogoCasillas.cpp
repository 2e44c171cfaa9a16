/*
 * Sorts box numbers into groups by fixed lists and inclusive ranges, and picks how loading shows
 * each box. CatalogoCasillas tests the groups in a fixed order, so a number that belongs to
 * several groups takes the first match. The answer boxes come from a table built once, which pairs
 * each box with a form string member and an option-pair member. A number that matches no group
 * falls back to Importe only if TablaListaCasillas holds it, and otherwise to Nada.
 */
#include "declaration/store/CatalogoCasillas.h"

#include "declaration/form/Frm869.h"

#include <algorithm>
#include <initializer_list>

namespace declaracion {

namespace {

// Linear search of a short literal list.
bool en(int n, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// Both ends are inclusive: entre(324, 321, 324) is true.
bool entre(int n, int desde, int hasta)
{
    return n >= desde && n <= hasta;
}

bool esRespuesta(int n)
{
    const auto &r = CasillasRespuesta();
    return std::any_of(r.begin(), r.end(), [n](const CasillaRespuesta &c) { return c.casilla == n; });
}

} // namespace

// For example, 540 lies in 520–552 and 880 in none of the ranges, so only 540 is an annex box.
bool EsCasillaAnexo(int n)
{
    return en(n, {318, 319, 418, 419, 879}) || entre(n, 321, 324) || entre(n, 395, 397) || entre(n, 421, 424)
           || entre(n, 495, 497) || entre(n, 520, 552) || entre(n, 555, 559) || entre(n, 594, 597)
           || entre(n, 655, 659) || entre(n, 694, 697) || entre(n, 881, 888);
}

// The match is on exact text, so "15" does not match "015". The 240–254 range is added as
// QString::number texts, which are already three digits.
bool EsCasillaTexto(const QString &casilla)
{
    static const QStringList textos = [] {
        QStringList l = {QStringLiteral("015"), QStringLiteral("200"), QStringLiteral("209"), QStringLiteral("211"),
                         QStringLiteral("212"), QStringLiteral("220"), QStringLiteral("224"), QStringLiteral("225"),
                         QStringLiteral("226"), QStringLiteral("721"), QStringLiteral("812"), QStringLiteral("871")};
        for (int n = 240; n <= 254; ++n)
            l << QString::number(n);
        return l;
    }();
    return textos.contains(casilla);
}

bool EsCasillaConSigno(int n)
{
    return en(n, {330, 342, 356, 358, 430, 442, 456, 458, 505, 565});
}

// 180 and 181 give "05"; every other number, including negatives or zero, gives "01".
QString IdCasilla(int casilla)
{
    return casilla == 180 || casilla == 181 ? QStringLiteral("05") : QStringLiteral("01");
}

// Built on the first call as a function-local static; the returned reference stays valid for the
// program's life.
const std::vector<CasillaRespuesta> &CasillasRespuesta()
{
    static const std::vector<CasillaRespuesta> r = {
        {802, &Frm869::sResp802, &Frm869::OptAgraria},      {803, &Frm869::sResp803, &Frm869::OptTipoCont},
        {804, &Frm869::sResp804, &Frm869::OptConvEstab},    {805, &Frm869::sResp805, &Frm869::OptRectifica},
        {807, &Frm869::sResp807, &Frm869::OptDomiciliado},  {808, &Frm869::sResp808, &Frm869::OptIngAnual},
        {809, &Frm869::sResp809, &Frm869::OptUbicAmazonia}, {810, &Frm869::sResp810, &Frm869::OptLeyAmazonia},
        {811, &Frm869::sResp811, &Frm869::OptZona},         {821, &Frm869::sResp821, &Frm869::OptActEco},
        {860, &Frm869::sResp860, &Frm869::OptDomFiscal},    {878, &Frm869::sResp878, &Frm869::OptITF},
        {880, &Frm869::sResp880, &Frm869::OptArrastre2004},
    };
    return r;
}

// Order matters: 721 is caught by the Nada list before EsCasillaTexto could matter, annex numbers
// such as 540 stop at the first test, and 250 becomes Texto before the Fecha range 255–259 is
// tried.
Muestra CatalogoCasillas(int n)
{
    if (EsCasillaAnexo(n) || en(n, {2, 5, 12, 15, 721, 801}))
        return Muestra::Nada;
    if (EsCasillaNegativa(n) || n == 146)
        return Muestra::Deduccion;
    if (EsCasillaConSigno(n))
        return Muestra::ConSigno;
    if (en(n, {208, 231, 232}))
        return Muestra::Ruc;
    if (en(n, {209, 211, 212, 225, 226}) || entre(n, 240, 254) || entre(n, 260, 264))
        return Muestra::Texto;
    if (en(n, {28, 210, 220, 223, 224, 280, 281, 282, 283, 806, 814, 815, 817, 818}))
        return Muestra::Texto;
    if (n == 812)
        return Muestra::Ubigeo;
    if (n == 200 || entre(n, 255, 259) || entre(n, 270, 274))
        return Muestra::Fecha;
    if (entre(n, 510, 519))
        return Muestra::NombreSocio;
    if (n == 599)
        return Muestra::TipoPago;
    if (n == 871)
        return Muestra::Rectificacion;
    if (esRespuesta(n))
        return Muestra::Respuesta;
    const auto &lista = TablaListaCasillas();
    // Only boxes listed in TablaListaCasillas become Importe; any other unmatched number is
    // neither shown nor written.
    return std::find(lista.begin(), lista.end(), n) != lista.end() ? Muestra::Importe : Muestra::Nada;
}

} // namespace declaracion
