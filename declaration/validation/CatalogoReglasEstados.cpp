// The rule catalogue, second part: the financial statements and the rule on box 113.

#include "declaration/validation/CatalogoReglas.h"

#include "core/data/Globales.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/Frm869.h"
#include "declaration/validation/Reglas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

#include <cmath>
#include <initializer_list>

namespace declaracion {

namespace {

using R = std::optional<QString>;
using Cajas = std::initializer_list<int>;

// Profit and loss as typed (the computed boxes are not part of it).
constexpr Cajas kGanancias = {461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 481, 483, 486, 490};
// Adjusted assets, liabilities and equity.
constexpr Cajas kActivo = {400, 401, 402, 403, 404, 405, 406, 407, 408, 410, 411,
                           413, 414, 415, 416, 417, 425, 426, 427, 428, 429};
// EF3_Pasivo and EF3_Patrimonio test each of these groups on its own and share one message, so one
// run can list that message twice.
constexpr Cajas kPasivo = {431, 432, 433, 435, 436, 437, 438, 439, 440, 441};
constexpr Cajas kPatrimonio = {444, 445, 446, 447, 448, 449, 450, 452, 453, 454, 455};

// Historical box and adjusted twin, in the order the rules run (note 325, 327, 328, 326, 329).
constexpr std::pair<qint16, qint16> kPares[] = {
    {300, 400}, {301, 401}, {302, 402}, {303, 403}, {304, 404}, {305, 405}, {306, 406}, {307, 407},
    {308, 408}, {310, 410}, {311, 411}, {313, 413}, {314, 414}, {315, 415}, {316, 416}, {317, 417},
    {325, 425}, {327, 427}, {328, 428}, {326, 426}, {329, 429}, {331, 431}, {332, 432}, {333, 433},
    {335, 435}, {336, 436}, {337, 437}, {338, 438}, {339, 439}, {340, 440}, {341, 441}, {344, 444},
    {345, 445}, {346, 446}, {347, 447}, {348, 448}, {349, 449}, {350, 450}};
// A box, and its two alternatives b and c.
constexpr qint16 kTernas[][3] = {{352, 452, 453}, {353, 453, 452}, {354, 454, 455}, {355, 455, 454},
                                 {452, 352, 353}, {453, 353, 352}, {454, 354, 355}, {455, 355, 354}};

// Box 348 or 448 holds something other than "0" under a special regime.
bool sobraCasilla(const Evaluacion &ev, int n)
{
    // Applies only when G2 holds. A box whose text is exactly "0" passes, and any other filled
    // text fails.
    return ev.n.G2() && ev.n.llena(n) && ev.n.texto(n) != QLatin1String("0");
}

// The detail rows of 301, 303, 304, 335 and 337 must each be above 3 UIT (type 99 gathers the
// small ones and is left out). The visit stops at the first row that is not.
bool detalleBajo3UIT(const Evaluacion &ev)
{
    // The query is left in the global core::gsSQL, replacing whatever was there. The RUC, period
    // and form are escaped before they are joined into it.
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971CASEF ") + QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D='")
                  + db::sqlEscape(ev.ruc) + QStringLiteral("'") + QStringLiteral(" AND PERIODO='")
                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'")
                  + QStringLiteral(" AND (casilla='301' or casilla='303' or casilla='304' or casilla='335' or "
                                   "casilla='337')")
                  + QStringLiteral(" AND tipo_doc <> 99");
    // Uses sUIT, not the sUITEjercicio that the vehicle limit reads.
    const double tresUit = 3 * vb::Val(ev.frm.motor().uit().sUIT);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    bool falla = false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const db::Variant saldo = rs->field(QStringLiteral("saldo"));
        // Rows with a null balance are skipped. A balance equal to 3 UIT fails, because it must be
        // strictly above: with a UIT of 3200, "9600" fails and "9600.01" passes.
        if (!saldo.isNull() && !(vb::Val(saldo.toString()) > tresUit)) {
            falla = true;
            break;
        }
    }
    // break only leaves the loop, so the recordset is closed whether or not a low row was found.
    rs->Close();
    return falla;
}

// ValidaCasillasPar leaves its message in core::gsMensaje when asked to compose one. In the silent
// run the failure comes back as an empty QString, which still counts as a failure because the
// optional holds a value.
R par(Evaluacion &ev, const Regla &r)
{
    if (ev.reglas.ValidaCasillasPar(r.a, r.b, ev.conMensaje))
        return std::nullopt;
    return ev.conMensaje ? core::gsMensaje : QString();
}

// Works like par, with r.c passed as the second alternative.
R terna(Evaluacion &ev, const Regla &r)
{
    if (ev.reglas.ValidaCasillasAlternas(r.a, r.b, ev.conMensaje, r.c))
        return std::nullopt;
    return ev.conMensaje ? core::gsMensaje : QString();
}

const QString kPasivoPatrimonio = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : ");

} // namespace

