/*
 * Sorts a caught exception by its dynamic type into a number and two texts. An engine error keeps
 * its description and gets its standard text with every '|' removed. A runtime error keeps its
 * number and uses what() for both texts; anything else is number 0.
 */
#include "core/data/ErrorEjecucion.h"

#include "platform/db/JetError.h"
#include "platform/vb/Runtime.h"

namespace core {

ErrorEjecucion ErrorDe(const std::exception &e)
{
    if (const auto *j = dynamic_cast<const db::JetError *>(&e)) {
        QString estandar = db::standardText(j->number());
        estandar.remove(QLatin1Char('|'));
        return {j->number(), j->description(), estandar};
    }
    const QString texto = QString::fromUtf8(e.what());
    if (const auto *r = dynamic_cast<const vb::RuntimeError *>(&e))
        return {r->number(), texto, texto};
    return {0, texto, texto};
}

} // namespace core
