// One running copy per user: the lock refuses a second copy while the first runs,
// however long it has run, and a copy that crashed does not block the next.

#include "platform/instance/SingleInstance.h"

#include "tests/platform/vb/PrintQt.h"
#include "tests/support/ArchivosEspeciales.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ui;

namespace {

// Runs a lock holder in a child process: childHolding starts it and returns once the child has
// reported, and endChild lets it go and reaps it. The release pipe is a member, so only one such
// child is handled at a time; a second childHolding would overwrite it.
class SingleCopy : public ::testing::Test {
protected:
    // A child process that takes the lock (the user's "tarvin" in `dir`, or that of `file`),
    // reports and waits for `release`.
    pid_t childHolding(bool crash, const QString &file = QString())
    {
        int ready[2];
        // ready carries the child's result; release stays open so that endChild can let the child
        // go.
        if (pipe(ready) != 0 || pipe(release) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            // Either the named lock in dir or the lock that belongs to a given file.
            std::unique_ptr<SingleInstance> lock =
                file.isEmpty() ? std::make_unique<SingleInstance>(QStringLiteral("tarvin"), dir.path())
                               : std::make_unique<SingleInstance>(SingleInstance::OfFile{file});
            // Sends '1' or '0' back; the parent expects '1'.
            const char ok = lock->tryAcquire() ? '1' : '0';
            (void)!write(ready[1], &ok, 1);
            // A crashing child returns at once without waiting, so its process ends while its lock
            // file remains.
            if (!crash) {
                char c;
                (void)!read(release[0], &c, 1);
            }
            _exit(0); // no destructors: a crash leaves its lock file behind
        }
        // Blocks until the child has tried, so the lock is held before the test goes on.
        char ok = 0;
        (void)!read(ready[0], &ok, 1);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(ok, '1');
        return pid;
    }
    // Writes the release byte even to a child that is already dead; the parent still holds the
    // read end, so the write does not raise SIGPIPE.
    void endChild(pid_t pid)
    {
        (void)!write(release[1], "x", 1);
        int status = 0;
        // Reaping before returning ensures the holder has ended before the next tryAcquire.
        waitpid(pid, &status, 0);
        close(release[0]);
        close(release[1]);
    }
    QTemporaryDir dir;
    int release[2] = {-1, -1};
};

TEST_F(SingleCopy, SecondCopyIsRefusedWhileTheFirstRuns)
{
    SingleInstance first(QStringLiteral("tarvin"), dir.path());
    ASSERT_TRUE(first.tryAcquire());
    {
        SingleInstance second(QStringLiteral("tarvin"), dir.path());
        // A second object in the same process on the same lock is refused as well.
        EXPECT_FALSE(second.tryAcquire());
    }
    EXPECT_TRUE(first.held()) << "a refused copy does not take the lock away";
}

TEST_F(SingleCopy, ALongRunningCopyStillHoldsItsLock)
{
    const pid_t pid = childHolding(false);
    ASSERT_GT(pid, 0);
    // Hours later the lock is old, but its copy still runs.
    QFile lockFile(QDir(dir.path()).filePath(QStringLiteral("tarvin.lock")));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // The lock file's time is set three hours back; age alone must not free the lock while its
    // holder runs.
    lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime);
    lockFile.close();
    SingleInstance second(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(second.tryAcquire());
    endChild(pid);
    // The object that was refused may try again, and succeeds once the holder has been reaped.
    EXPECT_TRUE(second.tryAcquire()) << "once the copy has ended";
}

TEST_F(SingleCopy, ALockLeftByACrashedCopyDoesNotBlock)
{
    const pid_t pid = childHolding(true);
    ASSERT_GT(pid, 0);
    endChild(pid);
    // The file is still there after the crash, so it is the holder's end that frees the lock, not
    // the file's removal.
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("tarvin.lock"))));
    SingleInstance next(QStringLiteral("tarvin"), dir.path());
    EXPECT_TRUE(next.tryAcquire());
}

