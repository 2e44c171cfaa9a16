/*
 * Runs the format checks that follow the consistency list, only when the income tax is declared.
 * Each check is a Chequeo: a predicate, its message, the pages of SSTab1 and SSTab4 to show, a
 * focus action and whether to reset the pointer. All are gathered into one vector in a fixed order
 * and then evaluated in that order; the first that fails selects its pages, shows its message,
 * moves the focus and ends the run with false. The predicates capture the form, the Notacion and
 * the declarant's RUC, so they read the form only when the final loop calls them.
 */
#include "declaration/validation/ReglasFormato.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/validation/Fechas.h"
#include "declaration/validation/Notacion.h"
#include "declaration/validation/Puntero.h"
#include "declaration/validation/Reglas.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"

#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace declaracion {

namespace {

// One format check; falla returns true when the check fails, and the page fields name the pages to
// select before the message.
struct Chequeo {
    const char *nombre;
    std::function<bool()> falla;
    QString mensaje;
    int paginaSSTab1 = -1;       // -1: no page selected
    int paginaSSTab4 = -1;
    std::function<void()> enfoca;  // empty: the focus stays
    bool punteroNormal = false;
};

// Messages shared by the partner and representative checks.
const QString kRucInvalido = QStringLiteral("El RUC no es Válido.");
const QString kRucDelContribuyente = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
const QString kDni = QStringLiteral("El DNI o LE debe ser de 8 dígitos.");

} // namespace

