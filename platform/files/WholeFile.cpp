// Writing files so that a failure is never taken for success: every write,
// sync, close and rename is checked, and the system's error number kept.

#include "platform/files/Files.h"
#include "platform/files/Posix.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

namespace posix {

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

int openForAppend(const QString &path, bool &created)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd;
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
    // Named after the file, short enough for any name to leave room for the rest.
    const QString stem = m_name.isEmpty() ? QStringLiteral("file") : m_name.left(64);
    QByteArray pattern = QFile::encodeName(join(m_folder, QStringLiteral("~%1-XXXXXX.tmp").arg(stem)));
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    m_fd = fd;
    m_temporary = QFile::decodeName(pattern);
    return true;
}

bool WholeFile::adopt(const QString &temporary, const QByteArray &ending)
{
    if (isOpen() || m_failure.failed())
        return false;
    const QByteArray name = QFile::encodeName(temporary);
    m_fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0)
        return fail(errno);
    m_temporary = temporary;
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
    const mode_t mode = ::stat(target.constData(), &st) == 0 ? st.st_mode & 07777 : newFileMode();
    ::chmod(temporary.constData(), mode);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    m_inPlace = true;
    if (const int code = posix::syncFolder(QFileInfo(path).absolutePath()))
        return fail(code);
    return true;
}

void WholeFile::discard()
{
    m_buffer.clear();
    if (m_fd >= 0)
        posix::closeFile(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_temporary, QString())).constData());
}

} // namespace files