TEST_F(SingleCopy, ALockWhoseHolderIsGoneNeverBlocks)
{
    // A dead process's number: a child that has ended.
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("tarvin.lock"));
    // Three kinds of leftover file: an empty one, one with unreadable bytes, and a filled one
    // naming the dead pid, the lock name and this host; each must be taken over.
    const struct {
        const char *what;
        QByteArray content;
    } left[] = {
        {"killed between creating the file and filling it", ""},
        {"a file that says nothing readable", "\n\n\x01\xff"},
        {"a dead process's number", QByteArray::number(dead) + "\ntarvin\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const auto &c : left) {
        SCOPED_TRACE(c.what);
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        SingleInstance next(QStringLiteral("tarvin"), dir.path());
        EXPECT_TRUE(next.tryAcquire());
        // Once taken over, the lock holds against the next object.
        SingleInstance second(QStringLiteral("tarvin"), dir.path());
        EXPECT_FALSE(second.tryAcquire()) << "and then holds it";
    }

    // A holder killed outright while it runs.
    const pid_t pid = childHolding(false);
    ASSERT_GT(pid, 0);
    SingleInstance refused(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(refused.tryAcquire()) << "while it lives";
    // SIGKILL leaves the child no chance to clean up; endChild then reaps it.
    kill(pid, SIGKILL);
    endChild(pid);
    SingleInstance next(QStringLiteral("tarvin"), dir.path());
    EXPECT_TRUE(next.tryAcquire());
}

TEST_F(SingleCopy, ARunningCopyIsRefusedWhateverItsFileSays)
{
    // Only the running holder counts, not what its file holds: emptied or rewritten, still refused.
    const pid_t pid = childHolding(false);
    ASSERT_GT(pid, 0);
    QFile f(QDir(dir.path()).filePath(QStringLiteral("tarvin.lock")));
    // Emptying the holder's file while it runs must not free the lock.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    SingleInstance second(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(second.tryAcquire());
    endChild(pid);
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(SingleCopy, AnExistingLockFileIsNeitherEmptiedNorWritten)
{
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("tarvin.lock"));
    QFile f(lockFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("whatever it says\n");
    f.close();
    SingleInstance lock(QStringLiteral("tarvin"), dir.path());
    ASSERT_TRUE(lock.tryAcquire());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Taking an existing lock leaves its content untouched.
    EXPECT_EQ(f.readAll(), QByteArray("whatever it says\n"));
}

TEST_F(SingleCopy, OnlyAnotherRunningCopyIsARunningCopy)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.path() + QStringLiteral("/target");
    const QString nowhere = elsewhere.path() + QStringLiteral("/nowhere");
    // Root passes every permission check and can chown, so two of the cases run for only one kind
    // of user.
    const bool root = geteuid() == 0;

    // In a folder of its own each: what stands under the lock's name, or the folder itself.
    const struct {
        const char *what;
        std::function<bool(const QString &folder, const QString &lock)> put;
        const char *failing;   // "folder" or "lock": the path the failure names
        QString reason;
        // False where this user cannot set the case up or would not be refused; true otherwise.
        bool runs = true;
    } cases[] = {
        {"a link to a file elsewhere", [&](const QString &, const QString &l) { return QFile::link(target, l); },
         "lock", "es un enlace simbólico"},
        {"a dangling link", [&](const QString &, const QString &l) { return QFile::link(nowhere, l); }, "lock",
         "es un enlace simbólico"},
        {"a folder", [](const QString &, const QString &l) { return QDir().mkdir(l); }, "lock", "es una carpeta"},
        {"a FIFO", [](const QString &, const QString &l) { return ::mkfifo(QFile::encodeName(l).constData(), 0600) == 0; },
         "lock", "no es un archivo común"},
        {"another user's file",
         [](const QString &, const QString &l) {
             QFile f(l);
             return f.open(QIODevice::WriteOnly) && ::chown(QFile::encodeName(l).constData(), 4242, 4242) == 0;
         },
         "lock", "pertenece a otro usuario", root},
        {"a read-only folder",
         [](const QString &d, const QString &) { return ::chmod(QFile::encodeName(d).constData(), 0500) == 0; },
         "lock", "no tiene permiso", !root},
        {"a missing folder", [](const QString &d, const QString &) { return QDir(d).removeRecursively(); }, "folder",
         "la carpeta no existe"},
        {"a file for the folder",
         [](const QString &d, const QString &) {
             QFile f(d);
             return QDir(d).removeRecursively() && f.open(QIODevice::WriteOnly);
         },
         "folder", "no es una carpeta"},
    };
    int n = 0;
    for (const auto &c : cases) {
        if (!c.runs)
            continue;   // root passes every permission, and only root gives a file away
        SCOPED_TRACE(c.what);
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
        t.write("kept\n");
        t.close();
        // Each case gets its own folder, case1 onwards, so a folder made read-only or removed
        // touches no other case.
        const QString folder = dir.path() + QStringLiteral("/case%1").arg(++n);
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString lockFile = folder + QStringLiteral("/tarvin.lock");
        // put gets both the folder and the lock path and changes whichever one the case is about.
        ASSERT_TRUE(c.put(folder, lockFile));
        const QString before = especial::queHay(lockFile);

        SingleInstance lock(QStringLiteral("tarvin"), folder);
        {
            especial::Plazo deadline(c.what, 10);
            // The refusal must come without blocking, even for a FIFO, so the try runs inside
            // especial::Plazo.
            EXPECT_FALSE(lock.tryAcquire());
        }
        // running stays false: the refusal is for what stands at the path, not for a running copy.
        EXPECT_FALSE(lock.running());
        // The failure reads as path, ": ", reason, where the path is the lock file or, when the
        // folder is missing or is no folder, the folder itself.
        EXPECT_EQ(lock.failure(), (qstrcmp(c.failing, "lock") == 0 ? lockFile : folder) + QStringLiteral(": ") + c.reason);
        // Whatever stood under the lock's name stays as it was, and a link's target keeps "kept".
        EXPECT_EQ(especial::queHay(lockFile), before);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), QByteArray("kept\n"));
        t.close();
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    // Held by a running copy: that copy, and nothing else to say.
    const pid_t pid = childHolding(false);
    ASSERT_GT(pid, 0);
    SingleInstance second(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(second.tryAcquire());
    // running tells a refusal by a live copy apart from one caused by the lock's path, and failure
    // stays empty.
    EXPECT_TRUE(second.running());
    EXPECT_EQ(second.failure(), QString());
    endChild(pid);
    EXPECT_TRUE(second.tryAcquire());
    // Once the lock has been taken, running is false again.
    EXPECT_FALSE(second.running());
}

TEST_F(SingleCopy, AProgramStartedByTheHolderDoesNotKeepTheLock)
{
    // A viewer the program starts may outlive it: the next copy may start all the same.
    for (const bool detached : {false, true}) {
        SCOPED_TRACE(detached ? "started detached" : "started as a child");
        // Kept on the heap so that reset can release the lock while the started program still
        // runs.
        auto first = std::make_unique<SingleInstance>(QStringLiteral("tarvin"), dir.path());
        ASSERT_TRUE(first->tryAcquire());
        QProcess child;
        qint64 pid = 0;
        if (detached) {
            ASSERT_TRUE(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(), &pid));
        } else {
            child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            ASSERT_TRUE(child.waitForStarted(10000));
            pid = child.processId();
        }
        // Releasing must free the lock even though sleep, started while it was held, keeps
        // running.
        first.reset();
        SingleInstance next(QStringLiteral("tarvin"), dir.path());
        EXPECT_TRUE(next.tryAcquire()) << "while the program it started still runs";
        // Signal 0 only checks that the process exists.
        EXPECT_EQ(::kill(pid_t(pid), 0), 0) << "it does run";
        ::kill(pid_t(pid), SIGKILL);
        // Only the program started as a child is waited for.
        if (!detached)
            child.waitForFinished(10000);
    }
}

