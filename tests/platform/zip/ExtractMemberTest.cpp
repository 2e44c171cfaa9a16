// One member out of an archive written by the test: found by its last name part ignoring case,
// written as the one target only, and every failure leaving the folder as it was.

#include "platform/zip/ExtractMember.h"

#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ZipEscrito.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// The name every test asks for. The archive's name shares its stem, with a .zip ending.
constexpr const char *kMember = "K971798999333969_PC.001";
// Two CRLF rows of pipe-separated fields, 44 bytes in all. The second row's "| 20 |" is what the
// damaged-data case alters.
const QByteArray kData = "200401|1500|0|0|300|\r\n200402| 20 |0|0|100|\r\n";

// Each test gets a temporary folder holding the archive and the out folder that is the extraction
// target.
class ExtractMemberTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString archive() const { return dir.path() + QStringLiteral("/K971798999333969_PC.zip"); }
    QString target() const { return dir.path() + QStringLiteral("/out"); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(target())); }

    // A fatal ASSERT in a helper returns only from the helper, so the test carries on after a
    // failed write.
    void write(const std::vector<prueba::EntradaZip> &entries) { ASSERT_TRUE(prueba::EscribeZip(archive(), entries)); }

    // A file that cannot be opened reads as <missing>, which matches no expected data.
    QByteArray bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // WriteOnly without Append truncates, so an existing file is replaced whole.
    void put(const QString &path, const QByteArray &data) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // Every file and folder under the target, with the files' contents.
    QStringList contents() const
    {
        QStringList r;
        // Hidden entries and subfolders are listed too, so any stray file would show. Sorting
        // makes the comparison independent of directory order.
        QDirIterator it(target(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            r << QDir(target()).relativeFilePath(p) + u'=' + QString::fromLatin1(QFileInfo(p).isDir() ? "<dir>" : bytes(p));
        }
        r.sort();
        return r;
    }

    // The default cap of 1 MiB is far above the test data.
    zipfile::Result extract(qint64 cap = 1 << 20) const
    {
        return zipfile::extractMember(archive(), QString::fromLatin1(kMember), target(), cap);
    }
};

TEST_F(ExtractMemberTest, TheMemberWhereverItStandsBecomesTheOneTarget)
{
    // Stored paths that are nested, climb with .., are absolute, use backslashes or are in lower
    // case all match by their last part, without regard to case.
    const char *names[] = {"K971798999333969_PC.001", "sub/K971798999333969_PC.001",
                           "../K971798999333969_PC.001", "/K971798999333969_PC.001",
                           "a\\b\\k971798999333969_pc.001", "../../x/K971798999333969_pc.001"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
        // A decoy file and a folder entry stand beside the member and must not be extracted.
        write({{QStringLiteral("otro.txt"), "x"}, {QString::fromLatin1(name), kData}, {QStringLiteral("sub/"), {}}});
        const zipfile::Result r = extract();
        EXPECT_TRUE(r.ok()) << r.detail.toStdString();
        EXPECT_EQ(contents(), QStringList{QString::fromLatin1(kMember) + u'=' + QString::fromLatin1(kData)});
        // Nothing may land in the target's parent, where a stored .. path would point.
        EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/K971798999333969_PC.001")));
    }
}

TEST_F(ExtractMemberTest, ASameNamedFileIsReplacedWhole)
{
    // The old file is longer than the new data, so a tail left by writing in place would show.
    put(target() + u'/' + QString::fromLatin1(kMember), "old contents, longer than the new ones " + kData);
    write({{QString::fromLatin1(kMember), kData}});
    EXPECT_TRUE(extract().ok());
    EXPECT_EQ(bytes(target() + u'/' + QString::fromLatin1(kMember)), kData);
}

