#pragma once
// The one writer of a declaration's box row (DET): the declaration form's save and the box
// assistants both call it, each with its own variant.

#include "platform/db/Variant.h"

#include <QString>

namespace declaracion {

struct VarianteCasilla {
    // A value of exactly one tab, line feed or carriage return writes nothing.
    bool controlVacio;
    // I_VALOR as the box's kind wants it (text boxes keep their text) and IDCASILLA by box
    // ("05" for 180 and 181); otherwise always "###########0" and "01".
    bool segunCasilla;
};

// The declaration form's own boxes.
inline constexpr VarianteCasilla kCasillaFormulario{true, true};
// The amount rows of the assistants.
inline constexpr VarianteCasilla kCasillaAsistente{false, false};

// Adds the box row of the declaration (the trimmed RUC and period, core::gsFormulario) or
// edits the one there, its check number over the first six columns. False, writing nothing,
// for Null, a blank value and an unfilled date ("________"). The pointer is the caller's.
// A database failure raises.
bool GrabaFilaCasilla(const QString &casilla, const db::Variant &valor, const QString &ruc, const QString &periodo,
                      const VarianteCasilla &variante);

} // namespace declaracion