bool ReglasFormato::aplica()
{
    Frm869 &f = m_frm;
    const Notacion n(f);
    // Without the income tax every format check is skipped and the answer is true.
    if (!n.G1())
        return true;

    const auto recortada = [&](int caja) { return core::Trim(n.texto(caja)); };
    // A RUC typed and not valid: its length and digits for the document type "06", then its check.
    const auto rucInvalido = [&](int caja) {
        // A blank box passes; the document test gets the raw text, the RUC test the trimmed one.
        return !n.enBlanco(caja)
               && (!core::ValidaNumDoc(QStringLiteral("06"), n.texto(caja)) || !core::goUtil->ValidaRuc(recortada(caja)));
    };
    const auto delContribuyente = [&](int caja) { return recortada(caja) == m_ruc; };
    // Builds a focus action for one box number, to be run only when its check fails.
    const auto caja = [&](int numero) { return [&f, numero] { f.focusBox(numero); }; };
    // Copied into the date lambdas below, which test against the untouched mask's text.
    const auto vacia = ui::MaskedDateBox::emptyText();

    // Amazonia reinvestment and the accountant first, each shown on page 5 of SSTab1 and page 0 of
    // SSTab4.
    std::vector<Chequeo> chequeos = {
        {"FA1", [&] { return rucInvalido(231); },
         QStringLiteral("El RUC del principal beneficiario de la reinversión en la Amazonía no es Válido."), 5, 0, caja(231)},
        {"FA2", [&] { return delContribuyente(231); },
         QStringLiteral("El RUC del principal beneficiario de la reinversión en la Amazonía no puede ser igual al RUC del "
                        "Contribuyente."),
         5, 0, caja(231)},
        {"FA3", [&] { return rucInvalido(232); },
         QStringLiteral("El del principal beneficiario de la reinversión en la Amazonía RUC no es Válido."), 5, 0, caja(232)},
        {"FA4", [&] { return delContribuyente(232); },
         QStringLiteral("El del principal beneficiario de la reinversión en la Amazonía RUC no puede ser igual al RUC del "
                        "Contribuyente."),
         5, 0, caja(232)},
        {"FA5", [&] { return !n.enBlanco(231) && recortada(231) == recortada(232); },
         QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos."), 5, 0, caja(231), true},
        {"FA6", [&] { return n.importe(234) + n.importe(235) > n.importe(230); },
         QStringLiteral("La casilla 230 (Inversión en la Amazonía)  no puede ser menor que la suma de las casillas 234 y "
                        "235."),
         5, 0, caja(230)},
        {"FA7", [&] { return rucInvalido(208); }, QStringLiteral("El RUC del Contador no es Válido."), 5, 0, caja(208)},
        {"FA8", [&] { return delContribuyente(208); },
         QStringLiteral("El RUC del Contador no puede ser igual al RUC del Contribuyente."), 5, 0, caja(208)},
    };

    // The partners' documents: the number box takes the focus only while its column is on screen.
    for (int k = 0; k < 5; ++k) {
        // Each column adds FS1, FS2 and FS3 in turn, so column 0's three checks all precede column
        // 1's.
        const int numero = 250 + k;
        const auto tipo = [&f, k] { return Notacion::codigo(f.CmbTipDoc(k), 2); };
        const auto siSeVe = [&f, numero] {
            // The box is focused only while the scroll value is 1; otherwise the message appears
            // and the focus stays.
            if (f.HScrollSocios->value() == 1)
                f.focusBox(numero);
        };
        chequeos.push_back({"FS1", [=] { return tipo() == QLatin1String("06") && rucInvalido(numero); }, kRucInvalido,
                            -1, -1, siSeVe});
        // For column 0 this check has no focus action.
        chequeos.push_back({"FS2", [=] { return tipo() == QLatin1String("06") && delContribuyente(numero); },
                            kRucDelContribuyente, -1, -1, k > 0 ? std::function<void()>(siSeVe) : nullptr});
        // Length only: any text of exactly 8 characters passes this check.
        chequeos.push_back(
            {"FS3", [=] { return tipo() == QLatin1String("01") && n.texto(numero).size() != 8; }, kDni, -1, -1, siSeVe});
    }

    // The legal representative.
    const auto tipoRepresentante = [&f] { return Notacion::codigo(f.cboTipDocRepLegal, 2); };
    // Checked only while the representative's document type is "06"; "01" is held to the DNI
    // length.
    chequeos.push_back({"FR1", [=] { return tipoRepresentante() == QLatin1String("06") && rucInvalido(226); },
                        kRucInvalido, 5, 0, caja(226)});
    chequeos.push_back({"FR2", [=] { return tipoRepresentante() == QLatin1String("06") && delContribuyente(226); },
                        kRucDelContribuyente, 5, 0, caja(226)});
    chequeos.push_back({"FR3", [=] { return tipoRepresentante() == QLatin1String("01") && n.texto(226).size() != 8; },
                        kDni, 5, 0, [&f] {
                            // A disabled box is not focused, though the message is still shown.
                            if (Notacion::habilitado(f.box(226)))
                                f.focusBox(226);
                        }});

    // The agrarian filing date.
    const auto periodo = [&f, vacia] { return Frm869::dateText(f.MkePeriodo) != vacia; };
    const auto enfocaPeriodo = [&f] { f.MkePeriodo->setFocus(Qt::OtherFocusReason); };
    // FD1 and FD2 share this message and focus action, and both select page 0 of SSTab1 only.
    const QString fechaMal = QStringLiteral("La fecha no es Válida.");
    chequeos.push_back({"FD1",
                        [&, periodo] {
                            // With option 1 chosen, a typed date must be a valid date and pass
                            // ValidaPeriodo; an untouched date is left to the consistency rules.
                            return Notacion::elegida(f.OptAgraria, 1) && periodo()
                                   && (!FechaValida(Frm869::dateText(f.MkePeriodo)) || !m_reglas.ValidaPeriodo());
                        },
                        fechaMal, 0, -1, enfocaPeriodo});
    chequeos.push_back({"FD2",
                        [&, periodo] { return Notacion::elegida(f.OptAgraria, 0) && periodo() && !m_reglas.ValidaPeriodo(); },
                        fechaMal, 0, -1, enfocaPeriodo});

    // The partners' dates: the column is brought on screen for the focus (birth dates show at 1
    // and 2, joining dates at 3 and 4).
    for (int i = 1; i <= 10; ++i) {
        // Boxes 1 to 5 hold the birth dates and 6 to 10 the joining dates of columns 0 to 4.
        ui::MaskedDateBox *d = f.MaskEdBox.at(i);
        chequeos.push_back({"FP",
                            [&, d, vacia] {
                                const QString t = Frm869::dateText(d);
                                // An untouched date passes; a typed one must pass both ValidaPer
                                // and FechaValida.
                                return t != vacia && (!m_reglas.ValidaPer(d) || !FechaValida(t));
                            },
                            QStringLiteral("La Fecha no es Válida."), -1, -1, [&f, d, i] {
                                const int valor = f.HScrollSocios->value();
                                // For i = 7 (a joining date) with the scroll at 2 the box is not
                                // on screen, so the scroll moves to 3 before the focus.
                                const bool seVe = i <= 5 ? valor <= 2 : valor >= 3;
                                if (!seVe)
                                    f.HScrollSocios->setValue(i <= 5 ? 1 : 3);
                                d->setFocus(Qt::OtherFocusReason);
                            }});
    }

    // Completeness is checked per column only after every date has passed its format check.
    for (int k = 0; k < 5; ++k)
        chequeos.push_back({"FK", [&, k] { return n.socioIncompleto(k); },
                            QStringLiteral("Debe consignar toda la información de los principales socios, asociados, "
                                           "participacionistas y otros."),
                            -1, -1, [&f, k] { f.cboTipoSocio(k)->setFocus(Qt::OtherFocusReason); }});

    for (int k = 0; k < 5; ++k)
        chequeos.push_back({"FJ",
                            [&f, k] {
                                const QString nacimiento = ClaveFecha(Frm869::dateText(f.MaskEdBox.at(1 + k)));
                                const QString ingreso = ClaveFecha(Frm869::dateText(f.MaskEdBox.at(6 + k)));
                                // A birth key of eight underscores skips the check; otherwise the
                                // keys are compared as text, and a birth key greater than the
                                // joining key fails.
                                return nacimiento != QLatin1String("________") && nacimiento > ingreso;
                            },
                            QStringLiteral("La Fecha en que se constituye como socio, asociado, participacionista u otro "
                                           "no puede ser menor que la fecha de nacimiento."),
                            5, -1, nullptr});

    // Checks after the first failing one are not evaluated.
    for (const Chequeo &c : chequeos) {
        if (!c.falla())
            continue;
        // The pages are selected before the message, without the tab entry, so the offending box
        // is on screen when the message appears.
        if (c.paginaSSTab1 >= 0)
            Reglas::seleccionaPagina(f.SSTab1, c.paginaSSTab1);
        if (c.paginaSSTab4 >= 0)
            Reglas::seleccionaPagina(f.SSTab4, c.paginaSSTab4);
        ui::MsgBox(c.mensaje, ui::vbCritical, Frm869::caption());
        if (c.enfoca)
            c.enfoca();
        if (c.punteroNormal)
            PunteroNormal();
        return false;
    }
    return true;
}

} // namespace declaracion
