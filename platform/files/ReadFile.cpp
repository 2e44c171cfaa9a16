// Whole-file reads: what stands under a name is judged before anything is read, so a FIFO
// or a link to a device never blocks the program nor feeds it without end.

#include "platform/files/Files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

ReadError judge(const struct stat &st, qint64 maxSize)
{
    if (!S_ISREG(st.st_mode))
        return ReadError::NotFound;
    if (st.st_size > maxSize)
        return ReadError::TooLarge;
    return ReadError::None;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

ReadError readFile(const QString &path, QByteArray &bytes, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(resolvePath(path));
    struct stat st;
    if (name.isEmpty())
        return ReadError::NotFound;
    if (::stat(name.constData(), &st) != 0)
        return errno == EACCES || errno == EIO ? ReadError::Unreadable : ReadError::NotFound;
    if (const ReadError e = judge(st, maxSize); e != ReadError::None)
        return e;

    // Non-blocking, so that a FIFO put under the name since the stat cannot hold the open.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadError::NotFound : ReadError::Unreadable;
    // What was opened is what counts.
    if (::fstat(fd.get(), &st) != 0)
        return ReadError::Unreadable;
    if (const ReadError e = judge(st, maxSize); e != ReadError::None)
        return e;

    // One byte beyond the size sees a file that grew since; it may not grow past the limit.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > maxSize)
                return ReadError::TooLarge;
            data.resize(qsizetype(qMin(total * 2, maxSize + 1)));
        }
        const ssize_t n = ::read(fd.get(), data.data() + total, size_t(data.size() - total));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return ReadError::Unreadable;
        }
        if (n == 0)
            break;
        total += n;
    }
    data.truncate(qsizetype(total));
    bytes = std::move(data);
    return ReadError::None;
}

} // namespace files
