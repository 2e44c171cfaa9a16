/*
 * Draws tabs of equal width that together span the parent tab widget, each with a word-wrapped
 * caption over a set number of lines, and reports tab changes caused by user input. event()
 * compares the current index before and after the base handling of mouse, key and shortcut events,
 * so changes made by code never emit tabChosen.
 */
#include "platform/ui/TabbedDialogBar.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabWidget>

namespace ui {

namespace {

// Captions wrap and keep the & mnemonic underlined.
constexpr int kCaption = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

bool userInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

} // namespace

TabbedDialogBar::TabbedDialogBar(QWidget *parent) : QTabBar(parent)
{
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(true);
}

bool TabbedDialogBar::event(QEvent *event)
{
    // The wheel does not turn the original's tabs.
    if (event->type() == QEvent::Wheel) {
        event->ignore();
        // Returning true keeps QTabBar's own wheel handling from running.
        return true;
    }
    // An access key takes the focus to the strip first, as a click does; the focus left on the
    // old page would otherwise wander into the new one.
    if (event->type() == QEvent::Shortcut && !hasFocus())
        setFocus(Qt::ShortcutFocusReason);
    const int before = currentIndex();
    const bool handled = QTabBar::event(event);
    if (userInput(event->type()) && currentIndex() != before)
        emit tabChosen(currentIndex());
    return handled;
}

int TabbedDialogBar::visibleTabs() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isTabVisible(i) ? 1 : 0;
    // At least 1, so tabSizeHint never divides by zero when no tab is visible.
    return qMax(1, n);
}

int TabbedDialogBar::stripWidth() const
{
    const QWidget *dialog = qobject_cast<const QTabWidget *>(parentWidget());
    const int width = dialog ? dialog->width() : this->width();
    // The frame's corner: the last tab stays inside it.
    return qMax(width - 4, 40 * visibleTabs());
}

void TabbedDialogBar::setCaptionLines(int lines)
{
    m_lines = qMax(1, lines);
    // The layout must query sizeHint again, since its height depends on the lines.
    updateGeometry();
    update();
}

QSize TabbedDialogBar::tabSizeHint(int) const
{
    const int height = m_lines * fontMetrics().lineSpacing()
                       + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, this);
    return {stripWidth() / visibleTabs(), height};
}

QSize TabbedDialogBar::minimumTabSizeHint(int index) const
{
    // Equal to the hint, so the bar never squeezes a tab below its share.
    return tabSizeHint(index);
}

QSize TabbedDialogBar::sizeHint() const
{
    return {stripWidth(), tabSizeHint(0).height()};
}

QSize TabbedDialogBar::minimumSizeHint() const
{
    return {40 * visibleTabs(), tabSizeHint(0).height()};
}

void TabbedDialogBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // The current tab last, over the edges of its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            paintTab(painter, i);
    if (currentIndex() >= 0)
        paintTab(painter, currentIndex());
}

void TabbedDialogBar::paintTab(QStylePainter &painter, int index)
{
    if (!isTabVisible(index))
        return;
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QString caption = option.text;
    // The style would draw the caption on one line, so it is cleared here and drawn wrapped below.
    option.text.clear();
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    const QRect text = option.rect.adjusted(2, 2, -2, -2);
    painter.setPen(option.palette.color(isTabEnabled(index) ? QPalette::Active : QPalette::Disabled,
                                        QPalette::WindowText));
    painter.drawText(text, kCaption, caption);
    // The focus frame goes around the current tab's text only while the strip holds the focus.
    if (index == currentIndex() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace ui
