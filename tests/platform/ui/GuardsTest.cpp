#include "platform/ui/Help.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Twips.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Stands for the desktop's viewer of help pages.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void record(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

namespace {

using namespace ui;

Qt::CursorShape currentShape()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

TEST(Hourglass, RestoresThePointerOnEveryWayOut)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        Hourglass wait;
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
        {
            Hourglass nested;
        }
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        Hourglass wait;
        throw std::runtime_error("falla");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A message box and a modal dialog show under the normal pointer, whatever busy pointers their
// caller holds; those come back, in their order, when the window closes.
TEST(Hourglass, LiftedWhileAMessageOrADialogShows)
{
    std::vector<bool> pointerHeld;
    setResponder([&](const MessageRecord &) {
        pointerHeld.push_back(QGuiApplication::overrideCursor() != nullptr);
        return int(vbOK);
    });
    setModalInterceptor([&](QDialog *) {
        pointerHeld.push_back(QGuiApplication::overrideCursor() != nullptr);
        MsgBox(QStringLiteral("inside the dialog"));
        return 0;
    });
    {
        Hourglass wait;
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        MsgBox(QStringLiteral("busy"));
        EXPECT_EQ(currentShape(), Qt::CrossCursor);
        QDialog dialog;
        showModal(&dialog);
        EXPECT_EQ(currentShape(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pointerHeld, (std::vector<bool>{false, false, false}));
    setResponder({});
    setModalInterceptor({});
}

TEST(Twips, FifteenToAPixel)
{
    const std::pair<int, int> cases[] = {{7320, 488}, {9720, 648}, {-60, -4}, {240, 16}, {0, 0},
                                         {7, 0},      {8, 1},      {-8, -1}};
    for (const auto &[twips, pixels] : cases)
        EXPECT_EQ(twipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(pixelsToTwips(488), 7320);
}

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

class HelpSeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "record");
        setResponder([this](const MessageRecord &m) {
            messages.append(m);
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        setResponder({});
        setHelpHandler({});
        setHelpFile(QString());
    }
    UrlRecorder opened;
    QList<MessageRecord> messages;
    QTemporaryDir dir;
};

TEST_F(HelpSeam, OpensTheTopicPageOfTheHelpFolder)
{
    QDir root(dir.path());
    root.mkpath(QStringLiteral("0971"));
    QFile page(root.filePath(QStringLiteral("0971/1016.HTM")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    setHelpFile(root.filePath(QStringLiteral("0971/tarvin.hlp")));
    showHelp(1016);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile(), root.filePath(QStringLiteral("0971/1016.HTM")));
    EXPECT_TRUE(messages.isEmpty());

    showHelp(2000);
    EXPECT_EQ(opened.urls.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("2000")));
    EXPECT_EQ(messages[0].style, vbExclamation);
}

TEST_F(HelpSeam, SaysSoWhenThereIsNoHelpFolder)
{
    setHelpFile(QDir(dir.path()).filePath(QStringLiteral("0971/tarvin.hlp")));
    showHelp(1016);
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(helpFile())) << qPrintable(messages[0].text);
}

TEST_F(HelpSeam, TestsReplaceTheViewer)
{
    QList<int> contexts;
    setHelpHandler([&](int context) { contexts.append(context); });
    showHelp(1016);
    EXPECT_EQ(contexts, QList<int>{1016});
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

#include "GuardsTest.moc"
