#include "platform/ui/Message.h"

#include "platform/ui/NormalPointer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace ui {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

struct Button {
    const char *text;
    MsgAnswer answer;
    QMessageBox::ButtonRole role;
};

// The buttons of each button set, in the original's order.
QList<Button> buttonsOf(int set)
{
    switch (set) {
    case vbOKCancel:
        return {{"Aceptar", vbOK, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{"Anular", vbAbort, QMessageBox::DestructiveRole},
                {"Reintentar", vbRetry, QMessageBox::AcceptRole},
                {"Omitir", vbIgnore, QMessageBox::ActionRole}};
    case vbYesNoCancel:
        return {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole},
                {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case vbYesNo:
        return {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{"Reintentar", vbRetry, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    default:
        return {{"Aceptar", vbOK, QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box whose buttons hold no way out: Esc and the window's close box do nothing, so that the
// user's answer is always a button chosen. Left to itself, Qt would take a No button for the
// escape (and answer No, throwing away what the question was about) and close the box on the
// close box. The way out is the escape button the box was given: without one, there is none.
class Pregunta : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!escapeButton() && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!escapeButton() && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

int defaultIndex(int style, int count)
{
    const int index = (style & 0x300) >> 8;
    return index < count ? index : 0;
}

int showBox(const MessageRecord &m)
{
    const QList<Button> buttons = buttonsOf(m.style & 0x7);
    const QString title = m.title.isEmpty() ? QCoreApplication::applicationName() : m.title;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // No window system: one line on standard error, the default button as the answer.
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(m.text));
        return buttons.at(defaultIndex(m.style, buttons.size())).answer;
    }
    Pregunta box(iconOf(m.style), title, m.text, QMessageBox::NoButton, QApplication::activeWindow());
    QList<QPushButton *> pushed;
    for (const Button &b : buttons)
        pushed.append(box.addButton(QString::fromUtf8(b.text), b.role));
    box.setDefaultButton(pushed.at(defaultIndex(m.style, pushed.size())));
    // Esc answers Cancel where there is one, OK when it is the only button, else nothing.
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i].answer == vbCancel || buttons.size() == 1)
            box.setEscapeButton(pushed[i]);
    box.exec();
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == pushed[i])
            return buttons[i].answer;
    // Ended from outside without a button: the escape answer where there is one, else the
    // default button's, never a No the user did not choose.
    for (int i = 0; i < buttons.size(); ++i)
        if (box.escapeButton() == pushed[i])
            return buttons[i].answer;
    return buttons.at(defaultIndex(m.style, buttons.size())).answer;
}

} // namespace

int MsgBox(const QString &text, int style, const QString &title)
{
    // The user reads it under the normal pointer; a busy pointer held by the caller comes back after.
    const NormalPointer normal;
    const MessageRecord record{text, style, title};
    if (responder())
        return responder()(record);
    return showBox(record);
}

void setResponder(Responder r)
{
    responder() = std::move(r);
}

} // namespace ui
