// Building the demo installation: its layout, a second run, a partial installation, bad folders.

#include "tests/support/TestInstallation.h"

#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"
#include "platform/settings/PrivateProfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// A missing key reads as the empty default, so comparisons with "" cover unset keys.
QString setting(const QString &key) { return settings::GetPrivateProfileString("Options", key, "", "ZAVIN.INI"); }

// Schema and rows of every table, in key order.
QString databaseDump(const QString &path)
{
    // Tables come in the order tableNames gives. Each field is written as name, numeric type, size
    // and allowZeroLength; rows are ordered by primary key where there is one, so the dump does
    // not depend on storage order.
    auto d = db::Database::open(path);
    db::TableDefs &defs = d->tableDefs();
    QStringList out;
    for (const QString &t : defs.tableNames()) {
        out << "TABLE " + t + " KEY " + defs.primaryKeyName(t) + " (" + defs.primaryKey(t).join(',') + ")";
        for (const db::FieldInfo &f : defs.fields(t))
            out << QStringLiteral("  %1 %2 %3 %4").arg(f.name).arg(int(f.type)).arg(f.size).arg(f.allowZeroLength);
        const QStringList key = defs.primaryKey(t);
        auto rs = d->OpenRecordset("SELECT * FROM " + t + (key.isEmpty() ? QString() : " ORDER BY " + key.join(',')),
                                   db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).toString());
            out << "  | " + values.join('|');
        }
    }
    // Closed so that build or another open can use the file afterwards.
    d->Close();
    return out.join('\n');
}

// Every file under the folder with its bytes and modification time; the database by its contents.
QString installationDump(const host::DemoInstallation &inst)
{
    QStringList out;
    const QDir root(inst.folder);
    // Subfolders and hidden files are walked too; folders and the database file are written as
    // their path alone.
    QDirIterator it(inst.folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = root.relativeFilePath(info.filePath());
        if (info.isFile() && info.absoluteFilePath() != QFileInfo(inst.databasePath).absoluteFilePath()) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly))
                line += " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
            // The modification time, with milliseconds, shows a rewrite even when the bytes are
            // unchanged.
            line += " " + info.lastModified().toString(Qt::ISODateWithMs);
        }
        out << line;
    }
    // Sorted because the iterator's order is not fixed.
    out.sort();
    return out.join('\n') + "\n" + databaseDump(inst.databasePath);
}

class DemoInstallationTest : public TestInstallation {};

TEST_F(DemoInstallationTest, SettingsFoldersAndDatabase)
{
    EXPECT_EQ(QFileInfo(settingsPath()).fileName(), "ZAVIN.INI");
    EXPECT_EQ(QFileInfo(settingsPath()).absolutePath(), QDir(qEnvironmentVariable("WINDIR")).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(settingsPath()));

    // Because folder() ends in '/', DBPath + DBName forms the database path directly.
    EXPECT_TRUE(folder().endsWith('/'));
    EXPECT_EQ(setting("SysPath"), folder());
    EXPECT_EQ(setting("DBPath"), setting("SysPath"));
    EXPECT_FALSE(setting("DBName").isEmpty());
    EXPECT_EQ(setting("DBPath") + setting("DBName"), databasePath());
    EXPECT_TRUE(QFileInfo(databasePath()).isFile());
    EXPECT_EQ(setting("SysUser"), host::kDemoUser); // a user of type "1": the declarant list is filtered

    for (const char *sub : {"TMP", "RPT", "0971"})
        EXPECT_TRUE(QFileInfo(folder() + sub).isDir()) << sub;
}

TEST_F(DemoInstallationTest, SecondRunChangesNothing)
{
    const QString before = installationDump({folder(), settingsPath(), databasePath()});
    // Closed first so build can open the database itself.
    database()->Close();
    const host::DemoInstallation again = host::DemoInstallation::build(folder());
    EXPECT_EQ(again.folder, folder());
    EXPECT_EQ(again.databasePath, databasePath());
    // An identical dump, modification times included, means the second build rewrote no file,
    // setting or row.
    EXPECT_EQ(installationDump(again), before);
}

