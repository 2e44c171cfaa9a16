#pragma once
// One run of the trial-balance import, without its dialog: the working trial balance seeded
// again from the chart, the file checked as a whole and loaded line by line, all in one
// transaction (core::ImportacionTexto). Rejected lines go to the error file, which is
// written whole at the end of a completed run that rejected something; a completed run
// without rejections removes an older one. An error file that cannot be written ends the run
// as Fallida (error 61 when the disk has no room, else 75, naming the file). A run that does
// not complete changes nothing, neither the balance nor the error file.

#include "core/data/ImportacionTexto.h"

#include <QString>
#include <functional>

namespace db { class Database; }

namespace balance {

class ImportacionBalance {
public:
    struct Resultado {
        core::ImportacionTexto::Fin fin = core::ImportacionTexto::Fin::Completa;
        core::ErrorEjecucion error;   // Fallida, SinArchivo
        int transferidos = 0;
        int rechazados = 0;
    };

    // The declarant as the status bar shows it; the folder chosen in the dialog.
    ImportacionBalance(db::Database &db, const QString &carpeta, const QString &ruc, const QString &razonSocial);

    // Before each line: false ends the run (stopped). After each line: the counts.
    std::function<bool()> antesDeLinea;
    std::function<void(int transferidos, int rechazados)> trasLinea;
    // The title of the field-count refusal and of a file too large (the dialog's caption).
    QString tituloDialogo = QStringLiteral("Importar");

    // gsFormulario & RUC & gsPeriodo.
    QString raiz() const;
    QString rutaArchivo() const;   // folder, "/" unless it ends with one, raiz & ".TXT"
    QString rutaErrores() const;   // gsRutaRpt & "/" & raiz & ".Err"

    // An empty folder ends the run as Fallida with error 5, before anything is read.
    Resultado ejecuta();

private:
    db::Database &m_db;
    QString m_carpeta, m_ruc, m_razon;
};

} // namespace balance
