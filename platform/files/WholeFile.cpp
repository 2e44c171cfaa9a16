// Writing files so that a failure is never taken for success: every write,
// sync, close and rename is checked, and the system's error number kept.

#include "platform/files/Files.h"
#include "platform/files/Posix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// What the buffer holds before it is written out.
constexpr qsizetype kBufferSize = 64 * 1024;

// The rights a new file gets: 0666 less the process's mask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporaries of `name` in `folder` that no live writer holds: those a
// killed run left. Only a regular file of this user's is removed, and only
// while it is locked here and still the file under its name.
void removeLeftovers(const QString &folder, const QString &name)
{
    const QString stem = temporaryStem(name);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!entry.startsWith(stem) || !entry.endsWith(QLatin1String(".tmp"))
            || entry.size() != stem.size() + kTemporaryTail)
            continue;
        const QByteArray path = QFile::encodeName(join(folder, entry));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {}, now {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && lockNow(fd) == 0
            && ::lstat(path.constData(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
            ::unlink(path.constData());
        posix::closeFile(fd);
    }
}

} // namespace

QString temporaryStem(const QString &name)
{
    // Short enough for any name to leave room for the rest.
    return QStringLiteral("~%1-").arg(name.isEmpty() ? QStringLiteral("file") : name.left(64));
}

int openRegularForWriting(const QString &path, int flags, unsigned mode, bool &created)
{
    const QByteArray name = QFile::encodeName(path);
    const int always = flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    created = false;
    // A name removed or made between the calls is looked at again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_EXCL follows no link: a link under the name, dangling or not, is EEXIST.
        int fd = ::open(name.constData(), always | O_CREAT | O_EXCL, mode_t(mode));
        if (fd >= 0) {
            created = true;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        // Nothing but a regular file is opened, so that no device is touched.
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return -1;
        }
        if (!S_ISREG(st.st_mode)) {
            errno = posix::wrongKind(st.st_mode);
            return -1;
        }
        fd = ::open(name.constData(), always);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            return -1;
        }
        // What was opened is what counts.
        const int code = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : posix::wrongKind(st.st_mode);
        if (!code)
            return fd;
        posix::closeFile(fd);
        errno = code;
        return -1;
    }
    errno = ENOENT;
    return -1;
}

int lockNow(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

namespace posix {

int wrongKind(unsigned mode)
{
    if (S_ISLNK(mode))
        return ELOOP;
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

int writeAll(int fd, const char *data, qsizetype size, qsizetype *written)
{
    qsizetype done = 0;
    int code = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            code = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (written)
        *written = done;
    return code;
}

int syncData(int fd)
{
    if (::fdatasync(fd) == 0 || errno == EINVAL)   // EINVAL: a file that cannot be synced, nothing to wait for
        return 0;
    return errno;
}

int closeFile(int fd)
{
    // Linux closes the descriptor even when close() fails: never call it again.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = syncData(fd);
    const int closed = closeFile(fd);
    return code ? code : closed;
}

int appendAll(int fd, const QByteArray &bytes, bool created, const QString &path)
{
    // O_APPEND places each write at the end at that moment: one write keeps
    // the lines together whoever else is appending.
    qsizetype written = 0;
    int code = writeAll(fd, bytes.constData(), bytes.size(), &written);
    if (!code)
        code = syncData(fd);
    if (!code)
        return 0;
    // Our bytes end where the offset stands; take them back while nothing follows them.
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    struct stat st {};
    if (end >= 0 && ::fstat(fd, &st) == 0 && st.st_size == end) {
        const off_t start = written ? end - written : end;
        if (::ftruncate(fd, start) == 0 && created && start == 0)
            ::unlink(QFile::encodeName(path).constData());
    }
    return code;
}

} // namespace posix

bool WriteFailure::diskFull() const
{
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

vb::RuntimeError WriteFailure::runtimeError() const
{
    if (diskFull())
        return vb::RuntimeError(61, QStringLiteral("Disk full: ") + path);
    return vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + path);
}

QString WriteFailure::description() const
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
}

WholeFile::WholeFile(const QString &folder, const QString &name) : m_folder(folder), m_name(name)
{
    m_failure.path = name.isEmpty() ? folder : join(folder, name);
}

WholeFile::~WholeFile()
{
    discard();
}

bool WholeFile::fail(int code)
{
    if (!m_failure.failed())
        m_failure.code = code;
    discard();
    return false;
}

bool WholeFile::open()
{
    if (isOpen() || m_failure.failed())
        return isOpen();
    removeLeftovers(m_folder, m_name);
    const QByteArray pattern = QFile::encodeName(join(m_folder, temporaryStem(m_name) + QStringLiteral("XXXXXX.tmp")));
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray name = pattern;
        const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
        if (fd < 0)
            return fail(errno);
        // Locked until it is put in place or removed, so that no other run takes it for a
        // dead one's. Where the folder's file system has no locks no run can lock it, and
        // none removes it.
        const int code = lockNow(fd);
        struct stat st {};
        if (code == EWOULDBLOCK || (code == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0)) {
            // Another run, cleaning, took it before it was locked here: that run removes it.
            posix::closeFile(fd);
            continue;
        }
        m_hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        m_fd = fd;
        m_temporary = QFile::decodeName(name);
        if (m_hold < 0)
            return fail(errno);
        return true;
    }
    return fail(EAGAIN);
}

