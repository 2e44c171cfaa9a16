/*
 * Checks the files layer inside a fresh temporary folder for each test: case-insensitive path
 * resolution, Windows-1252 reading and writing with CR LF line ends, the TextWriter's truncate and
 * append modes, whole-file writes that leave the old file as it was until they succeed, and
 * WriteFailure with its runtime error number and message. The fixture's path, put and bytesOf
 * helpers build names under the folder, create files with any missing parents, and read bytes back
 * with "<missing>" standing for a file that cannot be opened, so absence compares like any other
 * content. The disk-full cases run each writer in a child process under a file size limit, and the
 * last test forks twelve appenders at once.
 */
#include "platform/files/Files.h"

#include "tests/platform/vb/PrintQt.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so no test sees
    // another test's files.
    QTemporaryDir dir;

    // Joins with a plain '/' and does no cleaning, so path("tmp/") keeps its trailing slash, which
    // the resolver's result must keep too.
    QString path(const QString &name) const { return dir.path() + u'/' + name; }

    void put(const QString &name, const QByteArray &bytes)
    {
        // Creates every missing parent first, so put("TMP/ENV971.TXT") also makes TMP; without
        // this the open fails for any nested name.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // WriteOnly on a QFile truncates, so calling put again on the same name replaces the
        // earlier bytes, which the loop over read cases relies on.
        f.write(bytes);
    }

    QByteArray bytesOf(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(FilesTest, ResolvesEachComponentIgnoringCase)
{
    put("TMP/ENV971.TXT", "x");
    put("RPT/.keep", "");
    // Each component is matched against what is on disk ignoring case, and the on-disk spelling
    // comes back: tmp becomes TMP, env971.txt becomes ENV971.TXT.
    EXPECT_EQ(resolvePath(path("tmp/env971.txt")), path("TMP/ENV971.TXT"));
    EXPECT_EQ(resolvePath(path("Tmp/Env971.Txt")), path("TMP/ENV971.TXT"));
    // A missing name is kept as given, after the part that exists.
    EXPECT_EQ(resolvePath(path("rpt/00000001.PRN")), path("RPT/00000001.PRN"));
    // Matching stops at the first missing component: nada does not exist, so the tmp after it
    // stays lower-case even though a TMP folder stands at the top.
    EXPECT_EQ(resolvePath(path("nada/tmp/x.txt")), path("nada/tmp/x.txt"));
    // A trailing slash survives, while the existing part is still re-spelled.
    EXPECT_EQ(resolvePath(path("tmp/")), path("TMP/"));
    EXPECT_TRUE(fileExists(path("tmp/env971.txt")));
    EXPECT_FALSE(fileExists(path("tmp")));   // a folder is not a file
    EXPECT_FALSE(fileExists(path("tmp/otro.txt")));

    // The exact name wins over another spelling.
    put("TMP/env971.txt", "y");
    // With both spellings on disk, the one given is returned rather than the other match.
    EXPECT_EQ(resolvePath(path("TMP/env971.txt")), path("TMP/env971.txt"));

    // Relative paths resolve against the current folder and stay relative.
    const QString previous = QDir::currentPath();
    // setCurrent changes the working folder of the whole process; it is set back right after the
    // check so that later tests resolve relative names as before.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(resolvePath("tmp/ENV971.txt"), "TMP/ENV971.TXT");
    QDir::setCurrent(previous);
}

TEST_F(FilesTest, WritesCp1252WithCrLf)
{
    // Three lines, the middle one empty: each line gets CR LF, so the empty one becomes a bare
    // "\r\n", and ñ and € each become one Windows-1252 byte, 0xF1 and 0x80.
    ASSERT_TRUE(writeLines(path("out.txt"), {QStringLiteral("Año"), QString(), QStringLiteral("€ 5")}));
    EXPECT_EQ(bytesOf("out.txt"), QByteArray("A\xf1o\r\n\r\n\x80 5\r\n"));

    // Through the resolver: the existing upper-case folder receives the file.
    put("RPT/.keep", "");
    // rpt resolves to the existing RPT folder, while the missing r.prn keeps the spelling it was
    // given.
    ASSERT_TRUE(writeLines(path("rpt/r.prn"), {"a"}));
    EXPECT_EQ(bytesOf("RPT/r.prn"), QByteArray("a\r\n"));

    // No folder: nothing written, nothing created.
    EXPECT_FALSE(writeLines(path("nada/out.txt"), {"a"}));
    // A failed write leaves no folder behind, because writeLines does not create missing parents.
    EXPECT_FALSE(QFileInfo::exists(path("nada")));
}

TEST_F(FilesTest, ReadsCrLfLfAndCrLineEnds)
{
    // Each case pairs raw bytes with the lines expected: CR LF, LF and a lone CR all end a line, a
    // final line end adds no empty last line, an empty line in between stays, an empty file gives
    // no lines, and the bytes decode as Windows-1252.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"uno\r\ndos\r\n", {"uno", "dos"}},
        {"uno\ndos", {"uno", "dos"}},
        {"uno\n\ndos\n", {"uno", "", "dos"}},
        {"a|b|\rc|\r\n", {"a|b|", "c|"}},
        {"", {}},
        {"\xd1" "and\xfa\r\n", {QStringLiteral("Ñandú")}},
    };
    for (const auto &c : cases) {
        put("in.txt", c.bytes);
        // Starts non-empty so the check shows that readLines replaces the list rather than adding
        // to it.
        QStringList lines{"stale"};
        // The file was written as in.txt; the upper-case name reaches it through the same
        // case-insensitive resolution.
        ASSERT_TRUE(readLines(path("IN.TXT"), lines));
        EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
    }
    QStringList lines;
    EXPECT_FALSE(readLines(path("missing.txt"), lines));
}

