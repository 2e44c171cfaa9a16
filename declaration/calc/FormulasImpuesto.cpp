#include "declaration/calc/Formulas.h"

#include "declaration/form/Frm869.h"

namespace declaracion {

void Formulas::Calcular106y107() {}
void Formulas::Calcular110y111() {}
void Formulas::Calcular113() {}
void Formulas::Calcular504() {}
void Formulas::Calcular505_138y139() {}
void Formulas::Calcular146() {}
void Formulas::Calcular157() {}
void Formulas::Calcular158() {}
void Formulas::Calcular159() {}
void Formulas::Calcular160() {}
void Formulas::Calcular161() {}
void Formulas::Calcular165() {}

} // namespace declaracion
