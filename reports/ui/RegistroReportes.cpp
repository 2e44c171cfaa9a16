/*
 * Maps each dialog name to a factory that builds that dialog under the given parent, so the opener
 * can create it by name.
 */
#include "reports/ui/RegistroReportes.h"

#include "core/ui/AbreFormulario.h"
#include "reports/ui/FrmTipPrnR.h"
#include "reports/ui/frmPreview.h"

namespace reportes {

void RegistraFormulariosReportes()
{
    core::RegistraFormulario(QStringLiteral("frmPreview"), [](QWidget *parent) { return new frmPreview(parent); });
    core::RegistraFormulario(QStringLiteral("FrmTipPrnR"), [](QWidget *parent) { return new FrmTipPrnR(parent); });
}

} // namespace reportes
