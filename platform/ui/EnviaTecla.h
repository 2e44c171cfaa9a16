#pragma once
// Enter as Tab: a move to the next control, run after the key event being handled.

#include <QString>

namespace ui {

// With exactly "TAB", posts one Tab keystroke to the control that has the focus when the
// current event has ended; the caller's key handling goes on meanwhile. Any other text does nothing.
void EnviaTecla(const QString &tecla);

// Enter moves to the next control: with Enter (13) posts the Tab of EnviaTecla("TAB") and
// answers true; any other key does nothing and answers false.
bool AvanzaConEnter(int keyAscii);

// A key handler (see KeyFilter) for a control whose Enter moves on and is not typed:
// Enter gives 0, every other key comes back unchanged.
int TeclaAvanzaConEnter(int keyAscii);

} // namespace ui
