// Private-profile files as the host's settings file is written: "[Section]"
// lines followed by "key=value" lines; names compare without regard to case.

#include "platform/settings/PrivateProfile.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace settings {
namespace {

// A value comes back in a buffer of 255 characters, so at most 254.
constexpr int kMaxValue = 254;

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

// The name of a "[name]" line, or a null text for any other line.
QString sectionName(const QString &line)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return QString();
    const qsizetype close = t.indexOf(u']');
    return trimBlanks(t.mid(1, close < 0 ? -1 : close - 1));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a "key=value" line, or a null text.
QString keyName(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : trimBlanks(line.left(eq));
}

// Index of the section's header line, -1 when missing.
qsizetype findSection(const QStringList &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull() && sameName(name, section))
            return i;
    }
    return -1;
}

// One past the section's last line (the next section's header, or the end).
qsizetype sectionEnd(const QStringList &lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && sectionName(lines[i]).isNull())
        ++i;
    return i;
}

} // namespace

QString windowsDirectory()
{
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return windir;
    return QDir::homePath() + QStringLiteral("/.renta971/windows");
}

QString profilePath(const QString &fileName)
{
    if (!fileName.contains(u'/'))
        return files::resolvePath(windowsDirectory() + u'/' + fileName);
    return files::resolvePath(fileName);
}

QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &fileName)
{
    QStringList lines;
    if (!files::readLines(profilePath(fileName), lines))
        return defaultValue;
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return defaultValue;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString name = keyName(lines[i]);
        if (name.isNull() || !sameName(name, key))
            continue;
        const QString &line = lines[i];
        return trimBlanks(trimBlanks(line.mid(line.indexOf(u'=') + 1)).left(kMaxValue));
    }
    return defaultValue;
}

bool WritePrivateProfileString(const QString &section, const QString &key,
                               const QString &value, const QString &fileName)
{
    // A line break inside a name or value would make lines of its own.
    for (const QString *s : {&section, &key, &value})
        if (s->contains(u'\r') || s->contains(u'\n'))
            return false;
    if (trimBlanks(section).isEmpty() || trimBlanks(key).isEmpty() || key.contains(u'='))
        return false;

    const QString path = profilePath(fileName);
    QStringList lines;
    if (QFileInfo::exists(path) && !files::readLines(path, lines))
        return false;   // never replace a file that could not be read
    const QString entry = key + u'=' + value;

    const qsizetype header = findSection(lines, section);
    if (header < 0) {
        if (!lines.isEmpty() && !trimBlanks(lines.last()).isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
    } else {
        const qsizetype end = sectionEnd(lines, header);
        qsizetype found = -1, lastEntry = header;
        for (qsizetype i = header + 1; i < end; ++i) {
            const QString name = keyName(lines[i]);
            if (name.isNull())
                continue;
            lastEntry = i;
            if (found < 0 && sameName(name, key))
                found = i;
        }
        if (found >= 0)
            lines[found] = entry;
        else
            lines.insert(lastEntry + 1, entry);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return files::writeLines(path, lines);
}

} // namespace settings
