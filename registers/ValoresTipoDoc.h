#pragma once
// The value lists of the grids' tipo_doc columns: each stored code shown by its short name
// (the retention grid of the declaration form, the box assistant's grid).

#include <QString>
#include <vector>

namespace ui { class QueryGrid; }

namespace registros {

struct ValorLista {
    int valor;      // the type code as a number
    QString texto;  // the short name
};

// Document types of the parameter list 044 flagged for the retentions (Funcion character 88
// "1"), in the order of the code's value: the code and the 12 characters of Funcion from 32
// (the short name, trailing blanks kept).
std::vector<ValorLista> TiposDocRetencion();

// The box assistant's list: the same flagged types in the same order, each named by the 10
// characters of Funcion from 32.
std::vector<ValorLista> TiposDocCasilla();

// Adds those types to the value list of the grid's tipo_doc column: a cell of that column then
// shows the name of its code (the code itself when the list has no such item). The column
// still reads the stored code.
void CargaValoresTipoDoc(ui::QueryGrid &grid);
void CargaValoresTipoDoc(ui::QueryGrid &grid, const std::vector<ValorLista> &tipos);

} // namespace registros
