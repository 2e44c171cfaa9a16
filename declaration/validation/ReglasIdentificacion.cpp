// The identification checks that gate the other tabs, and the checks of the date boxes.

#include "declaration/validation/Reglas.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/validation/Fechas.h"
#include "declaration/validation/Puntero.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace declaracion {

namespace {

// One entry of a check list: falla returns true when the check fails, mensaje is shown in a
// critical box, and pestana and foco say where the user is left.
struct Chequeo {
    std::function<bool()> falla;
    const char *mensaje;
    int pestana;        // of SSTab2; -1 leaves it
    QWidget *foco;      // nullptr leaves the focus
};

// A blank box fails, and so does any text whose length is not exactly 8, so "1234567" fails and
// "12345678" passes.
bool ordenIncorrecto(const CajaTexto *orden)
{
    return Notacion::enBlanco(orden->text()) || orden->text().size() != 8;
}

} // namespace

// The QSignalBlocker restores the widget's signals when it goes out of scope at return, so later
// tab changes made by the user emit them again.
void Reglas::seleccionaPagina(QTabWidget *pestanas, int pagina)
{
    // Selected from code: the tab entry and its identification gate do not run for it.
    const QSignalBlocker sinEntrada(pestanas);
    Frm869::setTabCurrent(pestanas, pagina);
}