// Each failure: its kind, and the folder as it was, the same-named file included.
TEST_F(ExtractMemberTest, FailuresLeaveTheFolderAsItWas)
{
    struct Case {
        const char *what;
        std::function<void()> prepare;
        zipfile::Failure failure;
        qint64 cap = 1 << 20;
    };
    const QString member = QString::fromLatin1(kMember);
    // Near names, such as another extension or a name missing the prefix, are not the member, and
    // neither is a folder entry. Two entries whose last parts differ only in case count as several
    // members. The cap row allows one byte less than the data.
    const std::vector<Case> cases = {
        {"missing archive", [&] { QFile::remove(archive()); }, zipfile::Failure::Unreadable},
        {"not a zip", [&] { put(archive(), kData); }, zipfile::Failure::Unreadable},
        {"truncated",
         [&] {
             write({{member, kData}});
             const QByteArray whole = bytes(archive());
             // Cutting the last 30 bytes removes the records a zip keeps at its end.
             put(archive(), whole.left(whole.size() - 30));
         },
         zipfile::Failure::Unreadable},
        {"a byte of the data flipped",
         [&] {
             write({{member, kData}});
             QByteArray whole = bytes(archive());
             const qsizetype at = whole.indexOf("| 20 |");
             ASSERT_GT(at, 0);
             // at + 2 is the "2", so the row now reads "| 30 |" while the archive stays well
             // formed. Finding the text at all shows the data is stored as is.
             whole[at + 2] = '3';
             put(archive(), whole);
         },
         zipfile::Failure::DamagedData},
        {"no member", [&] { write({{QStringLiteral("K971798999333969_PC.002"), kData}, {QStringLiteral("PC.001"), kData}}); },
         zipfile::Failure::NoMember},
        {"a folder of the member's name", [&] { write({{member + u'/', QByteArray()}}); }, zipfile::Failure::NoMember},
        {"two members",
         [&] { write({{QStringLiteral("a/") + member, kData}, {QStringLiteral("b/") + member.toLower(), "otro"}}); },
         zipfile::Failure::SeveralMembers},
        {"encrypted", [&] { write({{member, kData, true}}); }, zipfile::Failure::Encrypted},
        {"over the cap", [&] { write({{member, kData}}); }, zipfile::Failure::TooLarge, kData.size() - 1},
        // What stands under the archive's name is judged before anything is read.
        {"a FIFO", [&] { ASSERT_TRUE(especial::crea(especial::Tipo::Fifo, archive())); }, zipfile::Failure::Unreadable},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(especial::crea(especial::Tipo::EnlaceACero, archive())); },
         zipfile::Failure::Unreadable},
        {"an archive over the read limit", [&] { ASSERT_TRUE(especial::crea(especial::Tipo::Grande, archive())); },
         zipfile::Failure::ArchiveTooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the same folder: a same-named earlier file and a keep subfolder
        // with a note, recorded in before.
        QDir(target()).removeRecursively();
        QDir().mkpath(target() + QStringLiteral("/keep"));
        put(target() + u'/' + member, "left by an earlier run");
        put(target() + QStringLiteral("/keep/note.txt"), "mine");
        const QStringList before = contents();
        c.prepare();
        // Made just before extract, so it spans only that call and the rest of this row.
        const especial::Plazo plazo(c.what, 5);
        const zipfile::Result r = extract(c.cap);
        // Failures are compared as ints so gtest can print them, and every failure must carry a
        // detail text.
        EXPECT_EQ(int(r.failure), int(c.failure)) << r.detail.toStdString();
        EXPECT_FALSE(r.detail.isEmpty());
        EXPECT_EQ(contents(), before);
    }
    // Exactly the cap passes.
    write({{member, kData}});
    EXPECT_TRUE(extract(kData.size()).ok());
}

TEST_F(ExtractMemberTest, NoFolderIsMadeAndOnlyAPlainNameIsWritten)
{
    write({{QString::fromLatin1(kMember), kData}});
    // A target folder that does not exist gives CannotWrite and is not created.
    const zipfile::Result gone = zipfile::extractMember(archive(), QString::fromLatin1(kMember), target() + QStringLiteral("/new"), 1 << 20);
    EXPECT_EQ(int(gone.failure), int(zipfile::Failure::CannotWrite));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral("/new")));
    // Names with a path part, .., or nothing at all are refused.
    for (const char *bad : {"../x", "a/b", "a\\b", "..", ""}) {
        const zipfile::Result r = zipfile::extractMember(archive(), QString::fromLatin1(bad), target(), 1 << 20);
        EXPECT_FALSE(r.ok()) << bad;
    }
    // None of these calls left anything in the target.
    EXPECT_EQ(contents(), QStringList());
}

TEST_F(ExtractMemberTest, NoRoomLeavesTheFolderAsItWas)
{
    // In a child that may not write a file past 4 KB, as on a full disk: a member of 10 KB.
    const QString member = QString::fromLatin1(kMember);
    // kData is 44 bytes, so 220 copies make 9,680, which is past the child's 4096-byte limit.
    write({{member, kData.repeated(220)}});
    put(target() + u'/' + member, "left by an earlier run");
    const QStringList before = contents();
    const QByteArray said = inChildWithFileSizeLimit(4096, [this] {
        const zipfile::Result r = extract();
        // The child's result comes back as bytes: the failure number, a blank and the detail.
        return QByteArray::number(int(r.failure)) + ' ' + r.detail.toUtf8();
    });
    // The detail is the target file's path followed by the system text for EFBIG, the error for a
    // write past the file-size limit.
    EXPECT_EQ(said.toStdString(), QByteArray::number(int(zipfile::Failure::CannotWrite)).toStdString() + " "
                                      + (target() + u'/' + member).toStdString() + ": " + std::strerror(EFBIG));
    // The earlier same-named file keeps its contents, and no partial file remains.
    EXPECT_EQ(contents(), before);
}

} // namespace
