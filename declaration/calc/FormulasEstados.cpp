#include "declaration/calc/Formulas.h"

#include "declaration/form/Frm869.h"

namespace declaracion {

void Formulas::Calcular463() {}
void Formulas::Calcular466y467() {}
void Formulas::Calcular470y471() {}
void Formulas::Calcular484y485() {}
void Formulas::Calcular487y489() {}
void Formulas::Calcular492y493() {}
void Formulas::Calcular330() {}
void Formulas::Calcular342() {}
void Formulas::Calcular356() {}
void Formulas::Calcular358() {}
void Formulas::Calcular430() {}
void Formulas::Calcular442() {}
void Formulas::Calcular456() {}
void Formulas::Calcular458() {}

} // namespace declaracion
