#pragma once
// The one modal-showing function: every dialog is shown through it, so tests can intercept.

#include <QString>
#include <functional>

class QDialog;

namespace ui {

// Shows the dialog modally and returns its result code, under the normal pointer (a busy pointer
// held by the caller comes back when the dialog has closed).
int showModal(QDialog *dialog);

// Tests install an interceptor that receives the dialog instead of its modal loop
// (it may script it and call done()); an empty one restores the real showing.
using ModalInterceptor = std::function<int(QDialog *)>;
void setModalInterceptor(ModalInterceptor interceptor);

} // namespace ui
