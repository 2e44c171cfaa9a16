#pragma once
// A failure that a form caught (an opening, a box's recalculation, a trial-balance operation):
// shown under "Error" with its description and number, and the form goes on.

#include <exception>

namespace core {

void MuestraFallo(const std::exception_ptr &fallo);

} // namespace core
