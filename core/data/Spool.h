#pragma once
// Registration of a report file in the host's SPOOL table.

#include <QString>

namespace core {

// Adds a SPOOL row for the report code (next Secuencia of that code, next file
// number over every row of SPOOL) and answers the file name, eight digits and
// ".PRN", to be written in gsRutaRpt. The reads and the insert run in one
// write transaction, so programs registering at the same time get different
// names; a failure leaves no row and reaches the caller.
QString RegistraSpool(const QString &codigo, qint16 tipoDoc, const QString &numeroDoc);
// The same with the document type as a text, as quenor takes it from its
// command line: the column converts it ("06" gives 6, an empty or blank text
// Null); a text it refuses (not a number, out of range) raises, leaving no row.
QString RegistraSpool(const QString &codigo, const QString &tipoDoc, const QString &numeroDoc);

} // namespace core
