#pragma once
// Runs the installer's statements one by one, each in its own savepoint, so
// that a refused statement is skipped and the run goes on.
// Expected failures stay silent: the DROP of a table or key that is not
// there, the CREATE of a table that exists, and those the caller expects.
// Any other failure is kept as a "title: text" line for the caller, unless
// it leaves nothing writable (a full disk, a read-only database or folder, an
// I/O error, a damaged file, the run's transaction ended by SQLite): then the
// run stops at once with that first cause, and is undone.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace installer {

class StatementRunner {
public:
    explicit StatementRunner(db::Database &db) : m_db(db) {}

    // True when the statement ran.
    bool EjecutaSentencia(const QString &sql, bool fallaEsperada = false);
    // Records a failure that did not come from a statement.
    void addFailure(const QString &text);
    // Throws the stop of the run (InstallError, Undone) when the failure leaves
    // nothing writable; where names the statement or field, as in its line ("" for none).
    void stopIfNothingWritable(const db::JetError &e, const QString &where) const;

    const QStringList &failures() const { return m_failures; }
    db::Database &database() { return m_db; }

private:
    bool isExpectedFailure(const QString &sql);
    db::Database &m_db;
    QStringList m_failures;
};

} // namespace installer
