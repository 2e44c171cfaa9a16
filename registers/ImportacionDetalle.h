#pragma once
// One run of a detail import, without its dialog, all in one write transaction
// (core::ImportacionTexto):
// - the check pass, per line in order: the line trimmed of blanks ends with "|" ("Cada línea
//   del archivo debe terminar con el separardor |"), and it holds the fields' separators
//   ("El archivo de Importación no tiene el número de campos correctos"); a separator read
//   beyond character 255 of its line is error 6. A refusal registers and writes nothing;
// - the import pass: the error report started, each line cut into its fields (trimmed),
//   checked, its findings written, a valid record stored; the counts after each line;
// - the end: the report registered and put in place, then the commit.
// Any failure rolls everything back, report and SPOOL row included, before the caller shows
// why. A failure inside one record's check (a number too large to read, a database error in
// a lookup) does not stop the run: the record is rejected with a finding that gives the
// error's number and description.

#include "core/data/ErrorEjecucion.h"
#include "core/data/ImportacionTexto.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Database; }

namespace registros {

class ReglasImportacion;

class ImportacionDetalle {
public:
    struct Resultado {
        core::ImportacionTexto::Fin fin = core::ImportacionTexto::Fin::Completa;
        core::ErrorEjecucion error;   // SinArchivo, Fallida
        int adicionados = 0;
        int modificados = 0;
        int rechazados = 0;
        QString reporte;              // Completa: the report's file name
    };

    // `carpeta`: the folder chosen; `titulo`: the title of the check pass's refusals and of a
    // file too large to import.
    ImportacionDetalle(db::Database &db, ReglasImportacion &reglas, const QString &carpeta, const QString &titulo);

    // After each line: the counts so far.
    std::function<void(int adicionados, int modificados, int rechazados)> trasLinea;

    QString rutaArchivo() const;
    Resultado ejecuta();

    // The line cut into n fields, each trimmed of blanks (missing ones empty).
    static QStringList Campos(const QString &linea, int n);
    // The check pass's rules for a line.
    static bool TerminaEnSeparador(const QString &linea);
    // Exactly (or at least) n "|"; raises error 6 for one read beyond character 255.
    static bool TieneSeparadores(const QString &linea, int n, bool exactos);

private:
    db::Database &m_db;
    ReglasImportacion &m_reglas;
    QString m_carpeta, m_titulo;
};

} // namespace registros
