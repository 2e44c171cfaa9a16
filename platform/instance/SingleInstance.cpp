#include "platform/instance/SingleInstance.h"

#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

// Why a call failed, in the words of the program's other messages where the
// cause is a common one.
QString reasonOf(int code)
{
    switch (code) {
    case ENOENT:
        return QStringLiteral("no existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("no tiene permiso");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no hay espacio en el disco");
    default:
        return QString::fromLocal8Bit(std::strerror(code));
    }
}

QString problem(const QString &path, const QString &reason)
{
    return path + QStringLiteral(": ") + reason;
}

// The temporary folder: $TMPDIR when it names a folder (an absolute path, the same
// from any working folder), else /tmp.
QString temporaryFolder()
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    struct stat st {};
    if (tmpdir.startsWith('/') && ::stat(tmpdir.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return QDir::cleanPath(QFile::decodeName(tmpdir));
    return QStringLiteral("/tmp");
}

// A runtime folder may be used only when it is this user's and closed to others.
bool usableRuntimeFolder(const QByteArray &folder)
{
    struct stat st {};
    return folder.startsWith('/') && ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// A folder of this user's alone: created 0700, or an existing one that is ours
// and no link, made private again. Empty when it is; else why not, and `taken`
// when something else holds the name.
QString privateFolder(const QString &folder, bool &taken)
{
    taken = false;
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return problem(folder, reasonOf(errno));
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return problem(folder, reasonOf(errno));
    taken = true;
    if (S_ISLNK(st.st_mode))
        return problem(folder, QStringLiteral("es un enlace simbólico"));
    if (!S_ISDIR(st.st_mode))
        return problem(folder, QStringLiteral("no es una carpeta"));
    if (st.st_uid != ::getuid())
        return problem(folder, QStringLiteral("pertenece a otro usuario"));
    taken = false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        return problem(folder, reasonOf(errno));
    return {};
}

struct Folder {
    QString path;
    QString problem;   // empty when the lock can go there
};

Folder chooseFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (usableRuntimeFolder(runtime))
        return {QFile::decodeName(runtime), {}};
    const QDir temporary(temporaryFolder());
    const QString own = temporary.filePath(QStringLiteral("runtime-") + userName());
    bool taken = false;
    QString why = privateFolder(own, taken);
    if (!taken)
        return {own, why};
    // Someone else's folder, or a link, took the name: one named by the user's number.
    const QString byNumber = temporary.filePath(QStringLiteral("runtime-%1").arg(::getuid()));
    why = privateFolder(byNumber, taken);
    return {byNumber, why};
}

// A folder named by the caller: it must be there.
QString givenFolderProblem(const QString &folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return problem(folder, errno == ENOENT ? QStringLiteral("la carpeta no existe") : reasonOf(errno));
    return S_ISDIR(st.st_mode) ? QString() : problem(folder, QStringLiteral("no es una carpeta"));
}

// What stands under the lock's name instead of a file that may be used.
QString kindReason(const QString &path, int code)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return reasonOf(code);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("es un enlace simbólico");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("es una carpeta");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("no es un archivo común");
    return reasonOf(code);
}

} // namespace

QString SingleInstance::lockFolder()
{
    return chooseFolder().path;
}

void useOwnRuntimeFolder()
{
    const QString folder = SingleInstance::lockFolder();
    if (qEnvironmentVariable("XDG_RUNTIME_DIR") != folder)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

SingleInstance::SingleInstance(const QString &name, const QString &folder)
{
    const Folder chosen = folder.isEmpty() ? chooseFolder() : Folder{folder, givenFolderProblem(folder)};
    m_path = QDir(chosen.path).filePath(name + QStringLiteral(".lock"));
    m_folderProblem = chosen.problem;
}

SingleInstance::SingleInstance(const OfFile &file)
{
    // Every name of the file finds the same lock: a link to it leads to the file's own folder.
    const QFileInfo info(file.path);
    const QString canonical = info.canonicalFilePath();
    m_guarded = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    m_path = m_guarded + QStringLiteral(".lock");
}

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
    m_running = false;
    m_failure = m_folderProblem;
    if (!m_failure.isEmpty())
        return false;
    // Opened as the writers open theirs (no link followed, nothing but a regular file, never
    // blocking, close-on-exec: a program started from this one must not keep the lock after
    // it ends), but read-only: the lock needs no content, and flock() no more than reading,
    // so that a file's lock made by another user serves every user who may read it.
    const bool usersOwn = m_guarded.isEmpty();
    bool created = false;
    const int fd = files::openRegularForWriting(m_path, O_RDONLY, usersOwn ? 0600 : 0400, created);
    if (fd < 0) {
        const int code = errno;
        m_failure = problem(m_path, code == ELOOP || code == EISDIR || code == EINVAL ? kindReason(m_path, code)
                                                                                      : reasonOf(code));
        return false;
    }
    struct stat st {};
    if (usersOwn && (::fstat(fd, &st) != 0 || st.st_uid != ::getuid())) {
        m_failure = problem(m_path, QStringLiteral("pertenece a otro usuario"));
        ::close(fd);
        return false;
    }
    // Readable by whoever may read the file, which a umask closed to others would not leave
    // it: they could not open it to find this copy running. A failure leaves it as made.
    if (created && !usersOwn && ::stat(QFile::encodeName(m_guarded).constData(), &st) == 0)
        (void)::fchmod(fd, 0400 | (st.st_mode & 0044));
    if (const int code = files::lockNow(fd)) {
        ::close(fd);
        if (code == EWOULDBLOCK)
            m_running = true;
        else
            m_failure = problem(m_path, reasonOf(code));
        return false;
    }
    m_fd = fd;
    return true;
}

} // namespace ui
