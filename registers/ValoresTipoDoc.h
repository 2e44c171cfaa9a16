#pragma once
// The document types that the grid of profit-distribution retentions offers in its tipo_doc
// column: a value list that shows each stored code by its short name.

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

// Adds those types to the value list of the grid's tipo_doc column: a cell of that column then
// shows the name of its code (the code itself when the list has no such item).
void CargaValoresTipoDoc(ui::QueryGrid &grid);

} // namespace registros
