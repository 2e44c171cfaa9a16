/*
 * Turns a captured failure into a number and description and shows it as "description (number)" in
 * a critical box. Atrapa runs a handler and turns any throw into that box and a false result.
 */
#include "core/ui/MuestraFallo.h"

#include "core/data/ErrorEjecucion.h"
#include "platform/ui/Message.h"

#include <QString>

namespace core {

void MuestraFallo(const std::exception_ptr &fallo)
{
    ErrorEjecucion error;
    try {
        std::rethrow_exception(fallo);
    } catch (const std::exception &e) {
        error = ErrorDe(e);
    } catch (...) {
        // The number keeps whatever value ErrorEjecucion starts with.
        error.descripcion = QStringLiteral("Unknown error");
    }
    ui::MsgBox(error.descripcion + QStringLiteral(" (") + QString::number(error.numero) + QStringLiteral(")"),
               ui::vbOKOnly + ui::vbCritical, QStringLiteral("Error"));
}

bool Atrapa(const std::function<void()> &manejador)
{
    try {
        manejador();
        return true;
    } catch (...) {
        MuestraFallo(std::current_exception());
        return false;
    }
}

} // namespace core
