/*
 * Intercepts key presses and input-method commits on one widget and turns each typed character
 * into a code for the handler. If the handler returns the same code, the event passes on; 0
 * swallows the event; any other code builds a replacement event that is sent back to the widget.
 * resend raises m_resending so the replacement passes this filter untouched, while later filters
 * and the widget still see it.
 */
#include "platform/ui/KeyFilter.h"

#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

namespace ui {

namespace {

// The character code of a typed text, or -1 when the text types no character.
int codeOfText(const QString &text)
{
    if (text.isEmpty())
        return -1;
    const QChar c = text.at(0);
    // Control characters below 32 and DEL type nothing, so the handler never sees them.
    if (c.unicode() < 32 || c.unicode() == 127)
        return -1;
    return vb::Asc(text);
}

// The key event that types `code` instead of the original's key.
QKeyEvent *keyFor(int code, const QKeyEvent *original)
{
    const Qt::KeyboardModifiers mods = original->modifiers() & ~Qt::KeypadModifier;
    switch (code) {
    case 8:
        return new QKeyEvent(original->type(), Qt::Key_Backspace, mods, QStringLiteral("\b"));
    case 13:
        return new QKeyEvent(original->type(), Qt::Key_Return, mods, QStringLiteral("\r"));
    default: {
        const QString text = vb::Chr(code);
        const QChar upper = text.isEmpty() ? QChar() : text.at(0).toUpper();
        // Qt key codes for Latin-1 characters equal their uppercase code point, so a character "a"
        // gets key 0x41. Characters outside 32 to 255 get Key_unknown.
        const int key = upper.unicode() >= 32 && upper.unicode() <= 0xff ? int(upper.unicode()) : int(Qt::Key_unknown);
        return new QKeyEvent(original->type(), key, mods, text);
    }
    }
}

} // namespace

KeyFilter::KeyFilter(QWidget *widget, KeyHandler handler) : QObject(widget), m_handler(std::move(handler)) {}

KeyFilter *KeyFilter::install(QWidget *widget, KeyHandler handler)
{
    auto *filter = new KeyFilter(widget, std::move(handler));
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->installEventFilter(filter);
    return filter;
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // While resending, the replacement must pass untouched, or the handler would rewrite it again.
    if (m_resending || !m_handler)
        return false;
    if (event->type() == QEvent::KeyPress)
        return filterKey(watched, event);
    if (event->type() == QEvent::InputMethod)
        return filterCommit(watched, event);
    return false;
}

bool KeyFilter::filterKey(QObject *watched, QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Ctrl shortcuts (Ctrl+C, Ctrl+V, ...) are not typing; Ctrl+Alt is AltGr on some systems.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false;
    int code;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (key->key() == Qt::Key_Backspace)
        code = 8;
    else
        code = codeOfText(key->text());
    if (code < 0)
        return false;

    const int result = m_handler(code);
    if (result == code)
        return false;          // unchanged: the original event goes on
    if (result == 0)
        return true;           // dropped
    // sendEvent does not take ownership, so the replacement is freed here after delivery.
    std::unique_ptr<QKeyEvent> changed(keyFor(result, key));
    return resend(watched, changed.get());
}

bool KeyFilter::filterCommit(QObject *watched, QEvent *event)
{
    auto *im = static_cast<QInputMethodEvent *>(event);
    const QString committed = im->commitString();
    if (committed.isEmpty())
        return false;
    QString kept;
    bool changed = false;
    for (const QChar c : committed) {
        const int code = codeOfText(QString(c));
        // Non-typing characters keep result equal to code and stay in the text. A result of 0, or
        // another control code, removes the character.
        const int result = code < 0 ? code : m_handler(code);
        if (result != code)
            changed = true;
        if (result == code)
            kept.append(c);
        else if (result > 31 && result != 127)
            kept.append(vb::Chr(result));
    }
    if (!changed)
        return false;
    // The preedit text and attributes are kept; only the commit string changes.
    QInputMethodEvent replaced(im->preeditString(), im->attributes());
    replaced.setCommitString(kept, im->replacementStart(), im->replacementLength());
    return resend(watched, &replaced);
}

bool KeyFilter::resend(QObject *watched, QEvent *event)
{
    // Later filters and the widget see the changed key; this filter lets it pass.
    m_resending = true;
    QCoreApplication::sendEvent(watched, event);
    // After a resend, the original event is always swallowed.
    m_resending = false;
    return true;
}

} // namespace ui
