/*
 * Checks that PasteGuard::install closes the routes by which outside text reaches a QLineEdit:
 * Ctrl+V, Shift+Insert, the middle button, drops and the context menu's Paste. Other typing keeps
 * working, and the clipboard is never touched. The fixture puts a known text on the clipboard and
 * "12" in two edits but guards only one, so the unguarded edit shows that each synthetic path
 * really pastes. The helpers deliver events with QApplication::sendEvent, which handles them
 * before returning, so each check sees the event's effect at once.
 */
#include "platform/ui/PasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using ui::PasteGuard;

const QString kCopied = QStringLiteral("copiado en otro programa");

// Sends both the press and the release, so the widget sees a whole keystroke before the caller
// looks at the text; text is what the key would type, and it is empty for keys that type nothing.
void press(QWidget *w, int key, Qt::KeyboardModifiers mods, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

void ctrlV(QWidget *w) { press(w, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); }
void shiftInsert(QWidget *w) { press(w, Qt::Key_Insert, Qt::ShiftModifier); }

// The press carries MiddleButton in its button state and the release carries NoButton, as a real
// click does; the point (5, 5) lies inside the shown edit.
void middleClick(QWidget *w)
{
    const QPointF at(5, 5);
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::MiddleButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

// A drag-enter comes before the drop, as in a real drag, so a widget that refuses the enter should
// never insert the dropped text.
void drop(QWidget *w)
{
    QMimeData mime;
    mime.setText(QStringLiteral("soltado"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dropped);
}

class Guarded : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->setText(kCopied);
        for (QLineEdit *e : {&guarded, &plain}) {
            e->setText(QStringLiteral("12"));
            e->show();
        }
        PasteGuard::install(&guarded);
    }
    void TearDown() override
    {
        // Closes any popup left open by the context-menu test, so it does not catch the next
        // test's events.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    QLineEdit guarded, plain;
};

TEST_F(Guarded, PasteKeysAndTheMiddleButtonPasteNothingAndKeepTheClipboard)
{
    // The unguarded box shows the paths really paste.
    ctrlV(&plain);
    EXPECT_EQ(plain.text(), QStringLiteral("12") + kCopied);

    // Each route runs against the guarded edit, and after each one both the edit's text and the
    // clipboard must be unchanged.
    for (auto path : {&ctrlV, &shiftInsert, &middleClick}) {
        path(&guarded);
        EXPECT_EQ(guarded.text(), QStringLiteral("12"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopied);
    }
    // Other keys still work.
    press(&guarded, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    EXPECT_EQ(guarded.text(), QStringLiteral("123"));
}

TEST_F(Guarded, DropsAreRefused)
{
    // Installing the guard with all routes turns off drop acceptance on the widget itself.
    EXPECT_FALSE(guarded.acceptDrops());
    drop(&guarded);
    EXPECT_EQ(guarded.text(), QStringLiteral("12"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopied);
}

TEST_F(Guarded, ContextMenuOffersNoPaste)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), guarded.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&guarded, &menuEvent);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu still offers copying and selecting";
    // Translating in the "QLineEdit" context gives the caption QLineEdit's own menu uses under the
    // current translator; startsWith allows for anything that follows the caption in the action
    // text.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    bool copy = false;
    for (QAction *a : menu->actions()) {
        EXPECT_FALSE(a->text().startsWith(paste)) << qPrintable(a->text());
        copy = copy || a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Copy"));
    }
    EXPECT_TRUE(copy);
    menu->close();
    EXPECT_EQ(guarded.text(), QStringLiteral("12"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopied);
}

// Only Shift+Insert and the context menu are closed here. The box starts empty, so an empty text
// after Shift+Insert shows that route is shut, while drops stay accepted and Ctrl+V still pastes.
TEST(PartialGuard, ClosesOnlyItsRoutes)
{
    QGuiApplication::clipboard()->setText(kCopied);
    QLineEdit box;
    box.show();
    PasteGuard::install(&box, PasteGuard::ShiftInsert | PasteGuard::ContextMenu);
    shiftInsert(&box);
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(box.acceptDrops());
    ctrlV(&box);
    EXPECT_EQ(box.text(), kCopied);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopied);
}

} // namespace