// Uses lstat, so a link gives its own mode; keeps only the permission bits and gives -1 when
// nothing stands there.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// New files of this process closed to others while alive, as a careful user's are.
struct UmaskClosedToOthers {
    // Sets 077 on construction and puts the old mask back when destroyed.
    mode_t old = ::umask(077);
    ~UmaskClosedToOthers() { ::umask(old); }
};

// Writes and then chmods, so the final mode is exactly mode whatever the umask; the inner scope
// closes the file before the chmod.
bool putFile(const QString &path, const QByteArray &content, int mode)
{
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            return false;
    }
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// The lock of a file (a database, for tarvin): one for every copy that opens the file,
// whichever user runs it, beside the file and named after it.
TEST_F(SingleCopy, AFilesLockIsUsedByEveryUserWhoMayReadIt)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.path() + QStringLiteral("/target");
    const QString nowhere = elsewhere.path() + QStringLiteral("/nowhere");
    const bool root = geteuid() == 0;
    // 0500 leaves the folder readable and searchable, but nothing may be created or removed in it.
    const auto readOnlyFolder = [](const QString &d) { return ::chmod(QFile::encodeName(d).constData(), 0500) == 0; };

    // An empty reason means the lock must be taken: an existing read-only lock file, a read-only
    // folder that already holds one and another user's read-only file all succeed, while a lock
    // file we cannot read, or a read-only folder that would need a new lock file, fails.
    const struct {
        const char *what;
        std::function<bool(const QString &folder, const QString &lock)> put;
        QString reason;   // empty: the lock is taken
        bool runs = true;
    } cases[] = {
        {"no lock file yet", [](const QString &, const QString &) { return true; }, {}},
        {"a lock file left by an earlier copy", [](const QString &, const QString &l) { return putFile(l, "", 0444); },
         {}},
        {"a read-only folder holding the lock file",
         [&](const QString &d, const QString &l) { return putFile(l, "", 0444) && readOnlyFolder(d); }, {}},
        {"another user's lock file, read-only to us",
         [](const QString &, const QString &l) {
             return putFile(l, "theirs\n", 0444) && ::chown(QFile::encodeName(l).constData(), 4242, 4242) == 0;
         },
         {}, root},
        {"a link to a file elsewhere", [&](const QString &, const QString &l) { return QFile::link(target, l); },
         "es un enlace simbólico"},
        {"a dangling link", [&](const QString &, const QString &l) { return QFile::link(nowhere, l); },
         "es un enlace simbólico"},
        {"a folder", [](const QString &, const QString &l) { return QDir().mkdir(l); }, "es una carpeta"},
        {"a FIFO", [](const QString &, const QString &l) { return ::mkfifo(QFile::encodeName(l).constData(), 0600) == 0; },
         "no es un archivo común"},
        {"a read-only folder without the lock file", [&](const QString &d, const QString &) { return readOnlyFolder(d); },
         "no tiene permiso", !root},
        {"a lock file we may not read", [](const QString &, const QString &l) { return putFile(l, "", 0200); },
         "no tiene permiso", !root},
    };
    int n = 0;
    for (const auto &c : cases) {
        if (!c.runs)
            continue;   // root passes every permission, and only root gives a file away
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(putFile(target, "kept\n", 0644));
        const QString folder = dir.path() + QStringLiteral("/case%1").arg(++n);
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString database = folder + QStringLiteral("/datos.mdb");
        ASSERT_TRUE(putFile(database, "rows\n", 0644));
        // The lock lives beside the database, named after it with ".lock" added.
        const QString lockFile = database + QStringLiteral(".lock");
        ASSERT_TRUE(c.put(folder, lockFile));
        const QString before = especial::queHay(lockFile);
        QFile lockBytes(lockFile);
        // Bytes are kept only where the lock is expected to be taken, to show that taking it
        // writes nothing.
        const QByteArray bytesBefore = c.reason.isEmpty() && lockBytes.open(QIODevice::ReadOnly) ? lockBytes.readAll() : "";
        lockBytes.close();

        SingleInstance lock(SingleInstance::OfFile{database});
        EXPECT_EQ(lock.path(), lockFile);
        bool taken = false;
        {
            especial::Plazo deadline(c.what, 10);
            taken = lock.tryAcquire();
        }
        EXPECT_FALSE(lock.running());
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(taken) << lock.failure().toStdString();
            EXPECT_EQ(lock.failure(), QString());
            // Where no lock file stood, one is made, so there is no earlier entry to compare with.
            if (before != QStringLiteral("nothing")) {
                EXPECT_EQ(especial::queHay(lockFile), before);
            }
            ASSERT_TRUE(lockBytes.open(QIODevice::ReadOnly));
            EXPECT_EQ(lockBytes.readAll(), bytesBefore) << "never emptied nor written";
            lockBytes.close();
            // Held: another copy on the same file is refused as a running one.
            SingleInstance second(SingleInstance::OfFile{database});
            EXPECT_FALSE(second.tryAcquire());
            EXPECT_TRUE(second.running());
            EXPECT_EQ(second.failure(), QString());
        } else {
            EXPECT_FALSE(taken);
            EXPECT_EQ(lock.failure(), lockFile + QStringLiteral(": ") + c.reason);
            EXPECT_EQ(especial::queHay(lockFile), before);
        }
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), QByteArray("kept\n"));
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    // Held by another process: that copy, and nothing else to say; free once it ends.
    const QString database = dir.path() + QStringLiteral("/datos.mdb");
    ASSERT_TRUE(putFile(database, "rows\n", 0644));
    // The child takes the database's own lock, not the named one.
    const pid_t pid = childHolding(false, database);
    ASSERT_GT(pid, 0);
    SingleInstance second(SingleInstance::OfFile{database});
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(second.running());
    EXPECT_EQ(second.failure(), QString());
    endChild(pid);
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(SingleCopy, AFileReachedThroughALinkHasTheLockOfTheFileItself)
{
    // Two installations naming one database through a link share its lock, in its own folder.
    const QString database = dir.path() + QStringLiteral("/datos.mdb");
    ASSERT_TRUE(putFile(database, "rows\n", 0644));
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString link = other.path() + QStringLiteral("/datos.mdb");
    ASSERT_TRUE(QFile::link(database, link));
    SingleInstance first(SingleInstance::OfFile{database});
    ASSERT_TRUE(first.tryAcquire());
    SingleInstance throughLink(SingleInstance::OfFile{link});
    // The link is followed to the real file, so its lock is the database's own, already held by
    // first.
    EXPECT_EQ(throughLink.path(), database + QStringLiteral(".lock"));
    EXPECT_FALSE(throughLink.tryAcquire());
    EXPECT_TRUE(throughLink.running());
    // No lock file is created beside the link.
    EXPECT_FALSE(QFileInfo::exists(link + QStringLiteral(".lock")));

    // Another file in the same folder has a lock of its own.
    const QString another = dir.path() + QStringLiteral("/otra.mdb");
    ASSERT_TRUE(putFile(another, "rows\n", 0644));
    // A temporary object: it takes otra.mdb's lock and lets go at the end of the statement.
    EXPECT_TRUE(SingleInstance(SingleInstance::OfFile{another}).tryAcquire());
}

