#pragma once
// The dialogs of the report library, registered with the dialog opener: the
// viewer frmPreview (core::AbrePreview) and the print dialog FrmTipPrnR
// (core::AbreImpresion). tarvin's main calls this once at start.

namespace reportes {

void RegistraFormulariosReportes();

} // namespace reportes
