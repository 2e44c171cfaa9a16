/*
 * Keeps one run-wide EstadoResumen, created on first use, and reports a failed step by counting it
 * and showing one message.
 */
#include "summary/EstadoResumen.h"

#include "core/data/ErrorEjecucion.h"
#include "core/data/Mensaje.h"

namespace resumen {

EstadoResumen &Estado()
{
    static EstadoResumen estado;
    return estado;
}

void ReportaFallo(const QString &paso, const core::ErrorEjecucion &e)
{
    ++Estado().fallos;
    core::Mensaje(paso + QStringLiteral(": ") + e.descripcion + QStringLiteral(" (") + QString::number(e.numero)
                      + QLatin1Char(')'),
                  16, QStringLiteral("quenor"));
}

} // namespace resumen
