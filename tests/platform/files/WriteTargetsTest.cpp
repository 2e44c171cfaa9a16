// What stands under a name the writers write to, when it is no regular file: each write
// fails (75, naming the file) at once, and whatever stood there stays as it was, a link's
// target included. A link is not replaced by a whole-file write either: its owner meant
// the file to be elsewhere, and following it would write outside the folder.

#include "platform/files/Files.h"

#include "tests/platform/vb/PrintQt.h"
#include "tests/support/ArchivosEspeciales.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace files;

namespace {

// Gives "<missing>" when the file cannot be opened, so a target that is gone compares differently
// from one that is unchanged.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(WriteTargets, OnlyARegularFileIsWrittenAndNothingWaits)
{
    QTemporaryDir dir, elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    // target and nowhere live outside the case folders, so a write that followed a link would show
    // up there rather than beside Trace.txt.
    const QString target = elsewhere.path() + QStringLiteral("/target.txt");
    const QString nowhere = elsewhere.path() + QStringLiteral("/nowhere.txt");

    using Put = std::function<bool(const QString &)>;
    // Five kinds of entry, put under the name before each write; none of them is a regular file in
    // its own right, and the last is only a link to one.
    const struct {
        const char *what;
        Put put;
    } standings[] = {
        {"a FIFO nobody reads", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }},
        {"a folder", [](const QString &p) { return QDir().mkdir(p); }},
        {"a link to a device", [](const QString &p) { return QFile::link(QStringLiteral("/dev/null"), p); }},
        {"a dangling link", [&](const QString &p) { return QFile::link(nowhere, p); }},
        {"a link to a regular file elsewhere", [&](const QString &p) { return QFile::link(target, p); }},
    };

    using Write = std::function<bool(const QString &, WriteFailure &)>;
    // Two appending and two replacing writers, each handing back its WriteFailure.
    const struct {
        const char *what;
        Write write;
    } writers[] = {
        {"appended lines", [](const QString &p, WriteFailure &f) { return appendLines(p, {"line"}, &f); }},
        {"text writer, appending",
         [](const QString &p, WriteFailure &f) {
             TextWriter w(p, TextWriter::Append);
             w.writeLine("line");
             const bool ok = w.close();
             // The failure is copied out before the writer is destroyed at the end of the lambda.
             f = w.failure();
             return ok;
         }},
        {"whole file", [](const QString &p, WriteFailure &f) { return writeLines(p, {"line"}, &f); }},
        {"text writer, truncating",
         [](const QString &p, WriteFailure &f) {
             TextWriter w(p);
             w.writeLine("line");
             const bool ok = w.close();
             f = w.failure();
             return ok;
         }},
    };

    int n = 0;
    for (const auto &s : standings) {
        for (const auto &w : writers) {
            SCOPED_TRACE(std::string(w.what) + " to " + s.what);
            // 5 × 4 = 20 cases, each in its own folder, so the final listing shows only what this
            // writer left.
            const QString folder = dir.path() + QStringLiteral("/case%1").arg(++n);
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString path = folder + QStringLiteral("/Trace.txt");
            {
                // The target is rewritten in every case, so any write through a link shows up as
                // changed content.
                QFile t(target);
                ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
                t.write("kept\r\n");
            }
            ASSERT_TRUE(s.put(path));
            const QString before = especial::queHay(path);

            WriteFailure failure;
            bool written = true;
            {
                // Opening a FIFO for writing with no reader blocks by default; the write runs
                // inside an especial::Plazo scope, as the test's name says that nothing waits.
                especial::Plazo deadline(s.what, 10);
                written = w.write(path, failure);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(failure.runtimeError().number(), 75);
            EXPECT_EQ(QString::fromUtf8(failure.runtimeError().what()), "Path/File access error: " + path);
            EXPECT_EQ(especial::queHay(path), before);
            EXPECT_EQ(contents(target), QByteArray("kept\r\n"));
            // A write that followed the dangling link would have created nowhere.
            EXPECT_FALSE(QFileInfo::exists(nowhere));
            // Only the entry put there may remain.
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{"Trace.txt"})
                << "no temporary left";
        }
    }
}

} // namespace
