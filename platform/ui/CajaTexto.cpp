#include "platform/ui/CajaTexto.h"

#include <QKeyEvent>

CajaTexto::CajaTexto(QWidget *parent) : QLineEdit(parent)
{
    // Qt's own limit would cut texts set from code; the limit here is ours.
    QLineEdit::setMaxLength(32767);
    // Keys stay the key handlers' business: no undo or completion shortcuts of their own.
    setClearButtonEnabled(false);
}

void CajaTexto::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127
                           && !(event->modifiers() & Qt::ControlModifier);
    if (printable && m_limite > 0 && !isReadOnly()) {
        const int kept = text().length() - selectedText().length();
        if (kept + typed.length() > m_limite) {
            event->accept(); // a character past the limit is not typed
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
