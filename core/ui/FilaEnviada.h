#pragma once
// What the declaration form reads of the list of sent declarations that opened it.

#include <QString>
#include <functional>

namespace core {

// The order-number cell (column 4, "N. Orden") of the current row of the list
// of sent declarations while that list is open; "" when none is open. The
// declaration form reads it while it loads a sent declaration.
QString NOrdenFilaEnviada();

// Set by the list of sent declarations while it is open, cleared when it closes.
void setFuenteFilaEnviada(std::function<QString()> fuente);

} // namespace core
