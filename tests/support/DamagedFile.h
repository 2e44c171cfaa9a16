#pragma once
// Damage done to a database file on disk, as a crash or a bad disk leaves it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <sqlite3.h>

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

// The same under a connection that has the file open: the file's change counter moves on,
// as another program's write moves it, so that the connection reads its pages again
// instead of trusting what it keeps of them.
inline bool overwritePageWhileOpen(const QString &path, int page)
{
    if (!overwritePage(path, page))
        return false;
    QFile f(path);
    uchar counter[4];
    if (!f.open(QIODevice::ReadWrite) || !f.seek(24) || f.read(reinterpret_cast<char *>(counter), 4) != 4)
        return false;
    qToBigEndian(qFromBigEndian<quint32>(counter) + 1, counter);
    return f.seek(24) && f.write(reinterpret_cast<const char *>(counter), 4) == 4;
}

// The first page of a table (its root) in the file; 0 when there is no such table.
inline int rootPage(const QString &path, const QString &table)
{
    sqlite3 *handle = nullptr;
    sqlite3_stmt *stmt = nullptr;
    int page = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(handle, "SELECT rootpage FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE",
                              -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            page = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return page;
}

} // namespace damaged
