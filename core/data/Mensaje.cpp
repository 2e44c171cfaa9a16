#include "core/data/Mensaje.h"

#include <cstdio>

namespace core {

namespace {
FuncionMensaje &funcionActual()
{
    static FuncionMensaje funcion;
    return funcion;
}
} // namespace

void setFuncionMensaje(FuncionMensaje funcion)
{
    funcionActual() = std::move(funcion);
}

int Mensaje(const QString &text, int style, const QString &title)
{
    if (funcionActual())
        return funcionActual()(text, style, title);
    // No window: one line, the text's line feeds turned into blanks.
    QString linea = title + QStringLiteral(": ") + text;
    linea.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", linea.toLocal8Bit().constData());
    std::fflush(stderr);
    return 1; // OK
}

} // namespace core
