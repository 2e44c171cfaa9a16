/*
 * Keeps one callback in a function-local static; until one is set, or after it is cleared, the
 * order number read is an empty string.
 */
#include "core/ui/FilaEnviada.h"

namespace core {

namespace {
std::function<QString()> &fuente()
{
    static std::function<QString()> f;
    return f;
}
} // namespace

QString NOrdenFilaEnviada()
{
    return fuente() ? fuente()() : QString();
}

void setFuenteFilaEnviada(std::function<QString()> f)
{
    fuente() = std::move(f);
}

} // namespace core
