/*
 * Checks keyboard handling on a window of three line edits in tab order. EnviaTecla("TAB") queues
 * a single focus move that runs only when the event loop next processes events. KeyFilter::install
 * gives a box a handler that receives each typed character, Enter and Backspace as a numeric code.
 * The box types whatever code the handler returns, and a return of 0 drops the key. AvanzaConEnter
 * and TeclaAvanzaConEnter turn Enter (13) into such a queued move, so the tests call processEvents
 * before they check the focus.
 */
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace ui;

// sendEvent delivers both events at once, outside the event queue, so moves queued by the handler
// wait for a later processEvents.
void press(QWidget *w, int key, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

// A window with three boxes in tab order, the first focused.
class Boxes : public ::testing::Test {
protected:
    // Focus can only be set reliably once the window is active, so setup waits for that and then
    // checks it.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QLineEdit *&e : edits) {
            e = new QLineEdit(&window);
            layout->addWidget(e);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edits[0]->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edits[0]);
    }
    QWidget window;
    // The boxes are owned by the window through their parent, so they are deleted with it.
    QLineEdit *edits[3] = {};
};

TEST_F(Boxes, EnviaTeclaMovesOnAfterTheKeyHandlerHasFinished)
{
    QWidget *focusInHandler = nullptr;
    KeyFilter::install(edits[0], [&](int key) {
        if (key == 13)
            EnviaTecla(QStringLiteral("TAB"));
        focusInHandler = QApplication::focusWidget();
        // Returning 0 drops Enter, so the box text stays empty.
        return key == 13 ? 0 : key; // the handler goes on filtering: Enter is dropped
    });
    press(edits[0], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(focusInHandler, edits[0]) << "the move waits for the handler";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    EXPECT_EQ(edits[0]->text(), QString());
}

TEST_F(Boxes, EnviaTeclaIgnoresAnythingButTab)
{
    // Only the exact text "TAB" moves the focus. Lower case, a trailing blank, braces, other key
    // names and the empty text are all ignored.
    for (const char *text : {"tab", "Tab", "TAB ", "{TAB}", "ENTER", ""}) {
        EnviaTecla(QString::fromLatin1(text));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), edits[0]) << text;
    }
    // Each call queues one move, so two calls take the focus from the first box to the third.
    EnviaTecla(QStringLiteral("TAB"));
    EnviaTecla(QStringLiteral("TAB"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[2]) << "one move per call";
}

// Enter, from the main keys or the keypad, moves on; every other key is typed and stays in its box.
TEST_F(Boxes, EnterMovesOnOtherKeysStay)
{
    KeyFilter::install(edits[0], TeclaAvanzaConEnter);
    const struct {
        const char *nombre;
        int key;
        const char *text;
        Qt::KeyboardModifiers mods;
        int foco;
        const char *texto;
    } casos[] = {
        {"letter", Qt::Key_A, "a", Qt::NoModifier, 0, "a"},
        {"digit", Qt::Key_1, "1", Qt::NoModifier, 0, "a1"},
        {"blank", Qt::Key_Space, " ", Qt::NoModifier, 0, "a1 "},
        {"backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, 0, "a1"},
        {"return", Qt::Key_Return, "\r", Qt::NoModifier, 1, "a1"},
        {"keypad enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, 1, "a1"},
    };
    // Each case refocuses the first box, and the text builds up across cases: "a", "a1", "a1 ",
    // then Backspace brings it back to "a1". Both Enter keys leave the text alone and move the
    // focus to box 1.
    for (const auto &c : casos) {
        edits[0]->setFocus();
        QApplication::processEvents();
        press(edits[0], c.key, QString::fromLatin1(c.text), c.mods);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), edits[c.foco]) << c.nombre;
        EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.texto)) << c.nombre;
    }
}

