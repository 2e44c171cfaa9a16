// Validar: the declaration checked without being stored. The rules write the inconsistency
// list; then the amount to pay, the declarant of a new declaration and a cheque payment are
// checked, and the list is shown or its absence confirmed.

#include "declaration/store/Almacen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/ChequeosGrabar.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/validation/FrmConsist.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

#include <QGroupBox>
#include <QTabWidget>
#include <optional>

namespace declaracion {

void Almacen::CmdValidar_Click()
{
    Frm869 &f = m_frm;
    std::optional<ui::Hourglass> ocupado;
    try {
        core::gsAceptaConsist.clear();
        ocupado.emplace();
        // A broken format rule has shown its own message: nothing more.
        if (!f.ValidaDeclaracion())
            return;
        ocupado.reset();
        comparaImportePagar();

        ocupado.emplace();
        if (f.iAccion == 0 && !ChequeosGrabar(f, claveCarga()).pasanDeclarante())
            return;

        if (f.tipoPago() == QLatin1String("C")) {
            const QString banco = core::Trim(f.banco());
            const QString cheque = f.nroCheque();
            QString falta;
            if (banco.isEmpty() || banco == QLatin1String("XX")) {
                falta = QStringLiteral("Ingrese el banco.");
                f.frame1.at(4)->setVisible(true);
            } else if (cheque == QLatin1String("0") || cheque.isEmpty()) {
                falta = QStringLiteral("Debe ingresar el número de cheque.");
            } else if (vb::IsNumeric(cheque) && vb::CDbl(cheque) == 0) {
                falta = QStringLiteral("Número de cheque no es válido.");
            }
            if (!falta.isEmpty()) {
                ocupado.reset();
                Frm869::setTabCurrent(f.SSTab1, 4);
                ui::MsgBox(falta, ui::vbCritical, Frm869::caption());
                return;
            }
        }

        if (core::giHayErrores == 1) {
            // The list is read on the identification tab, never over the complementary one.
            const bool desdeComplementaria = Frm869::tabCurrent(f.SSTab1) == 5;
            if (desdeComplementaria)
                Frm869::setTabCurrent(f.SSTab1, 0);
            ocupado.reset();
            FrmConsist lista(&f);
            f.muestraDialogo(&lista);
            if (desdeComplementaria)
                Frm869::setTabCurrent(f.SSTab1, 5);
        }
        ocupado.reset();
        if (core::gsAceptaConsist != QLatin1String("A"))
            ui::MsgBox(QStringLiteral("La información de la declaración no presenta inconsistencias."),
                       ui::vbOKOnly + ui::vbExclamation, Frm869::caption());
        core::giEstadoDecl = 2;
    } catch (...) {
        ocupado.reset();
        MuestraFallo(std::current_exception());
    }
}

} // namespace declaracion
