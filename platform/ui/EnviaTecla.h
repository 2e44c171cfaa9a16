#pragma once
// Enter as Tab: a move to the next control, run after the key event being handled.

#include <QString>

namespace ui {

// With exactly "TAB", posts one Tab keystroke to the control that has the focus when the
// current event has ended; the caller's key handling goes on meanwhile. Any other text does nothing.
void EnviaTecla(const QString &tecla);

} // namespace ui