TEST_F(Boxes, AvanzaConEnterAnswersWhetherItMoved)
{
    // Neighbouring codes such as 10, 12 and 14 do not move anything, and TeclaAvanzaConEnter hands
    // them back unchanged.
    for (int key : {0, 8, 9, 10, 12, 14, 32, int('a'), 255}) {
        EXPECT_FALSE(AvanzaConEnter(key)) << key;
        EXPECT_EQ(TeclaAvanzaConEnter(key), key) << key;
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[0]) << "no key but Enter moves";
    EXPECT_TRUE(AvanzaConEnter(13));
    EXPECT_EQ(QApplication::focusWidget(), edits[0]) << "the move waits for the handler";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    // TeclaAvanzaConEnter consumes Enter by returning 0 and still queues the move.
    EXPECT_EQ(TeclaAvanzaConEnter(13), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
}

TEST_F(Boxes, KeyFilterSeesTypedCharactersEnterAndBackspaceOnly)
{
    QList<int> seen;
    KeyFilter::install(edits[0], [&](int key) {
        seen.append(key);
        return key;
    });
    edits[0]->setText(QStringLiteral("abc"));
    edits[0]->setCursorPosition(1);
    struct Key {
        int key;
        const char *text;
        Qt::KeyboardModifiers mods;
    } const unfiltered[] = {
        {Qt::Key_Left, "", Qt::NoModifier},     {Qt::Key_Right, "", Qt::NoModifier},
        {Qt::Key_Home, "", Qt::NoModifier},     {Qt::Key_End, "", Qt::NoModifier},
        {Qt::Key_Delete, "\x7f", Qt::NoModifier}, {Qt::Key_C, "\x03", Qt::ControlModifier},
        {Qt::Key_A, "\x01", Qt::ControlModifier}, {Qt::Key_Z, "\x1a", Qt::ControlModifier},
        {Qt::Key_Escape, "\x1b", Qt::NoModifier}, {Qt::Key_F1, "", Qt::NoModifier},
        {Qt::Key_Tab, "\t", Qt::NoModifier},
    };
    // None of these keys is a typed character, Enter or Backspace, so the handler must not see any
    // of them.
    for (const Key &k : unfiltered)
        press(edits[0], k.key, QString::fromLatin1(k.text), k.mods);
    EXPECT_TRUE(seen.isEmpty()) << seen.size() << " keys reached the handler";
}

TEST_F(Boxes, KeyFilterHandsCodePageCodesAndTypesWhatTheHandlerAnswers)
{
    QList<int> seen;
    KeyFilter::install(edits[0], [&](int key) {
        seen.append(key);
        if (key == 'x')
            return 0;                  // refused
        if (key == 225)
            return int('a');           // á becomes a
        if (key >= 'a' && key <= 'z')
            return key - 32;           // upper-cased
        return key;
    });
    // Installing the filter switches off the box's input method attribute.
    EXPECT_FALSE(edits[0]->testAttribute(Qt::WA_InputMethodEnabled));
    press(edits[0], Qt::Key_B, QStringLiteral("b"));
    press(edits[0], Qt::Key_X, QStringLiteral("x"));
    press(edits[0], Qt::Key_Ntilde, QStringLiteral("Ñ"));
    press(edits[0], Qt::Key_Aacute, QStringLiteral("á"));
    press(edits[0], Qt::Key_unknown, QStringLiteral("€"));
    press(edits[0], Qt::Key_5, QStringLiteral("5"), Qt::KeypadModifier);
    press(edits[0], Qt::Key_Backspace, QStringLiteral("\b"));
    press(edits[0], Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    // The codes come from a single-byte code page in which Ñ is 209, á is 225 and € is 128. The
    // text builds up as "B" (b upper-cased), x refused, "BÑ", "BÑa", "BÑa€", "BÑa€5". Backspace
    // then removes the 5, and Enter adds nothing.
    EXPECT_EQ(seen, (QList<int>{'b', 'x', 209, 225, 128, '5', 8, 13}));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("BÑa€"));

    // Text committed by an input method goes through the same handler.
    seen.clear();
    // A committed string reaches the handler one character at a time: á becomes a, x is refused,
    // and c becomes C.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("áxc"));
    QApplication::sendEvent(edits[0], &commit);
    EXPECT_EQ(seen, (QList<int>{225, 'x', 'c'}));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("BÑa€aC"));
}

} // namespace
