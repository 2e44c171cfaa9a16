#include "declaration/calc/Formulas.h"

#include "declaration/form/Frm869.h"

namespace declaracion {

void Formulas::Calcular103105(const QString &) {}
void Formulas::Calcular108(const QString &) {}
void Formulas::Calcular317417(const QString &) {}
void Formulas::Calcular328428(const QString &) {}
void Formulas::Calcular128_131(qint16) {}

} // namespace declaracion
