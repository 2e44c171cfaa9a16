// Paths with Windows' case-blind names and the system's external text files.

#include "platform/files/Files.h"
#include "platform/files/Posix.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files {

// Each component is first tried under its exact name, and the folder is listed only when that name
// is missing; the first entry equal to it ignoring case, in name order, takes its place. "." and
// ".." are never looked up but still move `base`.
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
        // Empty components come from a leading, doubled or trailing slash: "/a//b/" gives "", "a",
        // "", "b", "" and resolves to "/a/b/", with the doubled slash collapsed and the trailing
        // one kept.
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
                // With no match the component is kept as given, and no later component is looked
                // up, since its folder cannot exist.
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
        // `base` follows the spelling found, so the next listing reads the real folder.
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

bool readLines(const QString &path, QStringList &lines, ReadError *error)
{
    QByteArray bytes;
    const ReadError e = readFile(path, bytes);
    // `error` is set on success too, to None; on failure `lines` is left as it was.
    if (error)
        *error = e;
    if (e != ReadError::None)
        return false;
    lines = splitLines(vb::fromCp1252(bytes));
    return true;
}

QStringList splitLines(const QString &text)
{
    // An empty line between two line ends is kept ("a\n\nb" gives "a", "", "b"), and text after
    // the last line end is a line of its own.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << text.mid(start, i - start);
        // CR LF is one line end, not two, so no empty line appears between them.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

namespace {

// Every line ended by CR LF, through the writer of the mode.
bool writeWith(TextWriter::Mode mode, const QString &path, const QStringList &lines, WriteFailure *failure)
{
    TextWriter file(path, mode);
    for (const QString &line : lines)
        file.writeLine(line);
    const bool written = file.close();
    // The failure is copied whether or not the close succeeded.
    if (failure)
        *failure = file.failure();
    return written;
}

} // namespace

bool writeLines(const QString &path, const QStringList &lines, WriteFailure *failure)
{
    return writeWith(TextWriter::Truncate, path, lines, failure);
}

bool appendLines(const QString &path, const QStringList &lines, WriteFailure *failure)
{
    return writeWith(TextWriter::Append, path, lines, failure);
}

} // namespace files
