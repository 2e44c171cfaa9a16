// Temporaries of writers killed while writing: the next writer of the same file removes
// them; a live writer's, another file's and anything that is no file of the user's own
// stay.

#include "platform/files/Files.h"

#include "tests/platform/vb/PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace files;

namespace {

// A writer in a process of its own, stopped with its temporary open.
class Writer {
public:
    Writer(const QString &folder, const QString &name)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            WholeFile file(folder, name);
            const bool ok = file.open() && file.write("half of it");
            const char said = ok ? '1' : '0';
            (void)!::write(ready[1], &said, 1);
            char c;
            (void)!::read(m_release[0], &c, 1);
            const bool committed = file.commit(QDir(folder).filePath(name.isEmpty() ? QStringLiteral("file") : name));
            ::_exit(committed ? 0 : 1);
        }
        ::close(ready[1]);
        char said = 0;
        (void)!::read(ready[0], &said, 1);
        ::close(ready[0]);
        m_ok = said == '1';
    }
    ~Writer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_release[0]);
        ::close(m_release[1]);
    }
    bool ok() const { return m_ok; }
    void kill()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(std::exchange(m_pid, -1), nullptr, 0);
    }
    // Lets it commit; true when it did.
    bool commit()
    {
        (void)!::write(m_release[1], "x", 1);
        int status = 0;
        ::waitpid(std::exchange(m_pid, -1), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
    int m_release[2] = {-1, -1};
    bool m_ok = false;
};

// Sorted, as the expected lists below.
QStringList temporaries(const QString &folder, const QString &stem)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("~%1-*.tmp").arg(stem)},
                                               QDir::AllEntries | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

TEST(Leftovers, TheNextWriterOfAFileRemovesWhatAKilledOneLeft)
{
    QTemporaryDir dir, elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString folder = dir.path();

    // A live writer of the file, then writers killed while writing it, another file and a
    // file not named yet: each opens beside the others' temporaries.
    Writer live(folder, QStringLiteral("OUT.TXT"));
    ASSERT_TRUE(live.ok());
    const QStringList liveOnes = temporaries(folder, "OUT.TXT");
    ASSERT_EQ(liveOnes.size(), 1);
    const QString liveOne = liveOnes[0];
    Writer killed(folder, QStringLiteral("OUT.TXT"));
    Writer killedOther(folder, QStringLiteral("OTHER.TXT"));
    Writer killedUnnamed(folder, QString());
    ASSERT_TRUE(killed.ok() && killedOther.ok() && killedUnnamed.ok());
    killed.kill();
    killedOther.kill();
    killedUnnamed.kill();
    ASSERT_EQ(temporaries(folder, "OUT.TXT").size(), 2) << "a killed writer leaves its temporary";
    const QStringList other = temporaries(folder, "OTHER.TXT");
    ASSERT_EQ(other.size(), 1);
    ASSERT_EQ(temporaries(folder, "file").size(), 1);

    // Names of temporaries that are no file of ours.
    const QString target = elsewhere.path() + QStringLiteral("/target");
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("kept");
    }
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/~OUT.TXT-linked.tmp")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("~OUT.TXT-folder.tmp")));

    ASSERT_TRUE(writeLines(folder + QStringLiteral("/OUT.TXT"), {"whole"}));
    EXPECT_EQ(temporaries(folder, "OUT.TXT"), sorted({liveOne, "~OUT.TXT-folder.tmp", "~OUT.TXT-linked.tmp"}))
        << "the killed writer's is gone, the live one's and what is no file of ours stay";
    EXPECT_EQ(temporaries(folder, "OTHER.TXT"), other) << "another file's";
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("kept"));

    // The live writer still puts its file in place.
    EXPECT_TRUE(live.commit());
    EXPECT_EQ(temporaries(folder, "OUT.TXT"), sorted({"~OUT.TXT-folder.tmp", "~OUT.TXT-linked.tmp"}));

    // Written out and closed, waiting for its commit (a report while it is registered): still held.
    WholeFile waiting(folder, QStringLiteral("WAIT.TXT"));
    ASSERT_TRUE(waiting.open() && waiting.write("whole") && waiting.finish());
    WholeFile next(folder, QStringLiteral("WAIT.TXT"));
    ASSERT_TRUE(next.open());
    EXPECT_TRUE(waiting.commit(folder + QStringLiteral("/WAIT.TXT")));

    // A writer that names no file yet (a report before it is registered) cleans after its kind.
    WholeFile report(folder);
    ASSERT_TRUE(report.open());
    EXPECT_EQ(temporaries(folder, "file"), QStringList{QFileInfo(report.temporary()).fileName()});
}

} // namespace
