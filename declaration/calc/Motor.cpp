/*
 * Maps each changed box to the row of a static recalculation table that covers it, then runs that
 * row's actions. These are Formulas calls, pair checks on the form, and the named actions below
 * that open, close, hide, clear or check fields. A row's write to another box runs that box's row
 * nested inside it. TxtValor_Change therefore keeps a depth count and stores the first exception
 * in m_fallo, skipping further rows until the outermost call shows it or, while retenFallos(true)
 * holds, relanzaFallo rethrows it.
 */
#include "declaration/calc/Motor.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FactorActualizacion.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/Supera500UIT.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace declaracion {

namespace {

// The other box of an exclusive pair.
int pareja(int n)
{
    // Each pair is listed in both directions, e.g. 352 gives 353 and 353 gives 352; any other box
    // gives 0.
    switch (n) {
    case 211: return 212;
    case 212: return 211;
    case 352: return 353;
    case 353: return 352;
    case 354: return 355;
    case 355: return 354;
    case 452: return 453;
    case 453: return 452;
    case 454: return 455;
    case 455: return 454;
    case 481: return 483;
    case 483: return 481;
    default: return 0;
    }
}

// A row of the table: its boxes (ranges, inclusive) and its actions.
struct Fila {
    // Inclusive ranges: {126, 129} covers 126, 127, 128 and 129, and a single box is written {n,
    // n}.
    std::vector<std::pair<int, int>> casillas;
    // Receives the box number that changed, so one action can serve several boxes and branch on
    // it, as the 126 to 129 row does for 128.
    void (*acciones)(Motor &, Frm869 &, int);
};

// The exclusive pairs of the balance sheet: the pair check first (a box it clears runs its own
// row inside it), then the totals.
void parHistorico(Motor &m, Frm869 &f, int n)
{
    f.pTemCasillas(n, pareja(n));
    m.formulas().Calcular356();
    m.formulas().Calcular358();
}

void parAjustado(Motor &m, Frm869 &f, int n)
{
    f.pTemCasillas(n, pareja(n));
    m.formulas().Calcular456();
    m.formulas().Calcular458();
}

void eventosPendientes()
{
    // No typed key runs inside a cascade.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Motor::Motor(Frm869 &frm) : m_frm(frm), m_formulas(frm) {}

void Motor::TxtValor_Change(int Index)
{
    Frm869 &f = m_frm;
    // Taken before the increment, so only the call that entered at depth 0 may report a failure
    // and no message appears midway through a cascade.
    const bool exterior = m_profundidad == 0;
    // A failure stops the rest of its cascade: no further row runs until the outermost change
    // has reported it (or, while loading, the load has ended with it).
    if (!m_fallo) {
        // The count stays above 0 while the row runs, so every change its writes trigger sees
        // itself as nested.
        ++m_profundidad;
        try {
            fila(Index);
        } catch (...) {
            // Caught at every level: an exception must not cross the text box's signal.
            m_fallo = std::current_exception();
        }
        // Reached after a catch too, since the exception is kept rather than rethrown, so the
        // count returns to its value on entry.
        --m_profundidad;
    }
    // Outside loading, any change marks the form modified, whether the row ran, failed or was
    // skipped.
    if (!f.bCargando)
        f.AlgunCambio = true;
    // With retention on, the failure stays for relanzaFallo; otherwise it is cleared before being
    // shown, so the next change starts with none held.
    if (exterior && m_fallo && !m_retener) {
        const std::exception_ptr fallo = std::exchange(m_fallo, nullptr);
        MuestraFallo(fallo);
    }
}

void Motor::retenFallos(bool retener)
{
    m_retener = retener;
    // Turning retention off drops a failure still held, so it is neither shown nor rethrown.
    if (!retener)
        m_fallo = nullptr;
}

// Clears the held failure before rethrowing it, so it is raised once; with none held, nothing
// happens.
void Motor::relanzaFallo()
{
    if (m_fallo)
        std::rethrow_exception(std::exchange(m_fallo, nullptr));
}

void Motor::fila(int Index)
{
    // emplace keeps the first row that lists a box, so a box placed in two rows would run only the
    // earlier one.
    static const std::vector<Fila> tabla = {
        {{{100, 101}, {103, 103}, {105, 105}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular106y107();
             m.m_formulas.Calcular103105(QStringLiteral("103"));
             m.m_formulas.Calcular103105(QStringLiteral("105"));
         }},
        {{{106, 108}, {150, 150}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular110y111();
             m.m_formulas.Calcular108(QStringLiteral("108"));
             // Boxes 150 and 107 are in this row: inversionAmazonia reads 150 and marcoArrastre
             // reads 107.
             m.inversionAmazonia();
             m.marcoArrastre();
         }},
        {{{110, 110}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular113(); }},
        {{{113, 113}, {123, 123}, {125, 125}, {134, 134}, {136, 136}},
         [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular504(); }},
        {{{126, 129}, {139, 141}, {144, 145}, {504, 504}},
         [](Motor &m, Frm869 &, int n) {
             m.m_formulas.Calcular505_138y139();
             // Only a change to 128 runs Calcular128_131 here; 126, 127, 129 and the other boxes
             // of the row skip it.
             if (n == 128)
                 m.m_formulas.Calcular128_131(128);
             m.HabilitaSaldos();
             m.m_formulas.Calcular146();
         }},
        {{{137, 137}}, [](Motor &m, Frm869 &, int) { m.HabilitaSaldos(true); }},
        {{{155, 155}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular157();
             m.m_formulas.Calcular158();
         }},
        {{{156, 156}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular157(); }},
        {{{157, 158}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular159(); }},
        {{{159, 159}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular160(); }},
        {{{160, 160}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular161(); }},
        {{{161, 161}, {163, 164}, {565, 565}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular165(); }},
        {{{180, 181}}, [](Motor &m, Frm869 &, int) { m.controlPago(); }},
        {{{208, 208}, {231, 232}}, [](Motor &m, Frm869 &, int n) { m.verificaRuc(n); }},
        {{{211, 211}}, [](Motor &, Frm869 &f, int) { f.pTemCasillas(211, 212); }},
        {{{212, 212}}, [](Motor &, Frm869 &f, int) { f.pTemCasillas(212, 211); }},
        {{{226, 226}}, [](Motor &m, Frm869 &, int) { m.verificaRucRepresentante(); }},
        {{{250, 254}}, [](Motor &m, Frm869 &, int n) { m.longitudesDocumento(n); }},
        {{{265, 269}}, [](Motor &m, Frm869 &, int n) { m.limitesPorcentaje(n); }},
        {{{300, 308}, {310, 311}, {313, 317}, {325, 329}},
         [](Motor &m, Frm869 &, int n) {
             m.m_formulas.Calcular330();
             m.m_formulas.Calcular317417(QStringLiteral("317"));
             m.m_formulas.Calcular328428(QStringLiteral("328"));
             // muestra303 writes box 303 itself, which runs this row again, nested, when the text
             // changes.
             if (n == 303)
                 m.muestra303();
         }},
        {{{331, 333}, {335, 341}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular342();
             m.m_formulas.Calcular356();
             m.m_formulas.Calcular358();
         }},
        {{{344, 350}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular356();
             m.m_formulas.Calcular358();
         }},
        {{{352, 352}}, parHistorico},
        {{{353, 353}}, parHistorico},
        {{{354, 354}}, parHistorico},
        {{{355, 355}}, parHistorico},
        {{{400, 408}, {410, 411}, {413, 417}, {425, 429}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular430();
             m.m_formulas.Calcular317417(QStringLiteral("417"));
             m.m_formulas.Calcular328428(QStringLiteral("428"));
         }},
        {{{431, 433}, {435, 441}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular442();
             m.m_formulas.Calcular456();
             m.m_formulas.Calcular458();
         }},
        {{{444, 450}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular456();
             m.m_formulas.Calcular458();
         }},
        {{{452, 452}}, parAjustado},
        {{{453, 453}}, parAjustado},
        {{{454, 454}}, parAjustado},
        {{{455, 455}}, parAjustado},
        {{{461, 462}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular463(); }},
        {{{463, 464}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular466y467();
             m.pestanaBalance();
         }},
        {{{466, 469}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular470y471(); }},
        {{{470, 472}, {476, 478}, {480, 480}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular484y485(); }},
        {{{473, 473}, {475, 475}},
         [](Motor &m, Frm869 &, int) {
             m.m_formulas.Calcular484y485();
             m.pestanaBalance();
         }},
        {{{481, 481}},
         [](Motor &m, Frm869 &f, int) {
             f.pTemCasillas(481, 483);
             m.m_formulas.Calcular484y485();
             m.actualizaPagosCuenta();
         }},
        {{{483, 483}},
         [](Motor &m, Frm869 &f, int) {
             f.pTemCasillas(483, 481);
             m.m_formulas.Calcular484y485();
             m.actualizaPagosCuenta();
         }},
        {{{484, 486}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular487y489(); }},
        {{{487, 487}, {489, 490}}, [](Motor &m, Frm869 &, int) { m.m_formulas.Calcular492y493(); }},
    };
    // Each number of each range points to its row, e.g. {300, 308} adds nine entries, 300 through
    // 308, all for one row.
    static const std::unordered_map<int, const Fila *> porCasilla = [] {
        std::unordered_map<int, const Fila *> mapa;
        for (const Fila &fila : tabla)
            for (const auto &[desde, hasta] : fila.casillas)
                for (int n = desde; n <= hasta; ++n)
                    mapa.emplace(n, &fila);
        return mapa;
    }();

    // A box that no row lists, such as 109, runs nothing.
    const auto it = porCasilla.find(Index);
    if (it != porCasilla.end())
        it->second->acciones(*this, m_frm, Index);
}

// ---- Named actions ----------------------------------------------------------------------------

void Motor::HabilitaSaldos(bool solo137)
{
    Frm869 &f = m_frm;
    // A positive number in 139 closes 137 and, unless only 137 is asked for, opens 141 and 145;
    // 138 is not read then.
    if (NumeroInicial(f.boxText(139)) > 0) {
        f.closeBox(137);
        if (solo137)
            return;
        f.openBox(141);
        f.openBox(145);
        return;
    }
    // The test is on the texts: "0.00" or a blank box counts as not "0", so 137 opens.
    if (f.boxText(138) == QLatin1String("0") && f.boxText(139) == QLatin1String("0"))
        f.closeBox(137);
    else
        f.openBox(137);
    if (solo137)
        return;
    // Without a positive 139, boxes 141 and 145 are disabled and closed; their text is cleared
    // only outside loading, so a loaded value is kept.
    for (int n : {141, 145}) {
        f.setBoxEnabled(n, false);
        if (!f.bCargando)
            f.setBoxText(n, QString());
        f.closeBox(n);
    }
}

void Motor::inversionAmazonia()
{
    Frm869 &f = m_frm;
    static const int casillas[] = {230, 231, 232, 234, 235};
    // Any nonzero amount in 150, negative included, opens the five boxes; zero clears all five
    // first, then closes them.
    if (std::fabs(ImporteCasilla(f.boxText(150))) > 0) {
        for (int n : casillas)
            f.openBox(n);
        return;
    }
    // Each clear of a non-empty box runs its change handling; for 231 and 232, verificaRuc then
    // returns at once, since the empty text is not 11 characters long.
    for (int n : casillas)
        f.setBoxText(n, QString());
    for (int n : casillas)
        f.closeBox(n);
}

void Motor::marcoArrastre()
{
    Frm869 &f = m_frm;
    const QString c884 = f.TxtCasilla884->text();
    bool visible = false;
    // Any text in 884 other than empty or "0" keeps the frame hidden; otherwise it shows only when
    // 107 holds a nonzero amount.
    if (c884.isEmpty() || c884 == QLatin1String("0"))
        visible = !core::Trim(f.boxText(107)).isEmpty() && std::fabs(ImporteCasilla(f.boxText(107))) > 0;
    eventosPendientes();
    f.FrameArrastre2004->setHidden(!visible);
    eventosPendientes();
}

void Motor::controlPago()
{
    Frm869 &f = m_frm;
    const QString saldo = SaldoDeudaTrib(f);
    // Type E is set only for a non-blank balance of value zero; the amount is then set from a
    // second SaldoDeudaTrib call.
    if (!saldo.isEmpty() && ImporteCasilla(saldo) == 0)
        f.setTipoPago(QStringLiteral("E"));
    f.setImporte(SaldoDeudaTrib(f));
}

void Motor::critico(const QString &texto)
{
    ui::MsgBox(texto, ui::vbOKOnly + ui::vbCritical, Frm869::caption());
}

void Motor::verificaRuc(int n)
{
    Frm869 &f = m_frm;
    // Skipped while loading and for any text not exactly 11 characters long, counted before
    // trimming, so partial input raises nothing.
    if (f.bCargando)
        return;
    const QString texto = f.boxText(n);
    if (texto.size() != 11)
        return;
    if (!core::goUtil->ValidaRuc(core::Trim(texto))) {
        critico(QStringLiteral("El RUC no es Válido."));
        Frm869::setTabCurrent(f.SSTab1, 5);
        f.focusBox(n);
    }
    // Runs even after the first message and reads the box again, so a text failing both checks
    // shows two messages.
    if (core::Trim(f.boxText(n)) == core::Trim(f.sRuc)) {
        critico(QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente."));
        Frm869::setTabCurrent(f.SSTab1, 5);
        f.focusBox(n);
    }
}

void Motor::verificaRucRepresentante()
{
    Frm869 &f = m_frm;
    if (f.bCargando)
        return;
    const QString texto = f.boxText(226);
    // Checked only when cboTipDocRepLegal's text starts with "06" and box 226 holds exactly 11
    // characters.
    if (vb::Left(f.cboTipDocRepLegal->currentText(), 2) != QLatin1String("06") || texto.size() != 11)
        return;
    if (!core::goUtil->ValidaRuc(core::Trim(texto))) {
        critico(QStringLiteral("El RUC no es válido."));
        Frm869::setTabCurrent(f.SSTab1, 5);
        Frm869::setTabCurrent(f.SSTab4, 0);
        f.focusBox(226);
    }
}

void Motor::longitudesDocumento(int n)
{
    // A typing limit only: a text already there, loaded or typed, is never cut.
    Frm869 &f = m_frm;
    // A change to any of boxes 250 to 254 resets all five limits from CmbTipDoc(0) to (4); each
    // limit is the number in two characters of the entry's text from position 68.
    for (int k = 0; k < 5; ++k)
        f.setBoxMaxLength(250 + k, int(vb::Val(vb::Mid(f.CmbTipDoc(k)->currentText(), 68, 2))));
    // A limit of 0, e.g. from an entry shorter than 68 characters, falls back to 8 for the changed
    // box only.
    if (f.boxMaxLength(n) == 0)
        f.setBoxMaxLength(n, 8);
}

void Motor::limitesPorcentaje(int n)
{
    Frm869 &f = m_frm;
    // Both messages appear only outside loading, and the sum check runs even after a single box
    // has warned.
    if (NumeroInicial(f.boxText(n)) > 100 && !f.bCargando)
        critico(QStringLiteral("El Porcentaje no puede ser mayor a 100%."));
    double suma = 0;
    for (int k = 265; k <= 269; ++k)
        suma += NumeroInicial(f.boxText(k));
    bool mayor;
    try {
        // CInt rounds the sum first, so 100.4 gives 100 and no message, while 40, 30, 20, 15 and 0
        // give 105 and the message.
        mayor = vb::CInt(suma) > 100;
    } catch (const vb::RuntimeError &) {
        mayor = true; // beyond the 16-bit range
    }
    if (mayor && !f.bCargando)
        critico(QStringLiteral("La suma de porcentajes no puede ser mayor a 100%."));
}

void Motor::muestra303()
{
    Frm869 &f = m_frm;
    QString texto = ImporteMostrado(f.boxText(303));
    if (texto.isEmpty())
        texto = QStringLiteral("0");
    // A text that is not a number reads as 0 and shows "(0)".
    f.setBoxText(303, TextoDeduccion(ImporteAgrupado(texto)));
}

bool Motor::Supera500UIT()
{
    Frm869 &f = m_frm;
    m_uit.CargaUIT();
    return balance::Supera500UIT(vb::Val(m_uit.sUIT), ImporteCasilla(f.boxText(463)), ImporteCasilla(f.boxText(473)),
                                 ImporteCasilla(f.boxText(475)));
}

void Motor::pestanaBalance()
{
    Frm869 &f = m_frm;
    // Tab 3 of SSTab3 shows only when OptActEco has option 1 selected and the threshold is passed;
    // && skips the UIT lookup otherwise.
    Frm869::setTabVisible(f.SSTab3, 3, f.OptActEco->seleccionado(1) && Supera500UIT());
}

void Motor::actualizaPagosCuenta()
{
    Frm869 &f = m_frm;
    // HabilitaSaldos runs only when AplicaActualizacion accepts 481 and 483; Calcular128_131(128)
    // runs either way.
    if (AplicaActualizacion(f.boxText(481), f.boxText(483)))
        HabilitaSaldos();
    m_formulas.Calcular128_131(128);
}

} // namespace declaracion
