#pragma once
// quenor's run-time values of its own and the state of its line writer, for
// the whole run; the rest (gdbDatos, gsRutaTmp, gsUsuario, gsSQL) are core's.

#include "core/data/ErrorEjecucion.h"

#include <QString>

namespace resumen {

class SalidaTexto;

struct EstadoResumen {
    QString gsRutaReportes;               // core::gsRutaRpt & "/": every summary file
    // The line writer: "ARCHIVO" writes to giArchivoTexto, anything else to the printer.
    QString gsSalida;
    SalidaTexto *giArchivoTexto = nullptr; // the open output; null when none
    QString gsArchivoTexto;                // path of the text file being written
    // Font state; it acts only on the printer.
    QString gsNombreFuente = QStringLiteral("Courier New");
    qint16 giTamanoFuente = 8;
    bool gbNegrita = false;
    bool gbCursiva = false;
    bool gbSubrayado = false;
    bool gbNuevaPagina = false;            // a page break before the next line written
    // Steps of the run that failed; any makes the exit status non-zero.
    int fallos = 0;
};

EstadoResumen &Estado();

// The step of the run that failed, which ended it: one line on standard error
// (core::Mensaje, title "quenor") naming the step and the error; counted.
void ReportaFallo(const QString &paso, const core::ErrorEjecucion &error);

} // namespace resumen