TEST_F(FilesTest, TextWriterTruncatesOrAppends)
{
    put("Mens.txt", "old line\r\n");
    {
        // mens.txt finds Mens.txt, and the default mode truncates its old line away.
        TextWriter w(path("mens.txt"));
        ASSERT_TRUE(w.isOpen());
        // write adds no line end; the writeLine after it ends the same line, giving "Código:
        // 1\r\n" with ó as a single byte.
        w.write(QStringLiteral("Código: "));
        w.writeLine("1");
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(bytesOf("Mens.txt"), QByteArray("C\xf3" "digo: 1\r\n"));
    {
        TextWriter w(path("MENS.TXT"), TextWriter::Append);
        w.writeLine("2");
    }   // the destructor closes
    EXPECT_EQ(bytesOf("Mens.txt"), QByteArray("C\xf3" "digo: 1\r\n2\r\n"));

    // The folder is missing, so the writer never opens; the writes after it are dropped and close
    // reports the failure.
    TextWriter nowhere(path("nada/x.txt"), TextWriter::Append);
    EXPECT_FALSE(nowhere.isOpen());
    nowhere.writeLine("lost");
    EXPECT_FALSE(nowhere.close());
}

// What a writer said, as the child hands it back: "ok", or "full"/"other" and errno.
QByteArray outcome(bool ok, const WriteFailure &failure)
{
    // A success that still carries a recorded failure gets its own text, so such a mix shows up in
    // the comparison instead of passing as "ok".
    if (ok)
        return failure.failed() ? "ok but failed" : "ok";
    // For example EFBIG gives "full " followed by its number; any code that diskFull does not
    // accept gives "other ".
    return (failure.diskFull() ? "full " : "other ") + QByteArray::number(failure.code);
}

QStringList linesOf(int count, int width)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i).rightJustified(width, u'.');
    return lines;
}

