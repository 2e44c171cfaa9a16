#pragma once
// A failure that a form caught (an opening, a box's recalculation, a trial-balance operation):
// shown under "Error" with its description and number, and the form goes on.

#include <exception>
#include <functional>

namespace core {

void MuestraFallo(const std::exception_ptr &fallo);

// Runs a form's handler: a failure is shown as above, never crosses a signal, and answers false.
bool Atrapa(const std::function<void()> &manejador);

} // namespace core
