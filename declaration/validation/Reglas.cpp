/*
 * Interprets the order tables with one loop, recorre, which skips closed gates to their Fin, runs
 * lookups into the Evaluacion and evaluates catalogue rules. ValidaDeclaracion runs the listing
 * table into Mens.txt and then hands the RUC it looked up to ReglasFormato; DeclaracionCompleta
 * runs the other table without a writer. Failures are recorded in the globals giHayErrores and
 * gsMensaje, which the two box-pair helpers also set.
 */
#include "declaration/validation/Reglas.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/validation/Puntero.h"
#include "declaration/validation/ReglasFormato.h"
#include "platform/files/Files.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QTabWidget>

namespace declaracion {

namespace {

// The index of the Fin that closes the gate at `si`.
size_t finDe(const std::vector<Paso> &orden, size_t si)
{
    // The gate at si itself raises the depth to 1; each nested Si adds one and each Fin removes
    // one. For Si G1, Si Balance, Fin, Fin, the inner Fin brings 2 to 1 and the outer one returns.
    int profundidad = 0;
    for (size_t i = si; i < orden.size(); ++i) {
        if (orden[i].tipo == Paso::Si)
            ++profundidad;
        else if (orden[i].tipo == Paso::Fin && --profundidad == 0)
            return i;
    }
    // No matching Fin: the size is returned, which ends the caller's loop.
    return orden.size();
}

// A failure of the run itself, shown as a failed statement is.
void muestraError(const std::exception &e)
{
    const core::ErrorEjecucion error = core::ErrorDe(e);
    // The code's number and description on two lines, separated by a line feed.
    ui::MsgBox(QStringLiteral("Error Número : ") + QString::number(error.numero) + QChar(10) + error.descripcion,
               ui::vbCritical, QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

void noSeEscribe(const QString &archivo)
{
    ui::MsgBox(QStringLiteral("No se puede escribir el archivo ") + archivo + QLatin1Char('.'), ui::vbCritical,
               Frm869::caption());
}

} // namespace

bool Reglas::ValidaDeclaracion()
{
    Frm869 &f = m_frm;
    // Reset and the path set before opening, so a failed open still leaves giHayErrores at 0 and
    // gsArchivoRep naming the file.
    core::giHayErrores = 0;
    core::gsArchivoRep = core::gsRutaSistema + QStringLiteral("Mens.txt");
    files::TextWriter lista(core::gsArchivoRep);
    if (!lista.isOpen()) {
        noSeEscribe(core::gsArchivoRep);
        return false;
    }

    // Only a new declaration (iAccion 0) needs a declarant picked in CmbRuc, judged on the trimmed
    // first 11 characters.
    if (f.iAccion == 0 && core::Trim(vb::Left(f.CmbRuc->currentText(), 11)).isEmpty()) {
        // Switches to the first page without the tab entry, so the identification gate does not
        // run again.
        seleccionaPagina(f.SSTab1, 0);
        ui::MsgBox(QStringLiteral("Debe seleccionar un Contribuyente."), ui::vbCritical, Frm869::caption());
        f.CmbRuc->setFocus(Qt::OtherFocusReason);
        PunteroNormal();
        lista.close();
        return false;
    }

    Evaluacion ev(f, *this, true);
    try {
        // The result is ignored: with a list recorre never stops early and always returns true.
        recorre(OrdenListado(), ev, &lista);
    } catch (const std::exception &e) {
        lista.close();
        muestraError(e);
        return false;
    }
    // A failed close counts as a failure to write the list.
    if (!lista.close()) {
        noSeEscribe(core::gsArchivoRep);
        return false;
    }

    // Consistency failures do not make this false; only the format checks, which receive ev.ruc
    // from the table's first lookup.
    return ReglasFormato(f, *this, ev.ruc).aplica();
}

bool Reglas::DeclaracionCompleta()
{
    Evaluacion ev(m_frm, *this, false);
    // No list, so the first failing rule returns false and nothing is written or shown.
    return recorre(OrdenCompleto(), ev, nullptr);
}

bool Reglas::recorre(const std::vector<Paso> &orden, Evaluacion &ev, files::TextWriter *lista)
{
    // Whether a rule of the current "else" chain has failed.
    bool cadenaFallida = false;
    // The flag is set only by evaluated rules; Si, Fin and Busca leave it, so a chain can span a
    // lookup, and a skipped Sino keeps it true for the next Sino.
    for (size_t i = 0; i < orden.size(); ++i) {
        const Paso &paso = orden[i];
        switch (paso.tipo) {
        case Paso::Si:
            if (!puerta(paso.puerta(), ev))
                i = finDe(orden, i);
            break;
        case Paso::Fin:
            break;
        case Paso::Busca:
            busca(paso.consulta(), ev);
            break;
        case Paso::Sino:
            if (cadenaFallida)
                break;
            [[fallthrough]];
        case Paso::Regla: {
            const Regla &r = regla(paso.regla());
            // The rule receives itself as well as the evaluation.
            const std::optional<QString> mensaje = r.falla(ev, r);
            cadenaFallida = mensaje.has_value();
            if (!mensaje)
                break;
            // The silent run stops before any global is touched.
            if (!lista)
                return false;
            // gsMensaje ends up holding the last failure of the run.
            core::gsMensaje = *mensaje;
            lista->writeLine(*mensaje);
            core::giHayErrores = 1;
            break;
        }
        }
    }
    return true;
}

bool Reglas::puerta(Puerta p, const Evaluacion &ev) const
{
    switch (p) {
    case Puerta::G1:
        return ev.n.G1();
    case Puerta::ItfDeclarado:
        return ev.n.itfDeclarado();
    case Puerta::OptITFSi:
        return Notacion::elegida(m_frm.OptITF, 1);
    case Puerta::BalanceVisible:
        return Frm869::tabVisible(m_frm.SSTab3, 3);
    }
    // Reached only for a value outside the enumeration; the gate then stays closed.
    return false;
}

void Reglas::busca(Consulta c, Evaluacion &ev)
{
    switch (c) {
    case Consulta::Ruc:
        ev.ruc = ev.n.rucDeclarante();
        break;
    case Consulta::HayDatosBalance:
        ev.hayDatosBalance = m_frm.HayDatosBalance();
        break;
    case Consulta::TotalesBalance:
        // Called for its effect on the form; nothing is stored in ev.
        m_frm.TotalesBalance();
        break;
    case Consulta::CargaUIT:
        m_frm.motor().uit().CargaUIT();
        break;
    case Consulta::CargaUIT2003:
        m_frm.motor().uit().CargaUITEjercicio(QStringLiteral("2003"));
        break;
    }
}

bool Reglas::ValidaCasillasPar(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje)
{
    const Notacion n(m_frm);
    // Empty is untrimmed, so a box holding " " counts as filled and pairs with a filled twin.
    if (n.vacia(iCasillaA) == n.vacia(iCasillaB))
        return true;
    if (bMensaje)
        core::gsMensaje = QStringLiteral("Estados Financieros : Ingrese valor en las casillas ")
                          + QString::number(iCasillaA) + QStringLiteral(" y ") + QString::number(iCasillaB);
    core::giHayErrores = 1;
    return false;
}

bool Reglas::ValidaCasillasAlternas(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje, qint16 iCasillaC)
{
    const Notacion n(m_frm);
    // An empty box a passes whatever b and c hold.
    if (n.vacia(iCasillaA))
        return true;
    // c is named before b; for a 10, b 11, c 12 this gives "12 o 11)".
    const QString cb = QString::number(iCasillaC) + QStringLiteral(" o ") + QString::number(iCasillaB) + QLatin1Char(')');
    QString mensaje;
    // Both b and c filled gives the "only one" message; neither filled gives the "enter values"
    // message naming a.
    if (n.llena(iCasillaB)) {
        if (n.vacia(iCasillaC))
            return true;
        mensaje = QStringLiteral("Solo debe Ingresar valor en una de las dos casillas (") + cb;
    } else {
        if (n.llena(iCasillaC))
            return true;
        mensaje = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las casillas ")
                  + QString::number(iCasillaA) + QStringLiteral(" y (") + cb;
    }
    // giHayErrores is set even when no message is requested.
    if (bMensaje)
        core::gsMensaje = mensaje;
    core::giHayErrores = 1;
    return false;
}

} // namespace declaracion
