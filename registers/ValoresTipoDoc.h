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
// "1"), by code as a number: the code and the short name (Funcion characters 32 to 43).
std::vector<ValorLista> TiposDocRetencion();

// The box assistant's list: the same flagged types read in the order of their code's value,
// each named by the 10 characters of Funcion from 32.
std::vector<ValorLista> TiposDocCasilla();

// Adds those types to the value list of the grid's tipo_doc column: a cell of that column then
// shows the name of its code (the code itself when the list has no such item).
void CargaValoresTipoDoc(ui::QueryGrid &grid);
void CargaValoresTipoDoc(ui::QueryGrid &grid, const std::vector<ValorLista> &tipos);

} // namespace registros
