// One running copy per user: the lock refuses a second copy while the first runs,
// however long it has run, and a copy that crashed does not block the next.

#include "platform/instance/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ui;

namespace {

class SingleCopy : public ::testing::Test {
protected:
    // Runs `holder` in a child process that takes the lock, reports and waits for `release`.
    pid_t childHolding(bool crash)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            SingleInstance lock(QStringLiteral("tarvin"), dir.path());
            const char ok = lock.tryAcquire() ? '1' : '0';
            (void)!write(ready[1], &ok, 1);
            if (!crash) {
                char c;
                (void)!read(release[0], &c, 1);
            }
            _exit(0); // no destructors: a crash leaves its lock file behind
        }
        char ok = 0;
        (void)!read(ready[0], &ok, 1);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(ok, '1');
        return pid;
    }
    void endChild(pid_t pid)
    {
        (void)!write(release[1], "x", 1);
        int status = 0;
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
    lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime);
    lockFile.close();
    SingleInstance second(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(second.tryAcquire());
    endChild(pid);
    EXPECT_TRUE(second.tryAcquire()) << "once the copy has ended";
}

TEST_F(SingleCopy, ALockLeftByACrashedCopyDoesNotBlock)
{
    const pid_t pid = childHolding(true);
    ASSERT_GT(pid, 0);
    endChild(pid);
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
        SingleInstance second(QStringLiteral("tarvin"), dir.path());
        EXPECT_FALSE(second.tryAcquire()) << "and then holds it";
    }

    // A holder killed outright while it runs.
    const pid_t pid = childHolding(false);
    ASSERT_GT(pid, 0);
    SingleInstance refused(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(refused.tryAcquire()) << "while it lives";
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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    SingleInstance second(QStringLiteral("tarvin"), dir.path());
    EXPECT_FALSE(second.tryAcquire());
    endChild(pid);
    EXPECT_TRUE(second.tryAcquire());
}

// Qt's messages while the lock's folder is chosen.
QStringList qtMessages;

class LockFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        savedXdg = qgetenv("XDG_RUNTIME_DIR");
        hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        savedTmp = qgetenv("TMPDIR");
        hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qtMessages.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { qtMessages << m; });
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        hadXdg ? qputenv("XDG_RUNTIME_DIR", savedXdg) : qunsetenv("XDG_RUNTIME_DIR");
        hadTmp ? qputenv("TMPDIR", savedTmp) : qunsetenv("TMPDIR");
    }
    static int modeOf(const QString &path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    QTemporaryDir tmp;
    QByteArray savedXdg, savedTmp;
    bool hadXdg = false, hadTmp = false;
    QtMessageHandler previous = nullptr;
};

TEST_F(LockFolder, WithoutARuntimeFolderOneOfTheUsersOwnAndNothingSaid)
{
    const QString own = tmp.path() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
    {
        SingleInstance lock(QStringLiteral("quenor"));
        EXPECT_EQ(lock.path(), own + QStringLiteral("/quenor.lock"));
        EXPECT_TRUE(lock.tryAcquire());
        EXPECT_EQ(modeOf(own), 0700);
    }
    EXPECT_EQ(qtMessages, QStringList());

    // An existing folder of ours is made private again.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::lockFolder(), own);
    EXPECT_EQ(modeOf(own), 0700);

    // A link in its place is not followed: the folder named by the user's number.
    ASSERT_TRUE(QDir(own).removeRecursively());
    ASSERT_TRUE(QFile::link(tmp.path(), own));
    EXPECT_EQ(SingleInstance::lockFolder(), tmp.path() + QStringLiteral("/runtime-%1").arg(getuid()));

    // With a runtime folder, that one.
    qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(SingleInstance::lockFolder(), QStringLiteral("/run/user/4242"));
    EXPECT_EQ(qtMessages, QStringList());
}

} // namespace
