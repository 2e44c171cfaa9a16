/*
 * Finds the text a grid cell shows using two maps: a text item matching the cell's exact string is
 * tried first, then a numeric item. A null cell matches nothing.
 */
#include "platform/ui/ListaValores.h"

#include "platform/vb/Runtime.h"

namespace ui {

void ListaValores::agrega(double valor, const QString &texto)
{
    // The first item of a value wins, as a list searched from its top.
    if (!m_numeros.contains(valor))
        m_numeros.insert(valor, texto);
}

void ListaValores::agrega(const QString &valor, const QString &texto)
{
    if (!m_textos.contains(valor))
        m_textos.insert(valor, texto);
}

std::optional<QString> ListaValores::texto(const db::Variant &celda) const
{
    if (celda.isNull())
        return std::nullopt;
    const QString t = celda.toString();
    if (const auto it = m_textos.constFind(t); it != m_textos.constEnd())
        return *it;
    // A text cell such as "3" reaches the numeric item 3 when no text item "3" exists; with no
    // numeric items the number search is skipped.
    if (!m_numeros.isEmpty() && (celda.isNumeric() || vb::IsNumeric(t))) {
        const auto it = m_numeros.constFind(celda.isNumeric() ? celda.toDouble() : vb::Val(t));
        if (it != m_numeros.constEnd())
            return *it;
    }
    return std::nullopt;
}

} // namespace ui
