#pragma once
// One report file from its start to its end: the only way a report file is
// written (the declaration report, the import-error reports, quenor's summary).
//
//     reportes::Reporte rep(QStringLiteral("RPJ017"), 6, ruc);   // the start
//     reportes::ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
//     reportes::ImprimePos(100, 970, QStringLiteral("     ..."), false, 8, 0);
//     const QString nombre = rep.Termina();                       // the end
//
// The start resets the writers' counters (page 1, no lines, sheet 0, y 0), sets
// core::gsDestino to "ARCHIVO" and opens a temporary file in the RPT folder; the
// writers append to it, in code page 1252 with CR LF. The end registers the
// report (core::RegistraSpool) and renames the temporary to the name handed out,
// both in one write transaction, then sets core::gsArchivoRep. So a report is
// either whole and registered, or absent with no SPOOL row.
//
// Inside a caller's open transaction (an import's run) the end joins it: should
// the caller roll back, the file is removed with its row. No message is ever
// shown here: every failure raises (vb::RuntimeError or db::JetError) for the
// caller to report, after its transaction has ended.

#include <QString>
#include <memory>
#include <variant>

namespace reportes {

class Reporte {
public:
    // Raises 53 naming the folder when the RPT folder does not exist, 61 (no
    // room) or 75 when the temporary cannot be created, 55 while another report
    // is being written.
    Reporte(const QString &codigo, qint16 tipoDoc, const QString &numeroDoc);
    // The document type as a text for the column to convert (quenor's
    // command line); a type it refuses is a failure of the end.
    Reporte(const QString &codigo, const QString &tipoDoc, const QString &numeroDoc);
    // An unfinished report is abandoned: its temporary removed, nothing registered.
    ~Reporte();
    Reporte(const Reporte &) = delete;
    Reporte &operator=(const Reporte &) = delete;

    // Registers the report and puts the file in place under its name in the
    // RPT folder, replacing a file of that name; answers the name (eight digits
    // and ".PRN", without folder). A failure to write, sync or rename the file
    // raises 61 (no room: a full disk, quota or file-size limit) or 75, and
    // leaves neither file nor row.
    QString Termina();
    // Drops the report: the temporary removed, nothing registered.
    void Abandona();

    bool abierto() const;
    // A write to the file has failed: the report can only be abandoned. Every
    // later write, and the end, raise the same error again.
    bool fallido() const;
    // One line as it stands (the writers build theirs; quenor's header writes
    // its own), ended by CR LF; characters outside code page 1252 become "?".
    void escribe(const QString &linea);

private:
    Reporte(const QString &codigo, const std::variant<qint16, QString> &tipoDoc, const QString &numeroDoc);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace reportes
