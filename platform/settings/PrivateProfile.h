#pragma once
// Private-profile files (ZAVIN.INI) with the platform's rules:
// values of at most 254 characters, trimmed; a missing file, section or key gives "".

#include <QString>

namespace settings {

// The folder that stands for the Windows directory: $WINDIR, else ~/.renta971/windows.
QString windowsDirectory();
// A bare file name ("ZAVIN.INI") lives in the Windows directory.
QString profilePath(const QString &fileName);

QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &fileName);
bool WritePrivateProfileString(const QString &section, const QString &key,
                               const QString &value, const QString &fileName);

} // namespace settings
