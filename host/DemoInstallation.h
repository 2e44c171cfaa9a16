#pragma once
// A complete installation in one folder, as the host leaves it: the settings file
// ZAVIN.INI in the Windows directory (settings::windowsDirectory(), that is $WINDIR),
// the shared database with the host's tables and rows, the folders TMP, RPT and 0971,
// and the send-table file TMP/env971.txt.

#include <QString>

namespace host {

struct DemoInstallation {
    QString folder;        // SysPath, ending with "/"
    QString settingsPath;  // ZAVIN.INI
    QString databasePath;  // DBPath & DBName

    // Builds the installation in `folder` from nothing, or completes it: only what is
    // missing is added, so a second run on a complete installation changes nothing.
    // The caller chooses the Windows directory (WINDIR) first. Throws std::runtime_error
    // (or the database's JetError) when the installation cannot be made; an existing
    // database is checked whole first, and a damaged one (3049) is left as it is.
    static DemoInstallation build(const QString &folder);
};

inline const QString kDatabaseName = QStringLiteral("velquor.db");
inline const QString kSettingsFile = QStringLiteral("ZAVIN.INI");

} // namespace host