TEST_F(SingleCopy, AFilesLockMadeByOneUserServesAnother)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can run a copy as another user";
    // The other user may read the database but write nothing in its folder; ours keeps others out.
    const UmaskClosedToOthers closed;
    // With 0755 others may read and enter the folder but create nothing, so they can only use the
    // lock file ours made.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString database = dir.path() + QStringLiteral("/datos.mdb");
    ASSERT_TRUE(putFile(database, "rows\n", 0644));
    // The other user's copy, in a child process: 't' took the lock, 'r' found a running copy.
    const auto otherUser = [&] {
        int answer[2];
        if (pipe(answer) != 0)
            return '?';
        const pid_t pid = fork();
        if (pid == 0) {
            char c = 'f';
            // The group is dropped first, since after setuid to a non-root user setgid would be
            // refused; if either fails, 'f' is reported.
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                SingleInstance lock(SingleInstance::OfFile{database});
                // 't' when the lock was taken, 'r' when a running copy holds it, 'f' for anything
                // else.
                c = lock.tryAcquire() ? 't' : lock.running() ? 'r' : 'f';
            }
            (void)!write(answer[1], &c, 1);
            _exit(0);
        }
        // '?' stays when nothing could be read.
        char c = '?';
        (void)!read(answer[0], &c, 1);
        close(answer[0]);
        close(answer[1]);
        waitpid(pid, nullptr, 0);
        return c;
    };
    {
        SingleInstance ours(SingleInstance::OfFile{database});
        ASSERT_TRUE(ours.tryAcquire());
        // While ours holds the lock, the other user finds a running copy rather than a failure.
        EXPECT_EQ(otherUser(), 'r') << "our copy runs";
    }
    EXPECT_EQ(otherUser(), 't') << "ours has ended";
}

