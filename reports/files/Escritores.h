#pragma once
// The report-file writers. Each appends lines to the report being written
// (Reporte.h); with none open they raise vb::RuntimeError 52. Their counters
// live in Estado() (EstadoReporte.h).
//
// The mark-up, one command or tag a line, positions in twips from the sheet's
// top-left corner, sheets from 0, every field followed by "|":
//   pPos|X|Y|text|True or False|size|sheet|    a text, its top at X, Y
//   pCuadro|x1|y1|x2|y2|sheet|                 a frame
//   pNuevaHoja                                 a new sheet
//   <!name!>value<!/name!>                     a tag (font, nHojas, Color, Orientacion, ...)
// A "|" inside a text would end its field: the writers put "¦" in its place.

#include <QString>
#include <optional>

namespace reportes {

// One pPos line; "pNuevaHoja" as the text writes that line alone (and starts the
// line count of the text report again); a text beginning "<!" is a tag, written
// unchanged while Estado().giPaginaRep is at most 1 and dropped after.
// Without a size the size field is empty (the viewer reads 8).
void ImprimePos(int X, int Y, const QString &stexto, bool bColo, std::optional<int> iTama, int iHoja);
// One pPos line whatever the text: a declaration's value that begins "<!" or
// reads "pNuevaHoja" is printed, never taken for a tag or a new sheet.
void ImprimeTexto(int X, int Y, const QString &stexto, bool bColo, std::optional<int> iTama, int iHoja);

// One pCuadro line.
void ImprimeCuadro(int x1, int y1, int x2, int y2, int iHoja);

// A tag (dropped, uncounted, after page 1), or one line of the fixed-width text
// report: "pPos|10|" y "|" text "|False|8|" sheet "|", y 175 under the last
// line, the sheet giPaginaRep - 1. The written line is left in sLinea. Counts
// every line written; a full page (85 lines below width 83, 83 up to width
// 149, 64 from 150) goes on with "pNuevaHoja" and ImprimeCabeceraErrores.
void ImprimeLinea(QString &sLinea);
void ImprimeLinea(const QString &sLinea);

// The page header of the text report (the transfer-error report).
void ImprimeCabeceraErrores();

// The text right-aligned in ancho positions: at most 80 blanks in front; a
// text as long as the width or longer comes back unchanged, never cut.
QString AlineaDerecha(const QString &texto, int ancho);

} // namespace reportes
