#pragma once
// Runs the installer's statements one by one, each in its own savepoint, so
// that a refused statement is skipped and the run goes on.
// Expected failures stay silent: the DROP of a table or key that is not
// there, the CREATE of a table that exists, and those the caller expects.
// Any other failure is kept as a "title: text" line for the caller.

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

    const QStringList &failures() const { return m_failures; }
    db::Database &database() { return m_db; }

private:
    bool isExpectedFailure(const QString &sql);
    db::Database &m_db;
    QStringList m_failures;
};

} // namespace installer