TEST_F(SingleCopy, AFilesLockIsMadeReadableByWhoeverMayReadTheFile)
{
    // Whatever the umask: another user who may open the database must be able to open its lock.
    const UmaskClosedToOthers closed;
    const struct {
        int file, lock;
    } cases[] = {{0644, 0444}, {0664, 0444}, {0640, 0440}, {0604, 0404}, {0600, 0400}, {0200, 0400}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::number(c.file, 8).toStdString());
        // The name carries the mode in octal, e.g. datos640.mdb, so each case has a lock of its
        // own.
        const QString database = dir.path() + QStringLiteral("/datos%1.mdb").arg(c.file, 0, 8);
        ASSERT_TRUE(putFile(database, "rows\n", c.file));
        SingleInstance lock(SingleInstance::OfFile{database});
        EXPECT_TRUE(lock.tryAcquire());
        EXPECT_EQ(modeOf(lock.path()), c.lock);
    }
    // One that is there keeps its rights.
    const QString database = dir.path() + QStringLiteral("/kept.mdb");
    ASSERT_TRUE(putFile(database, "rows\n", 0644));
    ASSERT_TRUE(putFile(database + QStringLiteral(".lock"), "", 0600));
    EXPECT_TRUE(SingleInstance(SingleInstance::OfFile{database}).tryAcquire());
    EXPECT_EQ(modeOf(database + QStringLiteral(".lock")), 0600);
}

