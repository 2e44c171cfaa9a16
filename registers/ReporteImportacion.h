#pragma once
// The error report of a detail import (report code "RPJ017"), written through the report
// writer from its start to its end. Each page: the tags (each a line of its own), seven
// header lines (date and "Pag . " n, time, title, "RUC :", an empty line, the column heads and
// their dashes), "<!/bold!>", then the finding lines; the 50th text line of a page turns it
// ("pNuevaHoja" and the next page's header), so a page holds 43 findings. Text line n of a
// page stands at x 100, y 700 + 270 × n, on sheet iPagina (from 0), as five blanks and the
// line. A finding line is five blanks, field 1 in 12 and field 2 in 20 characters, and the
// message.
//
// Registered and put in place by Termina, inside the caller's transaction when one is open:
// a run rolled back afterwards leaves neither the file nor its SPOOL row. Any write failure
// raises (the report would otherwise be registered incomplete).

#include "reports/files/Reporte.h"

#include <QString>
#include <QStringList>

namespace registros {

struct FormatoReporte {
    QStringList etiquetas;   // the opening tags of each page
    QString titulo;          // the third header line, after 10 blanks
};

class ReporteImportacion {
public:
    // Starts the report and writes the first page's header.
    ReporteImportacion(const FormatoReporte &formato, const QString &ruc);

    void InsertaLineaRep(const QString &sLinea);
    void Hallazgo(const QString &campo1, const QString &campo2, const QString &mensaje);
    // The report's file name (eight digits and ".PRN").
    QString Termina();

    int pagina() const { return m_pagina; }

private:
    void CabeceraRep(const QString &pagina);

    FormatoReporte m_formato;
    QString m_ruc;
    reportes::Reporte m_reporte;
    int m_linea = 1;   // iLinea: the next text line of the page, 1 to 50
    int m_pagina = 0;  // iPagina: the sheet
};

} // namespace registros