TEST_F(FilesTest, NoRoomLeavesTheOldFileAndSaysSo)
{
    // Each writer in a child that may not write a file past `limit` bytes: a full disk.
    using Writer = std::function<QByteArray(const QString &)>;
    const Writer whole200 = [](const QString &p) {
        WriteFailure f;
        const bool ok = writeLines(p, linesOf(20, 8), &f);   // 200 bytes, written out only at the commit
        return outcome(ok, f);
    };
    const Writer wholeLarge = [](const QString &p) {
        WriteFailure f;
        const bool ok = writeLines(p, linesOf(20000, 8), &f);   // 200,000 bytes, failing while written
        return outcome(ok, f);
    };
    const Writer truncating = [](const QString &p) {
        TextWriter w(p);
        for (const QString &line : linesOf(20, 8))
            w.writeLine(line);
        const bool ok = w.close();
        return outcome(ok, w.failure());
    };
    const Writer appending = [](const QString &p) {
        TextWriter w(p, TextWriter::Append);
        for (const QString &line : linesOf(20, 8))
            w.writeLine(line);
        const bool ok = w.close();
        return outcome(ok, w.failure());
    };
    const Writer appendLine = [](const QString &p) {
        WriteFailure f;
        const bool ok = appendLines(p, linesOf(20, 8), &f);
        return outcome(ok, f);
    };
    // The bytes that a successful whole write of linesOf(20, 8) leaves on disk.
    QByteArray all200;
    for (const QString &line : linesOf(20, 8))
        all200 += line.toLatin1() + "\r\n";
    const QByteArray old = "an older file\r\n";   // 15 bytes
    const QByteArray full = "full " + QByteArray::number(EFBIG);

    // The limits are chosen against the byte counts: 200 equals the 200 bytes written, so that
    // whole write succeeds; 215 is the old 15 bytes plus 200 appended, exactly enough; 10 is below
    // the 15 old bytes, so even the first appended byte fails and the old file stays.
    const struct {
        const char *what;
        Writer writer;
        QByteArray before;   // "<missing>": no file before
        qint64 limit;
        QByteArray outcome;
        QByteArray after;    // "<missing>": no file after
    } cases[] = {
        {"small whole file, no room at the commit", whole200, old, 100, full, old},
        {"small whole file, no file before", whole200, "<missing>", 100, full, "<missing>"},
        {"large whole file, no room while written", wholeLarge, old, 100000, full, old},
        {"whole file exactly as large as the limit", whole200, old, 200, "ok", all200},
        {"text writer, truncating", truncating, old, 100, full, old},
        {"text writer, appending: what got in is taken back", appending, old, 100, full, old},
        {"appended lines: what got in is taken back", appendLine, old, 100, full, old},
        {"appended lines to a file that was not there", appendLine, "<missing>", 100, full, "<missing>"},
        {"appended lines with room", appendLine, old, 215, "ok", old + all200},
        {"appended lines, the file already past the limit", appendLine, old, 10, full, old},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, case1, case2 and so on, so a temporary left by one case
        // is never counted in another case's listing.
        const QString folder = QStringLiteral("case%1").arg(++n);
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        const QString file = path(folder + QStringLiteral("/OUT.TXT"));
        if (c.before != "<missing>")
            put(folder + QStringLiteral("/OUT.TXT"), c.before);
        // The writer runs in a child under the size limit and hands back its outcome text; both
        // sides are compared as std::string so that a mismatch prints readably.
        EXPECT_EQ(inChildWithFileSizeLimit(c.limit, [&] { return c.writer(file); }).toStdString(), c.outcome.toStdString());
        EXPECT_EQ(bytesOf(folder + QStringLiteral("/OUT.TXT")), c.after);
        // No temporary is left behind.
        EXPECT_EQ(QDir(path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  c.after == "<missing>" ? QStringList() : QStringList{"OUT.TXT"});
    }
}

TEST_F(FilesTest, FailuresNameTheFileAndTheRuntimeError)
{
    WriteFailure f;
    // A folder where the file should be, and a folder that is missing: not a full disk, 75.
    ASSERT_TRUE(QDir(dir.path()).mkdir("TAKEN"));
    // TAKEN is a folder standing where the file would go; the lower-case name resolves to it, so
    // the failure names the on-disk spelling.
    EXPECT_FALSE(writeLines(path("taken"), {"a"}, &f));
    EXPECT_FALSE(f.diskFull());
    EXPECT_EQ(f.path, path("TAKEN"));
    EXPECT_EQ(f.runtimeError().number(), 75);
    EXPECT_EQ(QString::fromUtf8(f.runtimeError().what()), "Path/File access error: " + path("TAKEN"));
    EXPECT_FALSE(appendLines(path("taken"), {"a"}, &f));
    EXPECT_EQ(f.runtimeError().number(), 75);
    // With the folder missing, the failure keeps the path exactly as given.
    EXPECT_FALSE(appendLines(path("nada/x.txt"), {"a"}, &f));
    EXPECT_EQ(f.path, path("nada/x.txt"));

    // No room: 61, whatever the system called it.
    for (const int code : {ENOSPC, EDQUOT, EFBIG}) {
        // ENOSPC, EDQUOT and EFBIG all count as a full disk, and each gives 61 with "Disk full: "
        // and the path.
        const WriteFailure full{code, path("x.txt")};
        EXPECT_TRUE(full.diskFull()) << code;
        EXPECT_EQ(full.runtimeError().number(), 61);
        EXPECT_EQ(QString::fromUtf8(full.runtimeError().what()), "Disk full: " + path("x.txt"));
    }
}

TEST_F(FilesTest, AFileFilledByAnotherWriterIsTakenOnlyWhole)
{
    const struct {
        QByteArray written;
        bool whole;
    } cases[] = {
        {"%PDF-1.4\n...\n%%EOF\n", true},
        {"%PDF-1.4\n...\n%%EOF", true},
        {"%PDF-1.4\n...\n%%EOF\r\n\n", true},
        {"%PDF-1.4\n...\n%%EO", false},   // cut short, though the disk has room now: 75
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        put("out.pdf", "older");
        // The WholeFile opens a temporary beside out.pdf; the other writer then fills that
        // temporary through its name.
        WholeFile file(dir.path(), "out.pdf");
        ASSERT_TRUE(file.open());
        QFile other(file.temporary());   // the other writer, through the temporary's name
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write(c.written);
        other.close();
        // The marker must end the file, with nothing after it or only the line ends in the cases;
        // a cut marker or an empty file fails the check, and the && then skips the commit, so
        // "older" stays.
        const bool ok = file.checkFilled("%%EOF") && file.commit(path("out.pdf"));
        EXPECT_EQ(ok, c.whole);
        EXPECT_EQ(bytesOf("out.pdf"), c.whole ? c.written : QByteArray("older"));
        // The listing is taken while file is still alive, so in both outcomes the temporary is
        // already gone before the WholeFile is destroyed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
        if (!c.whole) {
            // A file cut short counts as an access error, 75, not as a full disk.
            EXPECT_EQ(file.failure().runtimeError().number(), 75);
        }
    }
}

TEST_F(FilesTest, ReplacedFilesKeepTheirRightsAndNewOnesGetTheUsualOnes)
{
    // The umask can only be read by setting it, so the old mask is put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const auto mode = [this](const QString &name) {
        struct stat st {};
        return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // A file that did not exist gets 0666 less the umask, like a plain new file, even though it
    // was written through a temporary.
    ASSERT_TRUE(writeLines(path("new.txt"), {"a"}));
    EXPECT_EQ(mode("new.txt"), int(0666 & ~mask)) << "not the temporary's 0600";
    put("kept.txt", "old\r\n");
    // The replaced file's 0640 must survive the whole-file write.
    ASSERT_EQ(::chmod(QFile::encodeName(path("kept.txt")).constData(), 0640), 0);
    ASSERT_TRUE(writeLines(path("kept.txt"), {"new"}));
    EXPECT_EQ(mode("kept.txt"), 0640);
    EXPECT_EQ(bytesOf("kept.txt"), "new\r\n");
}

TEST_F(FilesTest, AppendsOfManyProcessesAtOnceLoseNothing)
{
    // Twelve processes append 50 lines each, one call a line, all at the same time, to a
    // file that a reader holds open: every line arrives whole, in that same file.
    put("shared.log", "first\r\n");
    // Opened before any append: if an append replaced the file instead of adding to it, this
    // reader would still see only "first".
    QFile reader(path("shared.log"));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    // A start gate: each child blocks reading go[0] until the parent closes the last write end,
    // and then read returns end of file in all of them at once.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < 12; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child drops its copy of the write end; while any copy stays open, the gate never
            // reaches end of file.
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1);   // all start together
            bool ok = true;
            // Each line is padded to 120 characters, 122 bytes with CR LF; the call comes before
            // && ok so that one failure does not skip the remaining appends.
            for (int i = 0; i < 50; ++i)
                ok = appendLines(path("shared.log"), {QStringLiteral("process %1 line %2 ").arg(p).arg(i).leftJustified(120, u'x')}) && ok;
            // _exit leaves without running the test framework's or Qt's teardown in the child; the
            // exit status tells whether every append succeeded.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);   // the start
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QStringList lines = splitLines(QString::fromLatin1(reader.readAll()));
    // One earlier line plus 12 × 50 = 600 appended ones: nothing lost and no line split into
    // pieces.
    ASSERT_EQ(lines.size(), 1 + 12 * 50);
    EXPECT_EQ(lines[0], "first");
    // Each expected line occurs exactly once and whole; the order between processes is not
    // checked.
    for (int p = 0; p < 12; ++p)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(lines.count(QStringLiteral("process %1 line %2 ").arg(p).arg(i).leftJustified(120, u'x')), 1)
                << p << " " << i;
}

} // namespace
