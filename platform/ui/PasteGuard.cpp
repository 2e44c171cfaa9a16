#include "platform/ui/PasteGuard.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace ui {

namespace {

bool isPasteKey(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Paste))
        return true;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)
        return true;
    return key->key() == Qt::Key_V && (mods & Qt::ControlModifier);
}

} // namespace

PasteGuard::PasteGuard(QLineEdit *edit) : QObject(edit) {}

PasteGuard *PasteGuard::install(QLineEdit *edit)
{
    auto *guard = new PasteGuard(edit);
    edit->setAcceptDrops(false);
    edit->installEventFilter(guard);
    return guard;
}

bool PasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return isPasteKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the X selection.
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            showMenuWithoutPaste(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace ui
