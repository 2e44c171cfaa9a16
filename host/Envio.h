#pragma once
// The host's sending step: the stored declaration copied into the sent copies
// under a new correlative, with a control number, as the host does when it
// generates the file for ZARFO.

#include <QString>

#include <exception>

namespace db { class Database; }

namespace host {

struct Envio {
    QString correl;      // "001", "002", … per declaration
    QString control;     // eight digits, next over every sending
    QString orden;       // an order number ZARFO would assign: digits
    QString ordenDigito; // its check digit against the control number
};

// In one write transaction: the next CORREL of the declaration and the next
// control number over HCAB; CAB, DET, ACTA and every table of the send-table
// map (envio_t, form "0971") copied from origin to destination, the rows of
// the declaration, columns matched by name; HCAB gets FEC_ENV now, CONTROL and
// no order number. Throws std::runtime_error when the declaration is not
// stored, the engine's error when a copy fails; nothing is written then.
Envio EnviaDeclaracion(db::Database &database, const QString &ruc, const QString &periodo = QStringLiteral("2004"),
                       const QString &formulario = QStringLiteral("0971"));

// How velquor words a failure: a database error with its number ("3049 - Cannot open
// database …"), any other by its text.
QString failureText(const std::exception &error);

} // namespace host
