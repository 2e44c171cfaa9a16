// Paths with Windows' case-blind names and the system's external text files.

#include "platform/files/Files.h"
#include "platform/files/Posix.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace files {
namespace {

QString join(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

QString resolvePath(const QString &path)
{
    if (path.isEmpty())
        return path;
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/');
    QString resolved = absolute ? QStringLiteral("/") : QString();
    // The folder in which the next component is looked up, while it exists.
    QString base = absolute ? QStringLiteral("/") : QStringLiteral(".");
    bool exists = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part.isEmpty()) {
            if (last && !resolved.isEmpty() && !resolved.endsWith(u'/'))
                resolved += u'/';   // keep a trailing separator
            continue;
        }
        if (exists && part != u'.' && part != QLatin1String("..")) {
            const QString exact = join(base, part);
            if (!QFileInfo::exists(exact)) {
                const QStringList entries = QDir(base).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                exists = false;
                for (const QString &entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        part = entry;
                        exists = true;
                        break;
                    }
                }
            }
        }
        base = join(base, part);
        if (!resolved.isEmpty() && !resolved.endsWith(u'/'))
            resolved += u'/';
        resolved += part;
    }
    return resolved;
}

bool fileExists(const QString &path)
{
    return QFileInfo(resolvePath(path)).isFile();
}

bool readLines(const QString &path, QStringList &lines)
{
    QFile file(resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = vb::fromCp1252(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = splitLines(text);
    return true;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

namespace {

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += vb::toCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool report(const WriteFailure &found, WriteFailure *failure)
{
    if (failure)
        *failure = found;
    return !found.failed();
}

} // namespace

bool writeLines(const QString &path, const QStringList &lines, WriteFailure *failure)
{
    const QString resolved = resolvePath(path);
    const QFileInfo info(resolved);
    WholeFile file(info.path(), info.fileName());
    if (file.open() && file.write(encodeLines(lines)))
        file.commit(resolved);
    return report(file.failure(), failure);
}

bool appendLines(const QString &path, const QStringList &lines, WriteFailure *failure)
{
    const QString resolved = resolvePath(path);
    WriteFailure found;
    found.path = resolved;
    bool created = false;
    const int fd = posix::openForAppend(resolved, created);
    if (fd < 0) {
        found.code = errno;
    } else {
        found.code = posix::appendAll(fd, encodeLines(lines), created, resolved);
        if (const int closed = posix::closeFile(fd); !found.code)
            found.code = closed;
    }
    return report(found, failure);
}

} // namespace files
