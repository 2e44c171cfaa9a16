/*
 * Builds an ordered list of checks that block a save, and runs them in order until the first one
 * fails. Each check records when it applies (a new declaration, always, or when Notacion's G1
 * holds), a predicate, a message, the tabs to select and a focus action. The predicates are
 * closures over the form, so they read its state at the moment the loop calls them. pasan runs
 * every applicable check; pasanDeclarante runs only those flagged declarante.
 */
#include "declaration/store/ChequeosGrabar.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/TextoCasilla.h"
#include "declaration/validation/Fechas.h"
#include "declaration/validation/Notacion.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace declaracion {

namespace {

// Nueva applies only when iAccion is 0, RentaDeclarada only when Notacion(f).G1() is true, and
// Todas always.
enum class Cuando { Nueva, Todas, RentaDeclarada };

// A page of -1 leaves that tab widget as it is; an empty enfoca leaves the focus where it is.
struct Chequeo {
    Cuando cuando;
    std::function<bool()> falla;
    QString mensaje;
    int pagina1 = -1;                // SSTab1's tab, -1 none
    int pagina4 = -1;                // then SSTab4's
    std::function<void()> enfoca;    // empty: the focus stays
    // Only the ITF question for a new declaration and the existing-declaration check set this
    // flag.
    bool declarante = false;         // repeated by Validar for a new declaration
};

const QString kRucInvalido = QStringLiteral("El RUC no es Válido.");
const QString kRucPropio = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
const QString kDni = QStringLiteral("El DNI o LE debe ser de 8 dígitos.");
const QString kFecha = QStringLiteral("La Fecha no es Válida.");

} // namespace

bool ChequeosGrabar::pasan()
{
    return recorre(false);
}

bool ChequeosGrabar::pasanDeclarante()
{
    return recorre(true);
}

