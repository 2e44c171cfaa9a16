#include "platform/instance/SingleInstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

QString userName()
{
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name)
        return QFile::decodeName(pw->pw_name);
    return QString::number(::getuid());
}

// A folder of this user's alone: created 0700, or an existing one that is
// ours and no link. Another user's folder of that name is not used.
bool privateFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 0777) == 0700 || ::chmod(name.constData(), 0700) == 0;
}

QString lockPath(const QString &name, const QString &folder)
{
    QString dir = folder.isEmpty() ? SingleInstance::lockFolder() : folder;
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}

} // namespace

QString SingleInstance::lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/runtime-") + userName();
    if (privateFolder(own))
        return own;
    // Someone else's folder took the name: one named by the user's number.
    const QString byNumber = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid());
    return privateFolder(byNumber) ? byNumber : QDir::homePath();
}

void useOwnRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(SingleInstance::lockFolder()));
}

SingleInstance::SingleInstance(const QString &name, const QString &folder) : m_path(lockPath(name, folder)) {}

SingleInstance::~SingleInstance()
{
    // The file stays: removing it would let a copy lock a file that a third copy no longer sees.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstance::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: a program started from this one must not keep the lock after it ends.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    // The holder's number, for whoever looks at the file.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    m_fd = fd;
    return true;
}

} // namespace ui
