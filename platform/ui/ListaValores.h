#pragma once
// A grid column's value list: each stored value shown by a text of its own. The column
// still reads the stored value; a value without an item shows as the column shows it.
// A numeric item matches a cell of that number (a number or a text that reads as one);
// a text item matches a cell of exactly that text.

#include "platform/db/Variant.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <optional>

namespace ui {

class ListaValores {
public:
    void agrega(double valor, const QString &texto);
    void agrega(const QString &valor, const QString &texto);
    bool vacia() const { return m_numeros.isEmpty() && m_textos.isEmpty(); }
    // The item's text for the cell, none when no item matches.
    std::optional<QString> texto(const db::Variant &celda) const;

private:
    QMap<double, QString> m_numeros;
    QHash<QString, QString> m_textos;
};

} // namespace ui
