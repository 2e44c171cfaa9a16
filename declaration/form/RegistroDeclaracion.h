#pragma once
// The dialogs of the declaration library, registered with the dialog opener. tarvin's main
// calls this once at start.

namespace declaracion {

void RegistraFormulariosDeclaracion();

} // namespace declaracion
