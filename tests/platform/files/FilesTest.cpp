#include "platform/files/Files.h"

#include "tests/platform/vb/PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.path() + u'/' + name; }

    void put(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(resolvePath(path("tmp/env971.txt")), path("TMP/ENV971.TXT"));
    EXPECT_EQ(resolvePath(path("Tmp/Env971.Txt")), path("TMP/ENV971.TXT"));
    // A missing name is kept as given, after the part that exists.
    EXPECT_EQ(resolvePath(path("rpt/00000001.PRN")), path("RPT/00000001.PRN"));
    EXPECT_EQ(resolvePath(path("nada/tmp/x.txt")), path("nada/tmp/x.txt"));
    EXPECT_EQ(resolvePath(path("tmp/")), path("TMP/"));
    EXPECT_TRUE(fileExists(path("tmp/env971.txt")));
    EXPECT_FALSE(fileExists(path("tmp")));   // a folder is not a file
    EXPECT_FALSE(fileExists(path("tmp/otro.txt")));

    // The exact name wins over another spelling.
    put("TMP/env971.txt", "y");
    EXPECT_EQ(resolvePath(path("TMP/env971.txt")), path("TMP/env971.txt"));

    // Relative paths resolve against the current folder and stay relative.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(resolvePath("tmp/ENV971.txt"), "TMP/ENV971.TXT");
    QDir::setCurrent(previous);
}

TEST_F(FilesTest, WritesCp1252WithCrLf)
{
    ASSERT_TRUE(writeLines(path("out.txt"), {QStringLiteral("Año"), QString(), QStringLiteral("€ 5")}));
    EXPECT_EQ(bytesOf("out.txt"), QByteArray("A\xf1o\r\n\r\n\x80 5\r\n"));

    // Through the resolver: the existing upper-case folder receives the file.
    put("RPT/.keep", "");
    ASSERT_TRUE(writeLines(path("rpt/r.prn"), {"a"}));
    EXPECT_EQ(bytesOf("RPT/r.prn"), QByteArray("a\r\n"));

    // No folder: nothing written, nothing created.
    EXPECT_FALSE(writeLines(path("nada/out.txt"), {"a"}));
    EXPECT_FALSE(QFileInfo::exists(path("nada")));
}

TEST_F(FilesTest, ReadsCrLfLfAndCrLineEnds)
{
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
        QStringList lines{"stale"};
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
        TextWriter w(path("mens.txt"));
        ASSERT_TRUE(w.isOpen());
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

    TextWriter nowhere(path("nada/x.txt"), TextWriter::Append);
    EXPECT_FALSE(nowhere.isOpen());
    nowhere.writeLine("lost");
    EXPECT_FALSE(nowhere.close());
}

} // namespace
