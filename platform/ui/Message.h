#pragma once
// The one message-box seam, shaped like the original's: text, style, title -> answer.
// Tests install a responder that records each message and answers it.

#include <QString>
#include <functional>

namespace ui {

// Style numbers as the original's: buttons + icon + default button.
enum MsgStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// Answers, as the original's.
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = QString());

struct MessageRecord { QString text; int style; QString title; };
using Responder = std::function<int(const MessageRecord &)>;
// Installs a responder (tests); an empty one restores the real message box.
void setResponder(Responder responder);

} // namespace ui