// Qt's messages while the lock's folder is chosen.
QStringList qtMessages;

// Each test starts with XDG_RUNTIME_DIR unset, TMPDIR pointing at its own temporary folder and
// every Qt message collected; TearDown restores both variables and the previous handler.
class LockFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        savedXdg = qgetenv("XDG_RUNTIME_DIR");
        // Whether a variable was set is kept apart from its value, so a variable that was set but
        // empty is restored as set.
        hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        savedTmp = qgetenv("TMPDIR");
        hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qtMessages.clear();
        // A lambda with no captures converts to the handler's function pointer, which is why the
        // messages go to a global list.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { qtMessages << m; });
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        hadXdg ? qputenv("XDG_RUNTIME_DIR", savedXdg) : qunsetenv("XDG_RUNTIME_DIR");
        hadTmp ? qputenv("TMPDIR", savedTmp) : qunsetenv("TMPDIR");
    }
    // The name of the user running the tests, as it appears in the runtime folder's name.
    static QString user() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }
    QTemporaryDir tmp;
    QByteArray savedXdg, savedTmp;
    bool hadXdg = false, hadTmp = false;
    QtMessageHandler previous = nullptr;
};

TEST_F(LockFolder, WithoutARuntimeFolderOneOfTheUsersOwnAndNothingSaid)
{
    // With no runtime variable, the lock goes into runtime-<user> under TMPDIR.
    const QString own = tmp.path() + QStringLiteral("/runtime-") + user();
    {
        SingleInstance lock(QStringLiteral("quenor"));
        EXPECT_EQ(lock.path(), own + QStringLiteral("/quenor.lock"));
        EXPECT_TRUE(lock.tryAcquire());
        // The folder is created private to the user.
        EXPECT_EQ(modeOf(own), 0700);
    }
    // Choosing and creating the folder sends nothing through Qt's message handler.
    EXPECT_EQ(qtMessages, QStringList());

    // An existing folder of ours is made private again.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    // lockFolder puts an existing folder of ours back to 0700.
    EXPECT_EQ(SingleInstance::lockFolder(), own);
    EXPECT_EQ(modeOf(own), 0700);

    // A link in its place is not followed: the folder named by the user's number.
    ASSERT_TRUE(QDir(own).removeRecursively());
    ASSERT_TRUE(QFile::link(tmp.path(), own));
    // With a link where runtime-<user> should be, runtime followed by the numeric uid is used
    // instead, e.g. runtime-1000 for uid 1000.
    EXPECT_EQ(SingleInstance::lockFolder(), tmp.path() + QStringLiteral("/runtime-%1").arg(getuid()));
    EXPECT_EQ(qtMessages, QStringList());
}

