#pragma once
// One run of a text import: the file read once (its name found ignoring case, code page
// 1252, CR LF or LF; a final line end adds no line), checked as a whole, then handed line by
// line to the caller inside one write transaction. The file is read before the transaction
// opens, so whatever stands under the name never holds the database's write lock: only a
// regular file is read (anything else is a missing file), and one larger than
// files::kMaxReadSize is refused unread with TextoArchivoGrande. Every way out but a
// completed run rolls the transaction back before anything is shown, so a refused, missing,
// failing or stopped import leaves the database exactly as before.
//
//   core::ImportacionTexto imp(*gdbDatos, ruta);
//   imp.agregaPasada({{tieneNueveSeparadores, texto, 16, titulo}});
//   imp.agregaPasada({{terminaEnSeparador, otroTexto, 16, otroTitulo}});
//   const auto r = imp.ejecuta({.antes = reinicia, .linea = procesa});
//
// Whole-file checks come in passes: each pass reads every line and runs its rules on it in
// order; the first line that breaks a rule refuses the file. A later pass runs only when
// the earlier ones passed. The refusal's message is shown here (after the rollback): the
// rule's text exactly, then a second line naming the file and its first bad line. A file
// too large is a refusal too (line 0), shown here as critical under tituloArchivoGrande.
// The caller shows every other message, from the result.

#include "core/data/ErrorEjecucion.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db { class Database; }

namespace core {

// A rule every line of the file must keep, and the message that refuses the file.
struct ReglaArchivo {
    std::function<bool(const QString &linea)> cumple;
    QString texto;
    int estilo = 16;
    QString titulo;
};

// The fields of a line: the text before each "|", from the start, at most `maximo` of them
// (0: all); the text after the last "|" is no field. Fields are not trimmed.
QStringList CortaCampos(const QString &linea, int maximo = 0);
// The "|" of a line, counted from its start; the count stops once it passes `tope`
// (so more than `tope` answers `tope` + 1).
int CuentaSeparadores(const QString &linea, int tope);

class ImportacionTexto {
public:
    enum class Fin {
        Completa,    // every line handed over; committed
        SinArchivo,  // no regular file could be read (error 53); the database untouched
        Rechazada,   // a whole-file check or the size refused it; its message shown; rolled back
        Detenida,    // the line hook asked to stop; rolled back
        Fallida,     // a hook or the commit raised; rolled back
    };
    struct Resultado {
        Fin fin = Fin::Completa;
        int lineaRechazada = 0;    // Rechazada: the first bad line, from 1 (0: the file too large)
        ErrorEjecucion error;      // Fallida: what was raised; SinArchivo: 53
        int lineas = 0;            // lines of the file
    };
    // The caller's steps; each may raise, which ends the run as Fallida.
    struct Etapas {
        std::function<void()> antes;         // in the transaction, before the file is checked
        std::function<void()> trasChequeos;  // after the whole-file checks passed
        // Each line with its number (from 1); false stops the run (Detenida).
        std::function<bool(int numero, const QString &linea)> linea;
        std::function<void()> alFinal;       // after the last line, before the commit
    };

    ImportacionTexto(db::Database &db, const QString &ruta);

    void agregaPasada(std::vector<ReglaArchivo> reglas);
    // The title of the refusal of a file too large (the application's unless given).
    void tituloArchivoGrande(const QString &titulo) { m_tituloGrande = titulo; }
    Resultado ejecuta(const Etapas &etapas);

    // The refusal message: the rule's text, then the file and its line.
    static QString TextoRechazo(const QString &texto, const QString &ruta, int linea);
    // The refusal of a file larger than files::kMaxReadSize, naming it.
    static QString TextoArchivoGrande(const QString &ruta);

private:
    db::Database &m_db;
    QString m_ruta;
    QString m_tituloGrande;
    std::vector<std::vector<ReglaArchivo>> m_pasadas;
};

} // namespace core