bool ChequeosGrabar::recorre(bool soloDeclarante)
{
    Frm869 &f = m_frm;
    const QString ruc = core::Trim(m_ruc);
    const auto texto = [&f](int n) { return f.boxText(n); };
    const auto recortada = [&f](int n) { return core::Trim(f.boxText(n)); };
    const auto enBlanco = [&](int n) { return recortada(n).isEmpty(); };
    // A blank box never fails. Otherwise it fails when goUtil rejects the trimmed text or
    // ValidaNumDoc rejects the untrimmed text as type "06".
    const auto rucInvalido = [&](int n) {
        return !enBlanco(n)
               && (!core::goUtil->ValidaRuc(recortada(n)) || !core::ValidaNumDoc(QStringLiteral("06"), texto(n)));
    };
    // Compares the trimmed box with the trimmed RUC of the save.
    const auto propio = [&](int n) { return recortada(n) == ruc; };
    // The document type is the first two characters of the combo text, such as "06" for a RUC or
    // "01" for a DNI.
    const auto tipo = [](const QComboBox *lista) { return vb::Left(lista->currentText(), 2); };
    // These closures reference this method's locals by reference. That is sound only because every
    // check is called inside this method, before it returns.
    const auto caja = [&f](int n) { return [&f, n] { f.focusBox(n); }; };
    const auto campo = [](QWidget *w) { return [w] { w->setFocus(Qt::OtherFocusReason); }; };
    // A date box whose text equals this empty mask counts as not entered, so it passes the date
    // checks.
    const QString vacia = ui::MaskedDateBox::emptyText();

    std::vector<Chequeo> chequeos = {
        {Cuando::Nueva, [&] { return core::Trim(vb::Left(f.CmbRuc->currentText(), 11)).isEmpty(); },
         QStringLiteral("Debe seleccionar un Contribuyente."), 0, -1, campo(f.CmbRuc)},
        {Cuando::Nueva, [&] { return !f.OptITF->respondida(); },
         QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero "
                        "en efectivo o Medios de Pago."),
         0, -1, nullptr, true},
        {Cuando::Nueva, [&] { return f.sDeclNueva == QLatin1String("N"); },
         QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar declaración o elija "
                        "otro contribuyente."),
         0, -1, campo(f.CmbRuc), true},
        {Cuando::Todas,
         [&] {
             // A blank agrarian date passes; a filled one must be a calendar day and satisfy
             // ValidaPeriodo.
             const QString fecha = Frm869::dateText(f.MkePeriodo);
             return fecha != vacia && (!FechaValida(fecha) || !f.ValidaPeriodo());
         },
         kFecha, 0, -1, campo(f.MkePeriodo)},
    };

    // Partner columns: the number box takes the focus only on the page that shows it.
    for (int k = 0; k < 5; ++k) {
        // Partner k uses box 250 + k with type combo CmbTipDoc(k): k = 0 gives box 250, k = 4
        // gives box 254.
        const int numero = 250 + k;
        const auto siSeVe = [&f, numero] {
            // The focus moves only while the partner scrollbar is at 1; on any other page the
            // message is shown and the focus stays.
            if (f.HScrollSocios->value() == 1)
                f.focusBox(numero);
        };
        const QComboBox *lista = f.CmbTipDoc(k);
        chequeos.push_back({Cuando::RentaDeclarada,
                            [=] { return tipo(lista) == QLatin1String("06") && rucInvalido(numero); }, kRucInvalido,
                            -1, -1, siSeVe});
        chequeos.push_back({Cuando::RentaDeclarada, [=] { return tipo(lista) == QLatin1String("06") && propio(numero); },
                            kRucPropio, -1, -1, siSeVe});
        // The untrimmed length: blanks typed around the number do not make it eight digits.
        chequeos.push_back({Cuando::RentaDeclarada,
                            [=] { return tipo(lista) == QLatin1String("01") && texto(numero).size() != 8; }, kDni, -1,
                            -1, siSeVe});
    }

    // Every check added here selects SSTab1 tab 5 and SSTab4 tab 0, then focuses box n.
    const auto amazonia = [&](std::function<bool()> falla, const QString &mensaje, int n) {
        chequeos.push_back({Cuando::RentaDeclarada, std::move(falla), mensaje, 5, 0, caja(n)});
    };
    amazonia([=] { return rucInvalido(231); }, kRucInvalido, 231);
    amazonia([=] { return propio(231); }, kRucPropio, 231);
    amazonia([=] { return rucInvalido(232); }, kRucInvalido, 232);
    amazonia([=] { return propio(232); }, kRucPropio, 232);
    // Two blank boxes pass; only equal non-blank RUCs fail.
    amazonia([=] { return !enBlanco(231) && recortada(231) == recortada(232); },
             QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos."), 231);
    // For example, 234 = 100, 235 = 50 and 230 = 120 give 150 > 120, so the check fails.
    amazonia([=] { return ImporteCasilla(texto(234)) + ImporteCasilla(texto(235)) > ImporteCasilla(texto(230)); },
             QStringLiteral("La casilla 230 no puede ser menor que la suma de las casillas 234 y 235."), 230);
    amazonia([=] { return rucInvalido(208); }, kRucInvalido, 208);
    amazonia([=] { return propio(208); }, kRucPropio, 208);

    const QComboBox *representante = f.cboTipDocRepLegal;
    amazonia([=] { return tipo(representante) == QLatin1String("06") && rucInvalido(226); }, kRucInvalido, 226);
    amazonia([=] { return tipo(representante) == QLatin1String("06") && propio(226); }, kRucPropio, 226);
    // The legal representative's DNI focuses box 226 only when that box is enabled.
    chequeos.push_back({Cuando::RentaDeclarada,
                        [=] { return tipo(representante) == QLatin1String("01") && texto(226).size() != 8; }, kDni, 5,
                        0, [&f] {
                            if (Frm869::enabledFlag(f.box(226)))
                                f.focusBox(226);
                        }});

    // A partner's date typed in part, or not a calendar day, would be stored as it stands.
    for (int i = 1; i <= 10; ++i) {
        // Uses date boxes 1 to 10 of MaskEdBox; index 0 is not checked here.
        ui::MaskedDateBox *fecha = f.MaskEdBox.at(i);
        chequeos.push_back({Cuando::RentaDeclarada,
                            [=] {
                                const QString t = Frm869::dateText(fecha);
                                return t != vacia && !FechaValida(t);
                            },
                            kFecha, 5, 5, campo(fecha)});
    }

    // For a new declaration, the earlier Nueva check on the same question fires first, with its
    // own message.
    chequeos.push_back({Cuando::Todas, [&] { return !f.OptITF->respondida(); },
                        QStringLiteral("Debe indicar si tiene saldo por regularizar del ITF"), 0, -1, nullptr});
    // Choosing the second rectification option requires at least one of the two concept check
    // boxes.
    chequeos.push_back({Cuando::Todas,
                        [&] { return f.OptRectifica->seleccionado(1) && !f.ChkRenta->isChecked() && !f.ChkITF->isChecked(); },
                        QStringLiteral("Ingrese el concepto que rectifica"), 0, -1, nullptr});

    // Both conditions are computed once, before any predicate runs.
    const bool nueva = f.iAccion == 0;
    const bool renta = Notacion(f).G1();
    for (const Chequeo &c : chequeos) {
        if (soloDeclarante && !c.declarante)
            continue;
        if ((c.cuando == Cuando::Nueva && !nueva) || (c.cuando == Cuando::RentaDeclarada && !renta))
            continue;
        // Predicates run only for the checks that apply, so the list order is the order in which
        // messages can appear.
        if (!c.falla())
            continue;
        if (c.pagina1 >= 0)
            Frm869::setTabCurrent(f.SSTab1, c.pagina1);
        if (c.pagina4 >= 0)
            Frm869::setTabCurrent(f.SSTab4, c.pagina4);
        // Tabs are switched before the message, and the focus moves after it is closed.
        ui::MsgBox(c.mensaje, ui::vbCritical, Frm869::caption());
        if (c.enfoca)
            c.enfoca();
        return false;
    }
    // Also true when no check applies.
    return true;
}

} // namespace declaracion
