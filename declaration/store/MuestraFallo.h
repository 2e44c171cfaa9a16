#pragma once
// A failure that the declaration form caught (an opening, a box's recalculation): shown under
// "Error" with its description and number, and the form goes on.

#include <exception>

namespace declaracion {

void MuestraFallo(const std::exception_ptr &fallo);

} // namespace declaracion
