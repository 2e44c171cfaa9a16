#pragma once
// The report writers' state: one object for the whole run, shared by the
// writers, the report start and end, the declaration report and its sheets.
// Counters are 16-bit as the writers keep them: a step past 32767 raises
// vb::RuntimeError 6.

#include <QString>

namespace reportes {

class Reporte;

struct EstadoReporte {
    // The text report of ImprimeLinea.
    qint16 giPaginaRep = 0;   // its page; tags are written only while it is at most 1
    qint16 giLineasHoja = 0;  // lines written on its page
    qint16 giPosYRep = 0;     // y of its last text line
    qint16 giAnchoRep = 0;    // its width in characters: chooses the lines a page
    qint16 giHojaActual = 0;  // sheet being written
    QString gsMargenRep;      // left margin of its text lines
    // Working texts of its page header.
    QString gsLineaRep, gsTituloRep, gsFechaRep, gsHoraRep, gsPaginaTexto;
    double gdHojasTexto = 0;

    // The declaration report's page estimate and what the sheets need to know of it.
    qint16 giHojasDecl = 0;
    QString gsTotalHojas;
    bool gbHayDistUtil = false;
    bool gbHayVehiculos = false;

    // The report being written; null between reports.
    Reporte *archivo = nullptr;
};

EstadoReporte &Estado();

} // namespace reportes