bool WholeFile::checkFilled(const QByteArray &ending)
{
    if (m_failure.failed())
        return false;
    if (!isOpen())
        return fail(EBADF);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return fail(errno);
    QByteArray tail(qMin<qint64>(st.st_size, ending.size() + 16), '\0');
    const ssize_t n = ::pread(m_fd, tail.data(), size_t(tail.size()), st.st_size - tail.size());
    if (n < 0)
        return fail(errno);
    tail.truncate(n);
    while (tail.endsWith('\n') || tail.endsWith('\r'))
        tail.chop(1);
    if (tail.endsWith(ending))
        return true;
    // Cut short: what the disk says now to one more byte is why.
    if (::pwrite(m_fd, "\n", 1, st.st_size) < 0)
        return fail(errno);
    return fail(EIO);
}

bool WholeFile::drain()
{
    if (m_buffer.isEmpty())
        return true;
    const int code = posix::writeAll(m_fd, m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return code ? fail(code) : true;
}

bool WholeFile::write(const QByteArray &bytes)
{
    if (m_failure.failed())
        return false;
    if (!isOpen())
        return fail(EBADF);
    m_buffer += bytes;
    return m_buffer.size() < kBufferSize || drain();
}

bool WholeFile::finish()
{
    if (m_failure.failed())
        return false;
    if (!isOpen())
        return m_temporary.isEmpty() ? fail(EBADF) : true;   // finished already
    if (!drain())
        return false;
    if (const int code = posix::syncData(m_fd))
        return fail(code);
    const int fd = std::exchange(m_fd, -1);
    if (const int code = posix::closeFile(fd))
        return fail(code);
    return true;
}

bool WholeFile::commit(const QString &path)
{
    if (!finish())
        return false;
    m_failure.path = path;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = QFile::encodeName(m_temporary);
    // The host and the folder's other users read these files: the rights of
    // the file replaced, else those of any new file, never the temporary's 0600.
    struct stat st {};
    mode_t mode = newFileMode();
    if (::lstat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return fail(posix::wrongKind(st.st_mode));
        mode = st.st_mode & 07777;
    }
    ::fchmod(m_hold, mode);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    return placed(path);
}

bool WholeFile::commitNew(const QString &path)
{
    if (!finish())
        return false;
    const QByteArray temporary = QFile::encodeName(m_temporary);
    const QByteArray target = QFile::encodeName(path);
    ::fchmod(m_hold, newFileMode());
    // link(2) refuses a name already taken, so two writers at once never take the same one.
    // Where the file system has no links, a name is taken when no file holds it just before
    // the rename.
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return placed(path);
    }
    if (errno == EEXIST)
        return false;
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) {
        m_failure.path = path;
        return fail(errno);
    }
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0)
        return false;
    m_failure.path = path;
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    return placed(path);
}

// The temporary is `path` now: its lock goes, and the folder's entry is made durable.
bool WholeFile::placed(const QString &path)
{
    m_failure.path = path;
    m_temporary.clear();
    m_inPlace = true;
    posix::closeFile(std::exchange(m_hold, -1));
    if (const int code = posix::syncFolder(QFileInfo(path).absolutePath()))
        return fail(code);
    return true;
}

void WholeFile::discard()
{
    m_buffer.clear();
    if (m_fd >= 0)
        posix::closeFile(std::exchange(m_fd, -1));
    // Removed before its lock goes, so that no cleaning run sees it unlocked.
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_temporary, QString())).constData());
    if (m_hold >= 0)
        posix::closeFile(std::exchange(m_hold, -1));
}

} // namespace files
