/*
 * Registers Frm869 by name with the dialog opener, built on the parent the opener passes.
 */
#include "declaration/form/RegistroDeclaracion.h"

#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"

namespace declaracion {

void RegistraFormulariosDeclaracion()
{
    core::RegistraFormulario(QStringLiteral("Frm869"), [](QWidget *parent) { return new Frm869(parent); });
}

} // namespace declaracion