TEST_F(LockFolder, TheRuntimeFolderOnlyWhenItIsTheUsersAndClosedToOthers)
{
    const QString own = tmp.path() + QStringLiteral("/runtime-") + user();
    QTemporaryDir runtimes;
    ASSERT_TRUE(runtimes.isValid());
    const auto folder = [&](const char *name, int mode) {
        const QString path = runtimes.path() + u'/' + QLatin1String(name);
        EXPECT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        return path.toLocal8Bit();
    };
    const QByteArray closed = folder("closed", 0700);
    const QByteArray readOnly = folder("readonly", 0500);
    const QByteArray open = folder("open", 0755);
    const QByteArray groupWritable = folder("group", 0770);
    const QByteArray others = folder("others", 0700);
    const bool root = geteuid() == 0;
    if (root) {
        EXPECT_EQ(::chown(others.constData(), 4242, 4242), 0);
    }
    QFile file(runtimes.path() + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // XDG_RUNTIME_DIR is used only when it is an absolute path to an existing folder that neither
    // the group nor others can write, read-only 0500 included; anything else falls back to the
    // folder under TMPDIR.
    const struct {
        const char *what;
        QByteArray runtime;
        bool used;
    } cases[] = {
        {"ours, closed to others", closed, true},
        {"ours, read-only and closed", readOnly, true},   // used: its failure is told when the lock is taken
        {"open to others", open, false},
        {"writable by the group", groupWritable, false},
        {"a missing folder", runtimes.path().toLocal8Bit() + "/missing", false},
        {"a file", file.fileName().toLocal8Bit(), false},
        {"a relative path", "relative/folder", false},
        {"empty", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(SingleInstance::lockFolder(), c.used ? QString::fromLocal8Bit(c.runtime) : own);
        // What velquor hands on to the programs it starts.
        useOwnRuntimeFolder();
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.used ? c.runtime : own.toLocal8Bit());
    }
    if (root) {
        qputenv("XDG_RUNTIME_DIR", others);
        // A folder owned by another user is refused even when closed to others; only root can set
        // this case up.
        EXPECT_EQ(SingleInstance::lockFolder(), own) << "another user's";
    }
    EXPECT_EQ(qtMessages, QStringList());
}

TEST_F(LockFolder, ATemporaryFolderThatIsNoFolderMeansTmp)
{
    // Never a folder at the root of the file system, nor one that moves with the working folder.
    QFile file(tmp.path() + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QByteArray &value : {QByteArray("/no/such/folder"), QByteArray(""), QByteArray("relative"),
                                    file.fileName().toLocal8Bit()}) {
        SCOPED_TRACE(value.toStdString());
        qputenv("TMPDIR", value);
        // A TMPDIR that is missing, empty, relative or names a file falls back to /tmp.
        EXPECT_EQ(SingleInstance::lockFolder(), QStringLiteral("/tmp/runtime-") + user());
    }
    qunsetenv("TMPDIR");
    EXPECT_EQ(SingleInstance::lockFolder(), QStringLiteral("/tmp/runtime-") + user());
    qputenv("TMPDIR", (tmp.path() + QStringLiteral("/")).toLocal8Bit());
    // A trailing slash in TMPDIR is not doubled in the result.
    EXPECT_EQ(SingleInstance::lockFolder(), tmp.path() + QStringLiteral("/runtime-") + user());
}

} // namespace
