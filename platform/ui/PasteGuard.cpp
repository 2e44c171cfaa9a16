/*
 * Filters a line edit's events and swallows those that would paste, for each route set in the mask
 * given at install. Keys, middle-button clicks and drag events are dropped by returning true. A
 * context-menu request shows Qt's standard menu without its Paste. The guard is the edit's child,
 * so it goes when the edit does.
 */
#include "platform/ui/PasteGuard.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace ui {

namespace {

bool isShiftInsert(const QKeyEvent *key)
{
    // The keypad modifier is masked off so that the keypad's Insert with Shift still counts.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Insert && mods == Qt::ShiftModifier;
}

bool isOtherPasteKey(const QKeyEvent *key)
{
    // Shift+Insert belongs to its own route, so a guard closing only CtrlV lets it through even
    // where the platform's Paste sequence includes it.
    if (isShiftInsert(key))
        return false;
    if (key->matches(QKeySequence::Paste))
        return true;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+V with any extra modifier, such as Ctrl+Shift+V, counts too.
    return key->key() == Qt::Key_V && (mods & Qt::ControlModifier);
}

} // namespace

PasteGuard::PasteGuard(QLineEdit *edit, int routes) : QObject(edit), m_routes(routes) {}

PasteGuard *PasteGuard::install(QLineEdit *edit, int routes)
{
    auto *guard = new PasteGuard(edit, routes);
    if (routes & Drops)
        edit->setAcceptDrops(false);
    edit->installEventFilter(guard);
    return guard;
}

bool PasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return ((m_routes & ShiftInsert) && isShiftInsert(key)) || ((m_routes & CtrlV) && isOtherPasteKey(key));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the X selection.
        return (m_routes & MiddleButton) && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
        if (!(m_routes & ContextMenu))
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            showMenuWithoutPaste(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!(m_routes & Drops))
            return false;
        event->ignore();
        return true;
    default:
        return false;
    }
}

void PasteGuard::showMenuWithoutPaste(QLineEdit *edit, const QPoint &globalPos)
{
    QMenu *menu = edit->createStandardContextMenu();
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    bool removed = false;
    for (QAction *action : menu->actions()) {
        // The label is matched by prefix, so anything that follows it in the action's text still
        // matches.
        if (action->text().startsWith(pasteText)) {
            menu->removeAction(action);
            removed = true;
        }
    }
    if (!removed) {
        // A menu whose Paste we cannot find is not shown at all.
        delete menu;
        return;
    }
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace ui
