#include "platform/files/Placement.h"

#include "platform/files/Posix.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A name for the earlier file while it is aside: one of the temporaries of its
// name, so that one a killed run left is removed by the next writer of that file.
QString asideName(const QString &path)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(path);
    QString name = temporaryStem(info.fileName());
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return join(info.path(), name + QStringLiteral(".tmp"));
}

// A file system without hard links.
bool noLinks(int code)
{
    return code == EPERM || code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS || code == EMLINK;
}

} // namespace

Placement::~Placement()
{
    if (!m_kept)
        putBack();
}

void Placement::add(WholeFile &file, const QString &path)
{
    Entry e;
    e.file = &file;
    e.path = path;
    m_entries.push_back(e);
}

bool Placement::fail(int index, int code)
{
    m_failedAt = index;
    m_failure.code = code;
    m_failure.path = m_entries[size_t(index)].path;
    return false;
}

bool Placement::checkName(int index)
{
    struct stat st {};
    if (::lstat(encoded(m_entries[size_t(index)].path).constData(), &st) != 0)
        return errno == ENOENT || fail(index, errno);
    if (!S_ISREG(st.st_mode))
        return fail(index, posix::wrongKind(st.st_mode));
    if (st.st_uid != ::geteuid())   // another user's file is theirs to replace
        return fail(index, EPERM);
    return true;
}

// The earlier file gets a second name, and stays in its place until the new one takes it.
bool Placement::putAside(Entry &e)
{
    const QByteArray path = encoded(e.path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString aside = asideName(e.path);
        const QByteArray name = encoded(aside);
        if (::link(path.constData(), name.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            if (errno == ENOENT)   // gone meanwhile: nothing to keep
                return true;
            if (!noLinks(errno))
                return false;
            struct stat st {};
            if (::lstat(name.constData(), &st) == 0)
                continue;
            if (::rename(path.constData(), name.constData()) != 0)
                return false;
            e.moved = true;
        }
        e.aside = aside;
        // Locked like a writer's temporary, so that no other writer of the name takes it
        // for a killed run's while it is kept.
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return true;   // unreadable to its owner: kept, unlocked
        const int locked = lockNow(fd);
        struct stat opened {}, now {};
        const bool same = ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &now) == 0
                          && now.st_ino == opened.st_ino && now.st_dev == opened.st_dev;
        // Held already (another run keeping the same file aside holds it for both of them,
        // or there are no locks here): kept, unlocked.
        if (same) {
            e.hold = locked == 0 ? fd : (posix::closeFile(fd), -1);
            return true;
        }
        // Another writer's cleaning took it between the link and the lock.
        posix::closeFile(fd);
        e.aside.clear();
        if (e.moved) {
            errno = ENOENT;
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

bool Placement::place()
{
    for (int i = 0; i < int(m_entries.size()); ++i)
        if (!checkName(i))
            return false;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        if (!putAside(m_entries[size_t(i)])) {
            fail(i, errno);
            putBack();
            return false;
        }
    }
    for (int i = 0; i < int(m_entries.size()); ++i) {
        Entry &e = m_entries[size_t(i)];
        const bool placed = e.file->commit(e.path);
        if (e.file->inPlace()) {
            e.placed = true;
            struct stat st {};
            if (::lstat(encoded(e.path).constData(), &st) == 0)
                e.inode = st.st_ino;
        }
        if (!placed) {
            m_failedAt = i;
            m_failure = e.file->failure();
            putBack();
            return false;
        }
    }
    return true;
}

void Placement::putBack()
{
    QSet<QString> folders;
    for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e) {
        const QByteArray path = encoded(e->path);
        if (!e->aside.isEmpty() && (e->placed || e->moved)) {
            ::rename(encoded(e->aside).constData(), path.constData());
            folders << QFileInfo(e->path).absolutePath();
        } else if (!e->aside.isEmpty()) {
            ::unlink(encoded(e->aside).constData());
        } else if (e->placed) {
            // The new file, while it is still the one under the name.
            struct stat st {};
            if (::lstat(path.constData(), &st) == 0 && st.st_ino == e->inode)
                ::unlink(path.constData());
            folders << QFileInfo(e->path).absolutePath();
        }
        if (e->hold >= 0)
            posix::closeFile(std::exchange(e->hold, -1));
        e->aside.clear();
        e->placed = e->moved = false;
    }
    for (const QString &folder : folders)
        posix::syncFolder(folder);
}

void Placement::keep()
{
    for (Entry &e : m_entries) {
        if (!e.aside.isEmpty())
            ::unlink(encoded(e.aside).constData());
        if (e.hold >= 0)
            posix::closeFile(std::exchange(e.hold, -1));
        e.aside.clear();
    }
    m_kept = true;
}

} // namespace files
