#pragma once
// Fillers and selection of the combo boxes that list parameter rows and
// document types. Items are fixed-layout texts that callers cut by position. A
// filled list has nothing chosen and has run no handler but the clear's (index -1).

#include "platform/ui/ListaDesplegable.h"

#include <QString>

class QComboBox;

namespace core {

// Document types of list 044 whose Funcion has "1" at posicionFlag, in display
// order: code (2), "  -  ", name filled to 60, length, blank, character kind,
// blank, length kind. With blancoPrimero, a first item of 75 blanks.
void CargaComboTipoDoc(ui::ListaDesplegable *combo, qint16 posicionFlag, bool blancoPrimero);
// What a document type's item shows: its code and name, without the length and kinds
// that follow them. The fillers give it to the open list's lines.
ui::ListaDesplegable::Cara CaraTipoDoc();
// The item of one document type (its Argumento, without leading zero) as
// CargaComboTipoDoc builds it; "" when list 044 has no such row flagged at posicionFlag.
QString ItemTipoDoc(const QString &codigo, qint16 posicionFlag);
// The same with the short name.
void CargaComboTipoDocCorto(ui::ListaDesplegable *combo, qint16 posicionFlag, bool blancoPrimero);
// Rows of a parameter list whose key matches the pattern: key filled to 12,
// five blanks, then the description (empty when its first 15 characters are blank).
void CargaComboParam(ui::ListaDesplegable *combo, const QString &numero, const QString &patron, qint16 longitud,
                     qint16 inicio, bool blancoPrimero, quint8 columnaOrden);
// Selects item 0, then each item in turn until the first whose first `longitud`
// characters, trimmed, equal the trimmed key; every real change runs the
// combo's handler. Without a match the last item stays selected.
void SeleccionaCombo(QComboBox *combo, const QString &clave, qint16 longitud);

} // namespace core
