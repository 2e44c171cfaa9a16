/*
 * Gives each installer test its own installation in a temporary directory. SetUp points WINDIR
 * there, writes the Options settings and the send table, and creates a database holding the host's
 * tables and rows. install and run then exercise the installer against that installation, and
 * value, count and snapshot read the result back. The handle db is state shared by all of these:
 * run closes it for the run and reopens it afterwards, and TearDown closes it and restores WINDIR.
 */
#include "tests/installer/InstallerFixture.h"

#include "host/HostRows.h"
#include "host/HostSchema.h"
#include "host/SendTableMap.h"
#include "installer/Installer.h"
#include "installer/Module1.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"
#include "platform/files/Files.h"
#include "platform/settings/PrivateProfile.h"

#include <QDir>
#include <QTextStream>

void InstallerFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // Whether WINDIR was set is kept apart from its value, so that TearDown can unset it again
    // instead of leaving it set to an empty value.
    m_hadWindir = qEnvironmentVariableIsSet("WINDIR");
    m_oldWindir = qgetenv("WINDIR");
    qputenv("WINDIR", (dir.path() + QStringLiteral("/windows")).toLocal8Bit());
    // The trailing slash lets file names be appended directly, as in datos.db and TMP/env971.txt,
    // and SysPath stores the folder with that slash.
    folder = dir.path() + QStringLiteral("/inst/");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("TMP")));
    ASSERT_TRUE(QDir().mkpath(settings::windowsDirectory()));
    setSetting("SysPath", folder);
    setSetting("DBName", "datos.db");
    databasePath = folder + QStringLiteral("datos.db");
    writeSendTable(host::sendTableMapLines());

    db = db::Database::create(databasePath);
    host::createHostTables(*db);
    host::addMissingRows(*db, host::hostRows());
}

void InstallerFixture::TearDown()
{
    if (db)
        db->Close();
    db.reset();
    if (m_hadWindir)
        qputenv("WINDIR", m_oldWindir);
    else
        qunsetenv("WINDIR");
}

QStringList InstallerFixture::install()
{
    return installer::install(*db, folder);
}

int InstallerFixture::run(QString &err)
{
    if (db)
        db->Close();
    db.reset();
    int status;
    {
        // The stream lives in its own block, so its destruction flushes the run's text into err
        // before the status is returned.
        QTextStream stream(&err);
        status = installer::Module1::Main(stream);
    }
    // If the reopen throws, db stays empty, so value, count and snapshot must not be called after
    // such a run.
    try {
        db = db::Database::open(databasePath);
    } catch (const db::JetError &) {
        // missing or still locked: the test looks at the run's messages only
    }
    return status;
}

void InstallerFixture::writeSendTable(const QStringList &lines)
{
    ASSERT_TRUE(files::writeLines(folder + QStringLiteral("TMP/env971.txt"), lines));
}

void InstallerFixture::setSetting(const QString &key, const QString &value)
{
    ASSERT_TRUE(settings::WritePrivateProfileString("Options", key, value, "ZAVIN.INI"));
}

QString InstallerFixture::value(const QString &sql)
{
    auto rs = db->OpenRecordset(sql, db::dbOpenSnapshot);
    return rs->EOF_() ? QStringLiteral("<none>") : rs->field(0).toString();
}

long InstallerFixture::count(const QString &sql)
{
    return value(sql).toLong();
}

// Describes the database as text, with the tables in case-insensitive name order. Each table gives
// one line with every field's name, type, size and zero-length flag plus the primary key, followed
// by its rows sorted, with nulls written as "<null>" so they differ from empty text. Tables named
// in except are skipped, whatever their case.
QStringList InstallerFixture::snapshot(const QStringList &except)
{
    QStringList out;
    db::TableDefs &defs = db->tableDefs();
    defs.Refresh();
    QStringList tables = defs.tableNames();
    tables.sort(Qt::CaseInsensitive);
    for (const QString &t : tables) {
        if (except.contains(t, Qt::CaseInsensitive))
            continue;
        QStringList cols;
        for (const db::FieldInfo &f : defs.fields(t))
            cols << QStringLiteral("%1 %2 %3 %4").arg(f.name).arg(int(f.type)).arg(f.size).arg(f.allowZeroLength);
        out << t + QStringLiteral(": ") + cols.join(", ") + QStringLiteral(" key ") + defs.primaryKeyName(t)
                   + QStringLiteral(" (") + defs.primaryKey(t).join(", ") + QStringLiteral(")");
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM ") + t, db::dbOpenSnapshot);
        QStringList rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList v;
            for (int i = 0; i < rs->fieldCount(); ++i)
                v << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).toString());
            rows << v.join('|');
        }
        rows.sort();
        out << rows;
    }
    return out;
}
