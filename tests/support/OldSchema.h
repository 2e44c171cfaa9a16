/*
 * Rebuilds one table of an open database without its generated byte and date CHECK constraints,
 * keeping its columns, key and rows. exec runs one statement and fails the current test on any
 * SQLite error, with that error's message. removeTypeChecks reads the table's CREATE statement
 * from sqlite_master and strips those constraints. It then swaps the table through a rename, a
 * recreate, a copy and a drop inside one transaction, and refreshes the layer's table definitions.
 */
#pragma once
// A table as the database layer made it before it checked Byte ranges and
// dates: the same columns, key and rows, without those checks.

#include "platform/db/Database.h"
#include "platform/db/TableDefs.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace oldschema {

inline void exec(db::Database &database, const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(database.handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
}

inline void removeTypeChecks(db::Database &database, const QString &table)
{
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database.handle(), "SELECT name, sql FROM sqlite_master WHERE type='table' AND name=? "
                                                    "COLLATE NOCASE", -1, &st, nullptr), SQLITE_OK);
    const QByteArray wanted = table.toUtf8();
    sqlite3_bind_text(st, 1, wanted.constData(), int(wanted.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << table.toStdString();
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    QString sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    // Matches a constraint named "__byte_…" or "__date_…" whose CHECK body holds at most one level
    // of nested parentheses, together with the space before it.
    static const QRegularExpression check(QStringLiteral(R"( CONSTRAINT "__(byte|date)_[^"]*" CHECK \((?:[^()]|\([^()]*\))*\))"));
    sql.remove(check);
    // A marker that is still there belongs to a constraint the pattern could not match, so the
    // test stops before any table is touched.
    ASSERT_FALSE(sql.contains(QLatin1String("__byte_")) || sql.contains(QLatin1String("__date_"))) << sql.toStdString();
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    const QString old = QLatin1Char('"') + name + QStringLiteral("__old\"");
    exec(database, QStringLiteral("BEGIN"));
    exec(database, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted, old));
    exec(database, sql);
    // SELECT * works because the recreated table has the same columns in the same order; its
    // statement only lost constraints.
    exec(database, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoted, old));
    exec(database, QStringLiteral("DROP TABLE ") + old);
    exec(database, QStringLiteral("COMMIT"));
    database.tableDefs().Refresh();
}

} // namespace oldschema
