// Files put in place together: all of them, or every name as it was (the same file, not a
// copy), whichever of them fails and whenever the placing is given up.

#include "platform/files/Placement.h"

#include "tests/platform/vb/PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>
#include <sys/stat.h>

using namespace files;

namespace {

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // The file under `name`: "inode|bytes", or "nothing".
    QString standing(const char *name) const
    {
        struct stat st {};
        const QString p = path(name);
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0)
            return QStringLiteral("nothing");
        QFile f(p);
        return QString::number(st.st_ino) + u'|' + (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : "?");
    }
    QStringList standings() const { return {standing("a.txt"), standing("b.txt"), standing("c.txt")}; }

    void earlier(const char *name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }

    // A new file for `name`, written and finished; one never opened fails when placed.
    std::unique_ptr<WholeFile> prepared(const char *name, const QByteArray &bytes, bool fails = false) const
    {
        auto f = std::make_unique<WholeFile>(m_dir.path(), QString::fromLatin1(name));
        if (!fails) {
            EXPECT_TRUE(f->open() && f->write(bytes) && f->finish());
        }
        return f;
    }

    // New files for a.txt and b.txt, written and finished, join `together`; they last as long as the test.
    void addNew(Placement &together)
    {
        m_new.push_back(prepared("a.txt", "new a"));
        together.add(*m_new.back(), path("a.txt"));
        m_new.push_back(prepared("b.txt", "new b"));
        together.add(*m_new.back(), path("b.txt"));
    }

    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); }

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<WholeFile>> m_new;
};

TEST_F(PlacementTest, AFailureAtAnyFilePutsBackTheOnesPlacedBeforeIt)
{
    for (int failing = 0; failing < 3; ++failing) {
        SCOPED_TRACE(failing);
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            QFile::remove(path(name));
        earlier("a.txt", "old a");
        earlier("c.txt", "old c");   // b.txt is new
        const QStringList before = standings();
        const QStringList names = entries();

        auto a = prepared("a.txt", "new a", failing == 0);
        auto b = prepared("b.txt", "new b", failing == 1);
        auto c = prepared("c.txt", "new c", failing == 2);
        {
            Placement together;
            together.add(*a, path("a.txt"));
            together.add(*b, path("b.txt"));
            together.add(*c, path("c.txt"));
            EXPECT_FALSE(together.place());
            EXPECT_EQ(together.failedAt(), failing);
            EXPECT_EQ(together.failure().path, path(failing == 0 ? "a.txt" : failing == 1 ? "b.txt" : "c.txt"));
            EXPECT_EQ(standings(), before);
        }
        a.reset();
        b.reset();
        c.reset();
        EXPECT_EQ(standings(), before);
        EXPECT_EQ(entries(), names) << "no temporary left";
    }
}

TEST_F(PlacementTest, KeptTheNewFilesStayAndTheEarlierOnesGo)
{
    earlier("a.txt", "old a");
    Placement together;
    addNew(together);
    ASSERT_TRUE(together.place());
    EXPECT_TRUE(standing("a.txt").endsWith(QStringLiteral("|new a")));
    EXPECT_TRUE(standing("b.txt").endsWith(QStringLiteral("|new b")));
    together.keep();
    EXPECT_EQ(entries(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(PlacementTest, GivenUpAfterPlacingEveryNameIsAsItWasEvenWhileAnotherWriterCleans)
{
    earlier("a.txt", "old a");
    const QStringList before = standings();
    {
        Placement together;
        addNew(together);
        ASSERT_TRUE(together.place());
        // Another writer of the same file removes what killed runs left: not the file kept aside.
        WholeFile other(m_dir.path(), QStringLiteral("a.txt"));
        ASSERT_TRUE(other.open());
    }
    EXPECT_EQ(standings(), before);
    EXPECT_EQ(entries(), QStringList({"a.txt"}));
}

TEST_F(PlacementTest, NothingMovesWhenANameHoldsNoFileOfTheUsers)
{
    earlier("a.txt", "old a");
    ASSERT_TRUE(QDir().mkdir(path("b.txt")));
    const QStringList before = standings();
    Placement together;
    addNew(together);
    EXPECT_FALSE(together.place());
    EXPECT_EQ(together.failedAt(), 1);
    EXPECT_EQ(together.failure().code, EISDIR);
    EXPECT_EQ(standings(), before);
}

} // namespace
