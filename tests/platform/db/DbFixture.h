#pragma once
// A fresh database file in a temporary folder, with small tables made through
// the layer's own DDL.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/TableDefs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace dbtest {

// The engine's error number that the call raises; 0 when it raises none.
inline int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const db::JetError &e) {
        return e.number();
    }
    return 0;
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        db = db::Database::create(path());
    }

    QString path() const { return m_dir.filePath(QStringLiteral("datos.db")); }
    QString folder() const { return m_dir.path(); }

    void exec(const QString &sql, int options = db::dbFailOnError) { db->Execute(sql, options); }

    // Every row of a query, each as its field texts joined by "|".
    QStringList rows(const QString &sql, int type = db::dbOpenSnapshot)
    {
        auto rs = db->OpenRecordset(sql, type);
        QStringList out;
        while (!rs->EOF_()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << rs->field(i).toString();
            out << fields.join(QLatin1Char('|'));
            rs->MoveNext();
        }
        return out;
    }

    long count(const QString &table)
    {
        return long(db->OpenRecordset(QStringLiteral("SELECT count(*) FROM ") + table, db::dbOpenSnapshot)
                        ->field(0)
                        .toLongLong());
    }

    std::shared_ptr<db::Database> db;

private:
    QTemporaryDir m_dir;
};

} // namespace dbtest
