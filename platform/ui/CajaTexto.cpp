#include "platform/ui/CajaTexto.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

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

void CajaTexto::setEnteroEnTooltip(bool entero)
{
    if (entero && !m_enteroEnTooltip)
        connect(this, &QLineEdit::textChanged, this, &CajaTexto::actualizaTooltip);
    else if (!entero && m_enteroEnTooltip)
        disconnect(this, &QLineEdit::textChanged, this, &CajaTexto::actualizaTooltip);
    m_enteroEnTooltip = entero;
    if (entero)
        actualizaTooltip();
    else
        setToolTip(QString());
}

void CajaTexto::actualizaTooltip()
{
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    // Qt keeps two pixels clear on each side of the text.
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &opcion, this)
                         .marginsRemoved(textMargins())
                         .width()
                     - 4;
    QString texto = text();
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    setToolTip(fontMetrics().horizontalAdvance(texto) > room ? texto.trimmed() : QString());
}

void CajaTexto::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_enteroEnTooltip)
        actualizaTooltip();
}

void CajaTexto::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (m_enteroEnTooltip && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        actualizaTooltip();
}
