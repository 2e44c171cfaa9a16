#pragma once
// Damage done to a database file on disk, as a crash or a bad disk leaves it.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace damaged {

constexpr int kPageSize = 4096; // SQLite's default, which the layer keeps

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites a page (1 is the first) with garbage; from > 0 keeps its first bytes
// (the file header on page 1). Page 0 names the last page. False when it cannot.
inline bool overwritePage(const QString &path, int page, int from = 0)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const qint64 pages = f.size() / kPageSize;
    if (page == 0)
        page = int(pages);
    if (page < 1 || page > pages || !f.seek(qint64(page - 1) * kPageSize + from))
        return false;
    return f.write(QByteArray(kPageSize - from, '\xA5')) == kPageSize - from;
}

} // namespace damaged
