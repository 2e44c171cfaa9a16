/*
 * Runs each statement inside a nested transaction that acts as its savepoint. On a database error
 * it first checks whether writing is still possible, and throws an undoing InstallError if not. It
 * then decides whether the failure was expected by looking at the current table definitions, and
 * keeps only unexpected failures as formatted lines.
 */
#include "installer/StatementRunner.h"

#include "installer/InstallError.h"
#include "platform/db/TableDefs.h"

#include <QRegularExpression>

namespace installer {

bool StatementRunner::EjecutaSentencia(const QString &sql, bool fallaEsperada)
{
    try {
        // If Execute throws, commit is never reached and this savepoint is undone, leaving any
        // outer transaction open.
        db::Transaction savepoint(m_db);
        // Fail on error so that a refused row is seen (and reported) rather than lost.
        m_db.Execute(sql, db::dbInconsistent | db::dbFailOnError);
        savepoint.commit();
        return true;
    } catch (const db::JetError &e) {
        // The savepoint is rolled back here: the state is the one before the statement.
        stopIfNothingWritable(e, sql.trimmed());
        // The caller's flag is tested first, so the schema lookup in isExpectedFailure runs only
        // when the caller did not already expect the failure.
        if (!fallaEsperada && !isExpectedFailure(sql))
            addFailure(QStringLiteral("%1 - %2 [%3]")
                           .arg(e.number())
                           .arg(e.description(), sql.trimmed()));
        return false;
    }
}

void StatementRunner::stopIfNothingWritable(const db::JetError &e, const QString &where) const
{
    // The run stops when the error number ends writing or the database reports that its
    // transaction was lost.
    if (!db::endsWriting(e.number()) && !m_db.transactionLost())
        return;
    QString text = QStringLiteral("%1 - %2").arg(e.number()).arg(e.description());
    if (!where.isEmpty())
        text += QStringLiteral(" [%1]").arg(where);
    // Undone tells Installer not to commit, so the run's work is discarded.
    throw InstallError(text, InstallError::Undone);
}

void StatementRunner::addFailure(const QString &text)
{
    // The line reads "title: number - description [statement]".
    m_failures << kTituloError + QStringLiteral(": ") + text;
}

bool StatementRunner::isExpectedFailure(const QString &sql)
{
    // Matches whole statements such as "DROP TABLE TMPACTA" or "ALTER TABLE ACTA DROP Constraint
    // PK_ACTA " (trailing blank allowed). The CREATE pattern matches only the start.
    static const QRegularExpression dropTable(
        QStringLiteral(R"(^\s*DROP\s+TABLE\s+(\w+)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dropKey(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(\w+)\s+DROP\s+CONSTRAINT\s+(\w+)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(\w+))"), QRegularExpression::CaseInsensitiveOption);

    db::TableDefs &defs = m_db.tableDefs();
    // Refreshed so that tables created or dropped earlier in the run are seen.
    defs.Refresh();
    QRegularExpressionMatch m;
    if ((m = dropTable.match(sql)).hasMatch())
        return !defs.exists(m.captured(1));
    // Example: dropping PrimaryKey from ACTA whose key is named PK_ACTA is expected and silent.
    // Dropping PK_ACTA from that table and failing is reported.
    if ((m = dropKey.match(sql)).hasMatch())
        return !defs.exists(m.captured(1))
               || defs.primaryKeyName(m.captured(1)).compare(m.captured(2), Qt::CaseInsensitive) != 0;
    if ((m = createTable.match(sql)).hasMatch())
        return defs.exists(m.captured(1));
    // Inserts, updates and ADD CONSTRAINT are never treated as expected.
    return false;
}

} // namespace installer