void ReglasEstados(Regla *t)
{
    // Fails when 354 or 355 is typed while every typed box of profit and loss is blank.
    pon(t, IdRegla::EF1, "EF1", [](Evaluacion &ev, const Regla &r) -> R {
        return si((!ev.n.enBlanco(354) || !ev.n.enBlanco(355)) && ev.n.todasEnBlanco(kGanancias), r);
    }, kPasivoPatrimonio
           + QStringLiteral("Si existe la casilla 354 ó 355 debe existir información en el Estado de Ganancias y Perdidas"));
    // EF2 reads the assets with todasVacias and EF3 reads its groups with todasEnBlanco; the two
    // readings differ just as DD2 and DD2_Vacia do.
    pon(t, IdRegla::EF2, "EF2", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.todasVacias(kActivo), r); },
        QStringLiteral("Estados Financieros-Activo : Ingrese información en el Activo"));
    const QString ef3 = kPasivoPatrimonio + QStringLiteral("Ingrese información en el Pasivo y/o Patrimonio");
    pon(t, IdRegla::EF3_Pasivo, "EF3 L", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasEnBlanco(kPasivo), r);
    }, ef3);
    pon(t, IdRegla::EF3_Patrimonio, "EF3 E", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasEnBlanco(kPatrimonio), r);
    }, ef3);
    pon(t, IdRegla::EF4, "EF4", [](Evaluacion &ev, const Regla &r) -> R {
        // EF4 and EF5 compare the totals exactly: the historical pair 330 and 358 here, the
        // adjusted pair 430 and 458 below.
        return si(ev.n.importe(330) != ev.n.importe(358), r);
    }, kPasivoPatrimonio + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Histórico)"));
    pon(t, IdRegla::EF5, "EF5", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.importe(430) != ev.n.importe(458), r);
    }, kPasivoPatrimonio + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Ajustado)"));
    pon(t, IdRegla::EF6, "EF6", [](Evaluacion &ev, const Regla &r) -> R {
        // Applies only when 150 is typed, and compares magnitudes: 150 = -800 against 230 = 500
        // fails.
        return si(!ev.n.enBlanco(150) && std::fabs(ev.n.importe(150)) > std::fabs(ev.n.importe(230)), r);
    }, QStringLiteral("La casilla 230 ubicada en Información Complementaria no puede ser menor a la casilla 150 ubicada "
                      "en Impuesto a la Renta"));
    pon(t, IdRegla::EF7, "EF7", [](Evaluacion &ev, const Regla &r) -> R { return si(sobraCasilla(ev, 348), r); },
        kPasivoPatrimonio + QStringLiteral("No debe existir información en la Casilla 348"));
    pon(t, IdRegla::EF8, "EF8", [](Evaluacion &ev, const Regla &r) -> R { return si(sobraCasilla(ev, 448), r); },
        kPasivoPatrimonio + QStringLiteral("No debe existir información en la Casilla 448"));
    pon(t, IdRegla::EF9, "EF9", [](Evaluacion &ev, const Regla &r) -> R { return si(detalleBajo3UIT(ev), r); },
        QStringLiteral("Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que "
                       "debe ser mayor a 3 UIT."));

    // The pair rules EF10 to EF47 stand one after another in IdRegla, so each id is EF10 plus its
    // index. The static_assert holds the 38 names to the 38 pairs, which keeps the last id at
    // EF47.
    static const char *const kNombresPares[] = {
        "EF10", "EF11", "EF12", "EF13", "EF14", "EF15", "EF16", "EF17", "EF18", "EF19", "EF20", "EF21", "EF22",
        "EF23", "EF24", "EF25", "EF26", "EF27", "EF28", "EF29", "EF30", "EF31", "EF32", "EF33", "EF34", "EF35",
        "EF36", "EF37", "EF38", "EF39", "EF40", "EF41", "EF42", "EF43", "EF44", "EF45", "EF46", "EF47"};
    static_assert(std::size(kNombresPares) == std::size(kPares));
    for (size_t i = 0; i < std::size(kPares); ++i) {
        const IdRegla id = IdRegla(int(IdRegla::EF10) + int(i));
        t[int(id)] = Regla{id, kNombresPares[i], par, {}, kPares[i].first, kPares[i].second};
    }
    // The eight triples take EF48 to EF55 by the same offset; the loop bound comes from kTernas,
    // and the names list holds eight entries.
    static const char *const kNombresTernas[] = {"EF48", "EF49", "EF50", "EF51", "EF52", "EF53", "EF54", "EF55"};
    for (size_t i = 0; i < std::size(kTernas); ++i) {
        const IdRegla id = IdRegla(int(IdRegla::EF48) + int(i));
        t[int(id)] = Regla{id, kNombresTernas[i], terna, {}, kTernas[i][0], kTernas[i][1], kTernas[i][2]};
    }

    // The same blank test as the second half of EF1, here without the 354/355 gate.
    pon(t, IdRegla::EF56, "EF56", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasEnBlanco(kGanancias), r);
    }, QStringLiteral("Debe ingresar algun valor en Estado de Ganancias y Pérdidas"));
    pon(t, IdRegla::IR2, "IR2", [](Evaluacion &ev, const Regla &r) -> R {
        // A locked box 113 is never required, even when it is blank.
        return si(ev.n.enBlanco(113) && !ev.frm.boxLocked(113), r);
    }, QStringLiteral("Impuesto a la Renta : Debe ingresar valor en la casilla 113"));
}

} // namespace declaracion
