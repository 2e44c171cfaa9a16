#include "host/DemoInstallation.h"

#include "installer/Installer.h"

#include "host/HostRows.h"
#include "host/HostSchema.h"
#include "host/SendTableMap.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace host {

namespace {

[[noreturn]] void fail(const QString &text) { throw std::runtime_error(text.toStdString()); }

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        fail(QStringLiteral("Cannot create the folder %1").arg(path));
}

// Writes a key only when it differs, so that a complete settings file is not touched.
void writeSetting(const QString &key, const QString &value)
{
    if (settings::GetPrivateProfileString("Options", key, QString(), kSettingsFile) == value)
        return;
    if (!settings::WritePrivateProfileString("Options", key, value, kSettingsFile))
        fail(QStringLiteral("Cannot write %1 in %2").arg(key, settings::profilePath(kSettingsFile)));
}

// Keys that the user may have changed are written only when they are missing.
void writeSettingIfMissing(const QString &key, const QString &value)
{
    if (settings::GetPrivateProfileString("Options", key, QString(), kSettingsFile).isEmpty())
        writeSetting(key, value);
}

void writeSendTableMap(const QString &path)
{
    const QStringList wanted = sendTableMapLines();
    QStringList present;
    if (files::fileExists(path) && files::readLines(files::resolvePath(path), present) && present == wanted)
        return;
    if (!files::writeLines(files::resolvePath(path), wanted))
        fail(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace

DemoInstallation DemoInstallation::build(const QString &folder)
{
    DemoInstallation inst;
    inst.folder = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    // The programs read a setting into 255 characters: a longer path would come back cut.
    if (inst.folder.size() > 254)
        fail(QStringLiteral("The installation folder's path is too long for the settings file: %1").arg(inst.folder));
    // The settings file is written in code page 1252: a path it cannot hold would name another folder.
    if (vb::fromCp1252(vb::toCp1252(inst.folder)) != inst.folder)
        fail(QStringLiteral("The settings file cannot hold the installation folder's path: %1").arg(inst.folder));
    inst.settingsPath = settings::profilePath(kSettingsFile);

    makeFolder(inst.folder);
    for (const char *sub : {"TMP", "RPT", "0971"})
        makeFolder(files::resolvePath(inst.folder + QLatin1String(sub)));
    makeFolder(settings::windowsDirectory());

    // SysPath and DBPath name this folder (ostrel opens SysPath & DBName, tarvin DBPath & DBName).
    writeSetting("SysPath", inst.folder);
    writeSetting("DBPath", inst.folder);
    writeSettingIfMissing("DBName", kDatabaseName);
    writeSettingIfMissing("SysUser", kDemoUser);
    inst.databasePath = inst.folder + settings::GetPrivateProfileString("Options", "DBName", QString(), kSettingsFile);

    writeSendTableMap(inst.folder + QStringLiteral("TMP/env971.txt"));

    {
        std::shared_ptr<db::Database> database = QFileInfo::exists(inst.databasePath)
                                                     ? db::Database::openChecked(inst.databasePath)
                                                     : db::Database::create(inst.databasePath);
        createHostTables(*database);
        addMissingRows(*database, hostRows());
        // The program's tables and rows, exactly as ostrel makes them (it reads TMP/env971.txt).
        const QStringList failures = installer::install(*database, inst.folder);
        if (!failures.isEmpty())
            fail(failures.join(QLatin1Char('\n')));
        database->Close();
    }

    return inst;
}

} // namespace host
