/*
 * Installs a TabbedDialogBar as the tab bar and forwards its tabChosen signal, then also reports
 * the keyboard page turns that QTabWidget handles itself, so both routes reach one signal.
 */
#include "platform/ui/TabbedDialog.h"

#include "platform/ui/TabbedDialogBar.h"

#include <QKeyEvent>

namespace ui {

TabbedDialog::TabbedDialog(QWidget *parent) : QTabWidget(parent), m_strip(new TabbedDialogBar(this))
{
    setTabBar(m_strip);
    connect(m_strip, &TabbedDialogBar::tabChosen, this, &TabbedDialog::tabChosen);
}

void TabbedDialog::setCaptionLines(int lines)
{
    m_strip->setCaptionLines(lines);
}

void TabbedDialog::keyPressEvent(QKeyEvent *event)
{
    const bool turns = (event->modifiers() & Qt::ControlModifier)
                       && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
                           || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    // As an access key does: the strip takes the focus before the page turns.
    if (turns && !m_strip->hasFocus())
        m_strip->setFocus(Qt::ShortcutFocusReason);
    // The index is compared around the base handler so that tabChosen fires only when the key
    // really turned the page.
    const int before = currentIndex();
    QTabWidget::keyPressEvent(event);
    if (currentIndex() != before)
        emit tabChosen(currentIndex());
}

} // namespace ui
