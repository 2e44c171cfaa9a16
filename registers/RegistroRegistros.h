#pragma once
// The dialogs of the detail registers, registered with the dialog opener under the class
// names of its table. tarvin's main calls this once at start.

namespace registros {

void RegistraFormulariosRegistros();

} // namespace registros
