#include "declaration/calc/FactorActualizacion.h"

namespace declaracion {

Factor FactorActualizacion(const QString &, bool)
{
    return {};
}

qint64 MontoActualizado(qint64 suma, qint64 milesimas)
{
    return suma * milesimas / 1000;
}

} // namespace declaracion
