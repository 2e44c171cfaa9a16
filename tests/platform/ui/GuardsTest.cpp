/*
 * Checks several UI guards and global seams. The Hourglass busy pointer must be restored however
 * its scope ends. Message boxes and modal dialogs must show under no override pointer and hand the
 * caller's pointers back in order. Twip conversion must run at fifteen twips per pixel. Help must
 * open a topic page, complain when a page or the help folder is missing, or go to a replacement
 * handler. The message responder, the modal interceptor, the help handler and the help file are
 * all process-wide settings, so each test resets whatever it changes.
 */
#include "platform/ui/Help.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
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

// Stands for the desktop's viewer of help pages.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this slot by its name "record", so it must stay a slot, and the moc
    // include at the end must stay as well.
    void record(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

namespace {

using namespace ui;

Qt::CursorShape currentShape()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    // When no override pointer is set, this reports the normal arrow.
    return c ? c->shape() : Qt::ArrowCursor;
}

TEST(Hourglass, RestoresThePointerOnEveryWayOut)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        Hourglass wait;
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
        {
            // A nested Hourglass that ends must not lift the outer one's wait pointer.
            Hourglass nested;
        }
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        Hourglass wait;
        // Stack unwinding runs the destructor, so an exception also restores the pointer.
        throw std::runtime_error("falla");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A message box and a modal dialog show under the normal pointer, whatever busy pointers their
// caller holds; those come back, in their order, when the window closes.
TEST(Hourglass, LiftedWhileAMessageOrADialogShows)
{
    // One entry is recorded per window shown: the busy message, the dialog, and the message inside
    // the dialog. false means no override pointer was active while that window showed.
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
        // The cross pointer is stacked on top of the wait pointer. After each window closes, the
        // cross comes back first, and the wait pointer only when the cross is restored.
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
    // Empty functions reset the global hooks so other tests see the default behaviour.
    setResponder({});
    setModalInterceptor({});
}

TEST(Twips, FifteenToAPixel)
{
    // Rounding goes to the nearest pixel, symmetrically around zero. For example, 7/15 ≈ 0.47
    // gives 0, 8/15 ≈ 0.53 gives 1, and -8 gives -1.
    const std::pair<int, int> cases[] = {{7320, 488}, {9720, 648}, {-60, -4}, {240, 16}, {0, 0},
                                         {7, 0},      {8, 1},      {-8, -1}};
    for (const auto &[twips, pixels] : cases)
        EXPECT_EQ(twipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(pixelsToTwips(488), 7320);
}

class HelpSeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        // file URLs go to the recorder instead of a real viewer, and the responder answers every
        // message with vbOK.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "record");
        setResponder([this](const MessageRecord &m) {
            messages.append(m);
            return int(vbOK);
        });
    }
    // Every global this fixture or its tests change is reset, including the help handler and the
    // help file.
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
    // The page is the context number plus ".HTM", taken from the folder of the help file.
    EXPECT_EQ(opened.urls[0].toLocalFile(), root.filePath(QStringLiteral("0971/1016.HTM")));
    EXPECT_TRUE(messages.isEmpty());

    // A topic without a page opens nothing and shows an exclamation message that contains the
    // number.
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
    // When the help folder is missing, the message names the help file.
    EXPECT_TRUE(messages[0].text.contains(helpFile())) << qPrintable(messages[0].text);
}

TEST_F(HelpSeam, TestsReplaceTheViewer)
{
    QList<int> contexts;
    // A replacement handler receives the context number, and no message is shown.
    setHelpHandler([&](int context) { contexts.append(context); });
    showHelp(1016);
    EXPECT_EQ(contexts, QList<int>{1016});
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

#include "GuardsTest.moc"
