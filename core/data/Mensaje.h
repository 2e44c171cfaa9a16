#pragma once
// The message path of the windowless code. tarvin routes it to its message
// box; the programs without a window keep the default, one line on standard
// error: the title, a colon and the text.

#include <QString>
#include <functional>

namespace core {

// Style and answer numbers are the message box's (ui::MsgStyle, ui::MsgAnswer).
using FuncionMensaje = std::function<int(const QString &text, int style, const QString &title)>;

// Installs the message function; an empty one restores the default.
void setFuncionMensaje(FuncionMensaje funcion);

// Shows a message through the installed function and returns its answer.
int Mensaje(const QString &text, int style, const QString &title);

} // namespace core