// A damaged installation gets back what it lacks; what the user changed stays.
TEST_F(DemoInstallationTest, ARunCompletesAPartialInstallation)
{
    db::Database &d = *database();
    d.Execute("DELETE * FROM PARAM WHERE Numero='001' AND Argumento='160101'", db::dbFailOnError);
    d.Execute("UPDATE CONT SET NOMBRE='NOMBRE CAMBIADO' WHERE DOC_ID_D='20512345671'", db::dbFailOnError);
    d.Execute("DROP TABLE ERROR", db::dbFailOnError);
    d.Close();
    ASSERT_TRUE(QFile::remove(folder() + "TMP/env971.txt"));
    ASSERT_TRUE(QDir(folder() + "RPT").removeRecursively());
    ASSERT_TRUE(settings::WritePrivateProfileString("Options", "SysUser", "SUPERVISOR", "ZAVIN.INI"));
    ASSERT_TRUE(settings::WritePrivateProfileString("Options", "DBPath", "/otro/sitio/", "ZAVIN.INI"));

    host::DemoInstallation::build(folder());

    EXPECT_TRUE(QFileInfo::exists(folder() + "TMP/env971.txt"));
    EXPECT_TRUE(QFileInfo(folder() + "RPT").isDir());
    // The changed SysUser is kept, while DBPath is put back to the folder.
    EXPECT_EQ(setting("SysUser"), "SUPERVISOR");
    EXPECT_EQ(setting("DBPath"), folder());

    auto again = db::Database::open(databasePath());
    auto district = again->OpenRecordset("SELECT * FROM PARAM WHERE Numero='001' AND Argumento='160101'",
                                         db::dbOpenSnapshot);
    EXPECT_FALSE(district->EOF_());
    auto cont = again->OpenRecordset("SELECT NOMBRE FROM CONT WHERE DOC_ID_D='20512345671'", db::dbOpenSnapshot);
    ASSERT_FALSE(cont->EOF_());
    EXPECT_EQ(cont->field(0).toString(), "NOMBRE CAMBIADO");
    auto errors = again->OpenRecordset("SELECT * FROM ERROR", db::dbOpenSnapshot);
    errors->MoveLast();
    // RecordCount is read after MoveLast; the dropped ERROR table comes back with 6 rows.
    EXPECT_EQ(errors->RecordCount(), 6);
    again->Close();
}

// An empty database file is no database to build on: refused as the layer refuses it, and left empty.
TEST_F(DemoInstallationTest, AnEmptyDatabaseFileIsRefusedAndLeftEmpty)
{
    database()->Close();
    // The database is closed before truncation, so the file can be cut to zero bytes.
    ASSERT_TRUE(QFile(databasePath()).resize(0));
    try {
        host::DemoInstallation::build(folder());
        ADD_FAILURE() << "built";
    } catch (const db::JetError &e) {
        EXPECT_EQ(e.number(), db::err::UnrecognizedFormat);
        EXPECT_EQ(e.description(), "Unrecognized database format '" + databasePath() + "'.");
    }
    // The refused file keeps its zero size, so build did not write over it.
    EXPECT_EQ(QFileInfo(databasePath()).size(), 0);
}

// A folder whose path the settings file cannot hold is refused before anything is written.
TEST(DemoInstallationBuild, RefusesAFolderTheSettingsCannotHold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldWindir = qgetenv("WINDIR");
    // WINDIR is redirected so any ZAVIN.INI would be created inside the temporary folder; it is
    // restored at the end.
    qputenv("WINDIR", (dir.path() + "/windows").toLocal8Bit());
    // Two path components of 120 and 140 characters.
    const QString tooLong = dir.path() + "/" + QString(120, 'x') + "/" + QString(140, 'y');
    const QString notInCodePage = dir.path() + "/" + QStringLiteral("instalaci\u00f3n-\u5e74");
    for (const QString &folder : {tooLong, notInCodePage}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_THROW(host::DemoInstallation::build(folder), std::runtime_error);
        // Neither the settings file nor the folder exists afterwards, so the refusal came before
        // anything was written.
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/windows/ZAVIN.INI"));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    qputenv("WINDIR", oldWindir);
}

} // namespace
