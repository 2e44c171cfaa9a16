// One running copy per user: the lock refuses a second copy while the first runs,
// however long it has run, and a copy that crashed does not block the next.

#include "platform/instance/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

} // namespace
