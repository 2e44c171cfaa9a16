// The rule catalogue, third part: the debt, the complementary information and the ITF.

#include "declaration/validation/CatalogoReglas.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <cmath>

namespace declaracion {

namespace {

using R = std::optional<QString>;

// Section headings placed before the fixed messages, so each listed line names the part of the
// form it comes from.
const QString kDeuda = QStringLiteral("Determinación de la Deuda : ");
const QString kComplementaria = QStringLiteral("Información Complementaria : ");
const QString kInversion = QStringLiteral("Información Complementaria-Inversión en la Amazonía : ");

// The accountant is named: a college zone other than "26", a RUC, or both registration numbers.
bool hayContador(const Evaluacion &ev)
{
    // Box 209 counts only when its trimmed text is not "26", box 208 counts alone, and 211 and 212
    // count only together. Example: 209 = "26", 208 blank, 211 filled and 212 blank gives false,
    // so neither IC7 nor IC8 fires.
    return (!ev.n.enBlanco(209) && core::Trim(ev.n.texto(209)) != QLatin1String("26")) || !ev.n.enBlanco(208)
           || (!ev.n.enBlanco(211) && !ev.n.enBlanco(212));
}

// The most vehicle rows the declarant may list, by last year's net income against the UIT of
// 2003 (as the lookup before this rule left it). Computed in double, as the rule is stated.
quint8 limiteVehiculos(const Evaluacion &ev)
{
    // Each bound includes its limit. Example: with a UIT of 3200, income up to 10,240,000 gives 1
    // row and 10,240,001 gives 2. If the UIT text reads as 0, every bound is 0, so any positive
    // income gives 5.
    const double uit = vb::Val(ev.frm.motor().uit().sUITEjercicio);
    const double ingresos = ev.n.importe(876);
    if (ingresos <= 3200 * uit)
        return 1;
    if (ingresos <= 16100 * uit)
        return 2;
    if (ingresos <= 24200 * uit)
        return 3;
    if (ingresos <= 32300 * uit)
        return 4;
    return 5;
}

// True only when the trimmed two-character code of all five partner combos is empty; one chosen
// type is enough to give false.
bool sinSocios(const Evaluacion &ev)
{
    for (int k = 0; k < 5; ++k)
        if (!core::Trim(Notacion::codigo(ev.frm.cboTipoSocio(k), 2)).isEmpty())
            return false;
    return true;
}

} // namespace

// Each pon writes tabla[int(id)], so the order of the calls here does not decide the run order.
// The lambdas capture nothing, which lets them convert to the Predicado function pointer; for that
// reason the message reaches them through r.mensaje and not through a capture.
void ReglasDeuda(Regla *t)
{
    // ---- Debt ---------------------------------------------------------------------------------------
    pon(t, IdRegla::DD1, "DD1", [](Evaluacion &ev, const Regla &r) -> R {
        // A blank payment type also fails, as does anything other than "C" or "E".
        const QString tipo = ev.frm.tipoPago();
        return si(tipo != QLatin1String("C") && tipo != QLatin1String("E"), r);
    }, kDeuda + QStringLiteral("Indique la forma de pago."));
    // DD2 and DD2_Vacia share this text and differ only in reading box 180 with enBlanco or with
    // vacia.
    const QString dd2 = kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)");
    pon(t, IdRegla::DD2, "DD2", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.enBlanco(180), r); }, dd2);
    // Grabar's reading: a box holding only spaces passes.
    pon(t, IdRegla::DD2_Vacia, "DD2 empty", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.vacia(180), r); },
        dd2);
    // While box 181 is disabled it is never required, even when blank.
    pon(t, IdRegla::DD3, "DD3", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::habilitado(ev.frm.box(181)) && ev.n.enBlanco(181), r);
    }, kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 181)"));

    // ---- Complementary information, first block -----------------------------------------------------
    pon(t, IdRegla::IC1, "IC1", [](Evaluacion &ev, const Regla &r) -> R {
        // IC1 and IC2_231 are two halves of one rule: RUC 231 and amount 234 must be both blank or
        // both filled. IC1 fires on an amount with no RUC, and IC2_231 fires on a RUC with no
        // amount.
        return si(ev.n.enBlanco(231) && !ev.n.enBlanco(234), r);
    }, kInversion + QStringLiteral("Ingrese el número de RUC de Principales Beneficiarios (casilla 231)"));
    const QString ic2 = kInversion + QStringLiteral("Ingrese el Monto Invertido");
    pon(t, IdRegla::IC2_231, "IC2 231", [](Evaluacion &ev, const Regla &r) -> R {
        return si(!ev.n.enBlanco(231) && ev.n.enBlanco(234), r);
    }, ic2);
    // The same pair for 232 and 235, split between IC2_232 here and IC3 below.
    pon(t, IdRegla::IC2_232, "IC2 232", [](Evaluacion &ev, const Regla &r) -> R {
        return si(!ev.n.enBlanco(232) && ev.n.enBlanco(235), r);
    }, ic2);
    pon(t, IdRegla::IC3, "IC3", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.enBlanco(232) && !ev.n.enBlanco(235), r);
    }, kInversion + QStringLiteral("Ingrese el número de RUC (casilla 232)"));
    pon(t, IdRegla::IC4, "IC4", [](Evaluacion &ev, const Regla &r) -> R {
        // One missing box of 225 or 226 is enough to fail.
        return si(ev.n.enBlanco(225) || ev.n.enBlanco(226), r);
    }, kComplementaria + QStringLiteral("Ingrese los datos del Representante Legal"));
    pon(t, IdRegla::IC5, "IC5", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptIngAnual, 1) && ev.n.enBlanco(215), r);
    }, kComplementaria + QStringLiteral("Ingrese total ingresos anuales (casilla 215)"));
    pon(t, IdRegla::IC6, "IC6", [](Evaluacion &ev, const Regla &r) -> R {
        // Any nonzero balance in 138, positive or negative, requires the option in 137.
        return si(std::fabs(ev.n.importe(138)) > 0 && ev.n.enBlanco(137), r);
    }, kDeuda + QStringLiteral("Tiene saldo a favor, indique la opción en la casilla 137"));
    pon(t, IdRegla::IC7, "IC7", [](Evaluacion &ev, const Regla &r) -> R {
        // hayContador can hold through 208, or through 211 with 212, while 209 is still blank;
        // that case is the one this rule lists.
        return si(hayContador(ev) && ev.n.enBlanco(209), r);
    }, kComplementaria + QStringLiteral("Debe ingresar el código de la zona de colegiatura del contador"));
    pon(t, IdRegla::IC8, "IC8", [](Evaluacion &ev, const Regla &r) -> R {
        // hayContador's third clause already needs both 211 and 212, so this rule fires only when
        // the accountant is named through 209 or 208.
        return si(hayContador(ev) && ev.n.enBlanco(211) && ev.n.enBlanco(212), r);
    }, kComplementaria + QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador"));
    pon(t, IdRegla::IC9, "IC9", [](Evaluacion &ev, const Regla &r) -> R {
        // Reads both boxes with llena and vacia, not enBlanco, so the two readings must be kept
        // apart.
        return si(ev.n.llena(478) && ev.n.vacia(477), r);
    }, QStringLiteral("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 "
                      "debe ingresar también la casilla 477."));

    // ---- Complementary information, second block: vehicles and partners -----------------------------
    pon(t, IdRegla::IC10, "IC10", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.enBlanco(876), r); },
        kComplementaria
            + QStringLiteral("Debe ingresar los Ingresos Netos Anuales del ejercicio anterior (Identificación de "
                             "Vehículos)."));
    // The message carries the computed limit, so the rule composes it and has no fixed text.
    // Example: a limit of 2 with 3 rows lists "...como máximo el detalle de 2 vehículos...". The
    // row count is read once and cached in Evaluacion.
    pon(t, IdRegla::IC11, "IC11", [](Evaluacion &ev, const Regla &) -> R {
        const quint8 limite = limiteVehiculos(ev);
        if (ev.filasVehiculos() <= limite)
            return std::nullopt;
        return kComplementaria + QStringLiteral("Debe ingresar como máximo el detalle de ") + QString::number(limite)
               + QStringLiteral(" vehículos A2,A3 y A4 asignados a actividades de dirección, representación y "
                                "administración ");
    });
    pon(t, IdRegla::IC12, "IC12", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.enBlanco(877), r); },
        kComplementaria
            + QStringLiteral("Debe ingresar el total de vehículos asignados a actividades de dirección, representación y "
                             "administración."));
    pon(t, IdRegla::IC13, "IC13", [](Evaluacion &ev, const Regla &r) -> R {
        // An exact comparison in double: 877 = 2 with 3 rows fails, and a fractional 877 can never
        // match a row count.
        return si(ev.n.numero(877) != double(ev.filasVehiculos()), r);
    }, kComplementaria
           + QStringLiteral("El total de vehículos asignados a actividades de dirección, representación y administración "
                            "debe ser igual al total de registros ingresados."));
    pon(t, IdRegla::IC14, "IC14", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.filasVehiculos() == 0 && ev.n.numero(877) > 0, r);
    }, kComplementaria + QStringLiteral("Debe ingresar detalle de vehículos."));
    pon(t, IdRegla::IC15, "IC15", [](Evaluacion &ev, const Regla &r) -> R {
        // Exempt only with option 1 of OptTipoCont and both the legal basis and the order number
        // typed. The rule needs a RUC starting with "20", no partner type and no exemption.
        const bool exonerado = Notacion::elegida(ev.frm.OptTipoCont, 1) && !Notacion::enBlanco(ev.frm.TxtBaseLegal->text())
                               && !Notacion::enBlanco(ev.frm.TxtNumOrdenF3847->text());
        return si(sinSocios(ev) && ev.ruc.startsWith(QLatin1String("20")) && !exonerado, r);
    }, kComplementaria
           + QStringLiteral("Debe consignar información de los principales socios, asociados, participacionistas y otros."));
    pon(t, IdRegla::IC16, "IC16", [](Evaluacion &ev, const Regla &r) -> R {
        // The sum is rounded to four decimals, half away from zero, before the test. Example:
        // 33.3333 + 33.3333 + 33.3334 = 100 passes, while a sum of 100.0001 fails.
        double suma = 0;
        for (int n = 265; n <= 269; ++n)
            suma += ev.n.numero(n);
        return si(vb::RoundHalfAway(suma, 4) > 100, r);
    }, kComplementaria
           + QStringLiteral("El Porcentaje de participación sobre el capital debe ser maximo 100% en información de los "
                            "principales socios, asociados, participacionistas y otros."));

    // ---- ITF ----------------------------------------------------------------------------------------
    pon(t, IdRegla::IT1, "IT1", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.enBlanco(155), r); },
        QStringLiteral("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155)."));
    // IT1 and IT2 only ask that their boxes be typed; how the two amounts relate is left to IT3.
    pon(t, IdRegla::IT2, "IT2", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.enBlanco(156), r); },
        QStringLiteral("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en "
                       "efectivo o Medios de Pago (Cas 156)."));
    pon(t, IdRegla::IT3, "IT3", [](Evaluacion &ev, const Regla &r) -> R {
        // The test compares magnitudes, so 156 = -500 against 155 = 400 fails because 500 > 400.
        return si(std::fabs(ev.n.importe(156)) > std::fabs(ev.n.importe(155)), r);
    }, QStringLiteral("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155."));
}

} // namespace declaracion
