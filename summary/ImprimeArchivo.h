#pragma once
// quenor's line writer and its reader of RPT files: the plain summary becomes
// a text file, the tags of the report mark-up acting on the font state.

#include <QString>

namespace resumen {

// Writes one line to the current output (Estado().gsSalida, giArchivoTexto):
// first the line holding Chr(15) when a page break is pending, then the line,
// one blank for a line that is empty or blank. There is no printer here: the
// printer as output raises vb::RuntimeError 482.
void ImprimeLineaResumen(const QString &linea);

// Reads `archivo` in the RPT folder and writes it: to the printer for the
// target "PRINTER", else to the text file gsRutaReportes & the name up to its
// first "." & ".txt". A line without "<!" is written as it stands; a line with
// one writes nothing, and only its first tag acts (font, fontsize, bold,
// underline, italic, np). Resets the font state, not a pending page break.
// A missing input: "Archivo Físico del Reporte no Existe", the empty text file
// in place, false. Any other failure shows its message under "Impresión",
// keeps no half file and answers false.
bool ImprimeArchivo(const QString &archivo, const QString &destino);

// True when the path names an existing file; false, without a message, when
// it or its folder is missing. A look-up that fails for another reason says so
// under "Error de Ejecución" and answers false.
bool HayArchivo(const QString &ruta);

} // namespace resumen
