#pragma once
// The concept each box of the declaration holds, as the printed declaration names it: the row
// labels of its sheets (balance sheet, equity, profit and loss, tax, credits, debt, ITF,
// identification and complementary information). One table for the printout and for the
// declaration form, which shows the concept beside each amount box. No widgets.

#include <QString>
#include <vector>

namespace core {

struct ConceptoCasilla {
    int casilla;
    // The text as the printed row carries it: the second line of a paired row of the profit and
    // loss statement is blanks and its word ("Pérdida"), as printed. The boxes of the balance to
    // settle (137, 138, 139, 161) have no row of their own: their text joins the printed words
    // around them (137 holds the choice between the two printed beside it).
    QString etiqueta;
};

// Every box with a concept, in the order of the printed sheets.
const std::vector<ConceptoCasilla> &TablaConceptosCasilla();

// The printed text of the box; empty for a box the printed declaration names no concept for.
QString EtiquetaCasilla(int casilla);

// The concept as one line for a caption: runs of blanks as one, and the second line of a paired
// row named after the first ("Resultado Bruto Pérdida").
QString ConceptoCasillaCorto(int casilla);

} // namespace core