// Runs the identification checks in list order and reports only the first that fails. It returns
// true when every check passes, or as soon as the Amazon page is hidden or its answers end the
// check early.
bool Reglas::ValidaContForm1()
{
    Frm869 &f = m_frm;
    const Notacion n(f);
    const auto sinResp = Notacion::sinRespuesta;
    const auto elegida = Notacion::elegida;
    const auto habilitado = Notacion::habilitado;

    // On a failure, page 0 of SSTab1 is selected before any SSTab2 page, so the inner page is
    // shown inside its outer page. Then the message shows, the focus moves and the pointer is
    // reset. The first failure ends the loop, so later checks are never evaluated.
    const auto recorre = [&](const std::vector<Chequeo> &lista) {
        for (const Chequeo &c : lista) {
            if (!c.falla())
                continue;
            seleccionaPagina(f.SSTab1, 0);
            if (c.pestana >= 0)
                seleccionaPagina(f.SSTab2, c.pestana);
            ui::MsgBox(QString::fromUtf8(c.mensaje), ui::vbCritical, Frm869::caption());
            if (c.foco)
                c.foco->setFocus(Qt::OtherFocusReason);
            PunteroNormal();
            return false;
        }
        return true;
    };

    // The telephone check fails for 1 to 5 characters only, so an empty box passes and "42155"
    // fails.
    const bool generales = recorre({
        {[&] { return f.iAccion == 0 && Notacion::enBlanco(vb::Left(f.CmbRuc->currentText(), 11)); },
         "Debe seleccionar un Contribuyente.", -1, f.CmbRuc},
        {[&] { return sinResp(f.OptITF); },
         "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
         "Medios de Pago.",
         -1, nullptr},
        {[&] { return f.TxtTelefono->text().size() >= 1 && f.TxtTelefono->text().size() <= 5; },
         "Ingrese su número de teléfono o un número de referencia.", -1, f.TxtTelefono},
        {[&] { return f.sDeclNueva == QLatin1String("N") && f.iAccion == 0; },
         "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
         "contribuyente.",
         -1, f.CmbRuc},
        {[&] { return sinResp(f.OptAgraria) && habilitado(f.OptAgraria->boton(0)); },
         "Indique si esta acogido o no a la ley de prom. agraria.", -1, f.CmdCancelar},
        {[&] { return n.fechaAgrariaIncorrecta(); }, "Registre la fecha correctamente.", 1, f.MkePeriodo},
        {[&] { return sinResp(f.OptRectifica); }, "Indique si la presente declaración rectifica o sustituye a otra.", -1,
         f.CmdCancelar},
        {[&] { return sinResp(f.OptTipoCont) && habilitado(f.OptTipoCont->boton(1)); },
         "Indique si esta exonerado totalmente del impuesto a la renta.", 1, f.CmdCancelar},
        {[&] { return elegida(f.OptTipoCont, 1) && Notacion::enBlanco(f.TxtBaseLegal->text()); },
         "Ingrese la base legal.", 1, f.TxtBaseLegal},
        {[&] {
             // The exoneration's order number is checked only when its box is enabled and option 1
             // of OptTipoCont is chosen.
             return habilitado(f.TxtNumOrdenF3847) && elegida(f.OptTipoCont, 1) && ordenIncorrecto(f.TxtNumOrdenF3847);
         },
         "Ingrese correctamente el número de orden del formulario con el que comunicó la exoneración.", 1,
         f.TxtNumOrdenF3847},
        {[&] { return sinResp(f.OptDomiciliado); }, "Indique la condición de domicilio.", 1, f.CmdCancelar},
        {[&] { return sinResp(f.OptConvEstab) && habilitado(f.OptConvEstab->boton(0)); },
         "Indique si tiene o no convenio de estabilidad.", -1, f.CmdCancelar},
        {[&] { return elegida(f.OptConvEstab, 1) && ordenIncorrecto(f.TxtNumOrdenF3859); },
         "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.", -1,
         f.TxtNumOrdenF3859},
    });
    if (!generales)
        return false;

    // The Amazon page, when it is shown.
    if (!Frm869::tabVisible(f.SSTab2, 2))
        return true;
    // Each Amazon question must be answered only while its frame is enabled.
    if (!recorre({{[&] { return habilitado(f.Frame19) && sinResp(f.OptLeyAmazonia); },
                   "Señale si tiene acogimiento a la ley de amazonía.", 2, f.CmdCancelar},
                  {[&] { return habilitado(f.Frame21) && sinResp(f.OptUbicAmazonia); },
                   "Señale si esta ubicado en la amazonía.", 2, f.CmdCancelar}}))
        return false;
    // The registry data below is needed only when either answer is option 1. Both answered 0 ends
    // here, and so does a case with no 1 at all, such as one unanswered and the other 0.
    if (elegida(f.OptLeyAmazonia, 0) && elegida(f.OptUbicAmazonia, 0))
        return true;
    if (!elegida(f.OptLeyAmazonia, 1) && !elegida(f.OptUbicAmazonia, 1))
        return true;
    // For the fiscal domicile, option 0 ends the check, option 1 goes on to the registry list, and
    // no answer goes to the single check that always fails.
    if (!elegida(f.OptDomFiscal, 1)) {
        if (elegida(f.OptDomFiscal, 0))
            return true;
        // An always-failing check reuses recorre's page selection, message and pointer reset for a
        // question that has no answer.
        return recorre({{[] { return true; },
                         "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar "
                         "donde tiene su administración y contabilidad.",
                         2, f.CmdCancelar}});
    }
    // Builds a check for one text box that fails when the box is blank. The box pointer is
    // captured by value, so each check keeps its own box.
    const auto blanco = [](const CajaTexto *c) { return [c] { return Notacion::enBlanco(c->text()); }; };
    return recorre({
        {[&] { return sinResp(f.OptZona); }, "Señale la zona a la que corresponde su domicilio.", 2, f.CmdCancelar},
        {blanco(f.TxtUbigeo), "Señale el ubigeo al que corresponde su zona.", 2, f.CmdZona1},
        {blanco(f.TxtOfReg), "Ingrese la oficina registral.", 2, f.TxtOfReg},
        {blanco(f.TxtFicha), "Ingrese el tomo o ficha.", 2, f.TxtFicha},
        {blanco(f.TxtFolio), "Ingrese el folio.", 2, f.TxtFolio},
        {blanco(f.TxtAsiento), "Ingrese el asiento.", 2, f.TxtAsiento},
        {blanco(f.TxtActFijAmazonia), "Monto de activos fijos al 31/12/2004 ubicados en la Amazonia.", 2,
         f.TxtActFijAmazonia},
    });
}

// The bounds are the first and last days of 2004, written yyyyMMdd like the text dateText gives to
// FechaEnRango.
bool Reglas::ValidaPeriodo()
{
    return FechaEnRango(Frm869::dateText(m_frm.MkePeriodo), QStringLiteral("20040101"), QStringLiteral("20041231"));
}

// The upper bound is today's date in yyyyMMdd, taken again at each call.
bool Reglas::ValidaPer(const ui::MaskedDateBox *MkePer)
{
    return FechaEnRango(Frm869::dateText(MkePer), QStringLiteral("18500101"),
                        vb::Today().toString(QStringLiteral("yyyyMMdd")));
}

} // namespace declaracion
