#pragma once
// The normal pointer for the length of a scope, whatever busy pointers are held around it: every
// override cursor held now is lifted, and put back, in its order, when the scope ends. A window
// the user works in (a modal dialog, a message box) shows under it.

#include <QCursor>
#include <QList>

namespace ui {

class NormalPointer {
public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;

private:
    QList<QCursor> m_lifted; // bottom of the stack first
};

} // namespace ui
