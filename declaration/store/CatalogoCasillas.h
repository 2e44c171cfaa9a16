#pragma once
// The box catalogue: for each box that the form shows or the save writes, how a stored value
// is shown and how a value is stored; and the named box groups. The controls that hold the
// boxes are the form's; Almacen maps each box to its control.

#include "declaration/store/ListaCasillas.h"

#include <QString>
#include <vector>

class Frm869;
class OpcionPar;

namespace declaracion {

// How loading shows a stored value.
enum class Muestra {
    Nada,           // annex-owned boxes and those the save writes from elsewhere (002, 005, ...)
    Importe,        // plain grouping of the stored text
    Deduccion,      // CasillasNegativas and 146
    ConSigno,       // CasillasConSigno
    Ruc,            // 208, 231, 232
    Texto,          // the stored text unchanged, in its text box
    Fecha,          // yyyymmdd into a masked date box
    NombreSocio,    // 510-519: appended, untrimmed, to the partner's name
    TipoPago,       // 599
    Respuesta,      // CasillasRespuesta
    Rectificacion,  // 871 (AlcanceRectificacion)
    Ubigeo,         // 812: the text box and core::gsUbigeo
};

// The catalogue row of a box number; Nada for a box that is neither shown nor written.
Muestra CatalogoCasillas(int casilla);

// CasillasAnexo: written and shown by the annex assistants; the save keeps their rows.
bool EsCasillaAnexo(int casilla);
// CasillasTexto: stored unchanged, matched on the box's three-character text ("015", "871").
bool EsCasillaTexto(const QString &casilla);
// CasillasConSigno: shown with their sign.
bool EsCasillaConSigno(int casilla);
// "05" for the payment boxes 180 and 181, "01" for every other box.
QString IdCasilla(int casilla);

// CasillasRespuesta: the identification answers, each with its variable and option pair.
struct CasillaRespuesta {
    int casilla;
    QString Frm869::*variable;
    OpcionPar *Frm869::*opcion;
};
const std::vector<CasillaRespuesta> &CasillasRespuesta();

} // namespace declaracion
