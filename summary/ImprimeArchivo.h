#pragma once
// quenor's line writer and its reader of RPT files: the plain summary becomes
// a text file, the tags of the report mark-up acting on the font state.

#include <QString>
#include <QStringList>

namespace resumen {

// Writes one line to the current output (Estado().gsSalida, giArchivoTexto):
// first the line holding Chr(15) when a page break is pending, then the line,
// one blank for a line that is empty or blank. There is no printer here: the
// printer as output raises vb::RuntimeError 482.
void ImprimeLineaResumen(const QString &linea);

class SalidaTexto;

// While it lives, the line writer writes into `salida` (gsSalida "ARCHIVO");
// then into nothing.
class EscribeEn {
public:
    explicit EscribeEn(SalidaTexto &salida);
    ~EscribeEn();
    EscribeEn(const EscribeEn &) = delete;
    EscribeEn &operator=(const EscribeEn &) = delete;
};

// The reader's rules on lines at hand, into the current output: the font
// state reset (not a pending page break), then a line without "<!" written as
// it stands, a line with one writing nothing, only its first tag acting (font,
// fontsize, bold, underline, italic, np). Raises what the writer raises.
void ImprimeLineas(const QStringList &lineas);

// The name of the text file of `archivo`: the name up to its first "." & ".txt".
QString NombreTexto(const QString &archivo);

// Reads `archivo` in the RPT folder and writes it by ImprimeLineas: to the
// printer for the target "PRINTER", else to the text file gsRutaReportes &
// NombreTexto(archivo). A missing input: "Archivo Físico del Reporte no
// Existe", the empty text file in place, false. Any other failure shows its
// message under "Impresión", keeps no half file and answers false. (quenor's
// run converts the lines it has just composed, never a file it finds.)
bool ImprimeArchivo(const QString &archivo, const QString &destino);

// True when the path names an existing file; false, without a message, when
// it or its folder is missing. A look-up that fails for another reason says so
// under "Error de Ejecución" and answers false.
bool HayArchivo(const QString &ruta);

} // namespace resumen
