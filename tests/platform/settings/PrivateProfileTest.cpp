/*
 * Tests the INI-style profile reading and writing functions against real files in a temporary
 * directory that stands in for the Windows directory. The fixture points WINDIR at that directory
 * before each test and restores WINDIR and HOME afterwards, so each test sees only the files it
 * creates there. The tests cover case-insensitive lookup, value length and trimming, in-place
 * rewriting with CRLF line endings, refused writes that leave the file unchanged, and special
 * files that read as missing.
 */
#include "platform/settings/PrivateProfile.h"

#include "tests/platform/vb/PrintQt.h"
#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace settings;

namespace {

class PrivateProfileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Both values are captured when the fixture is constructed, before SetUp changes WINDIR.
    QByteArray savedWindir = qgetenv("WINDIR");
    QByteArray savedHome = qgetenv("HOME");

    void SetUp() override { qputenv("WINDIR", dir.path().toLocal8Bit()); }
    void TearDown() override
    {
        qputenv("WINDIR", savedWindir);
        qputenv("HOME", savedHome);
    }

    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.path() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray bytesOf(const QString &name) const
    {
        QFile f(dir.path() + u'/' + name);
        // A missing file gives a marker rather than an empty array, so the tests can tell an
        // absent file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString get(const QString &section, const QString &key)
    {
        // Reads with an empty default from an upper-case file name, while tests may create the
        // file in another case.
        return GetPrivateProfileString(section, key, "", "ZAVIN.INI");
    }
};

TEST_F(PrivateProfileTest, ReadsWithTheProfileRules)
{
    const QByteArray long300(300, 'x');
    const QByteArray cutToBlanks = QByteArray(252, 'a') + "   b";
    put("zavin.ini",
        "[Other]\r\n"
        "SysUser=otro\r\n"
        "[options]\n"                       // any case, LF alone
        "SysPath =  /opt/renta/  \r\n"
        "dbname=Datos.mdb\r\n"
        "Empty=\r\n"
        "Long=" + long300 + "\r\n"
        "Cut=" + cutToBlanks + "\r\n"
        "Name=A\xd1O\r\n"
        "[Later]\r\n"
        "DBPath=/elsewhere/\r\n");

    // Spaces around the key and around the value are dropped.
    EXPECT_EQ(get("Options", "SysPath"), "/opt/renta/");
    EXPECT_EQ(get("OPTIONS", "DBName"), "Datos.mdb");
    EXPECT_EQ(get("Options", "Empty"), "");
    // A 300-character value comes back cut to 254 characters.
    EXPECT_EQ(get("Options", "Long"), QString(254, u'x'));
    // The value has 256 characters: 252 'a', three spaces and 'b'. Cutting to 254 leaves 252 'a'
    // and two spaces, and trimming removes the spaces.
    EXPECT_EQ(get("Options", "Cut"), QString(252, u'a'));   // cut at 254, then trimmed
    // The single byte in the file reads back as the one character Ñ.
    EXPECT_EQ(get("Options", "Name"), QStringLiteral("AÑO"));
    // Keys of other sections do not count; missing section, key or file give the default.
    EXPECT_EQ(get("Options", "SysUser"), "");
    // DBPath appears only in a later section, so reading ends at the next section header.
    EXPECT_EQ(get("Options", "DBPath"), "");
    EXPECT_EQ(get("Missing", "SysPath"), "");
    EXPECT_EQ(GetPrivateProfileString("Options", "SysPath", "def", "OTRO.INI"), "def");
    EXPECT_EQ(GetPrivateProfileString("Options", "Nope", "def", "ZAVIN.INI"), "def");
}

TEST_F(PrivateProfileTest, WritingKeepsTheOtherLines)
{
    put("ZAVIN.INI",
        "; host settings\r\n"
        "[Options]\r\n"
        "SysPath=/opt/renta/\r\n"
        "systemdb=old\r\n"
        "\r\n"
        "[Other]\n"
        "x=1\n");
    // The section and file name match in any case. The existing key is replaced on its own line
    // and takes the case given here.
    ASSERT_TRUE(WritePrivateProfileString("options", "SystemDB", "/opt/renta/ZAVIN.MDW", "zavin.ini"));
    // A new key is added after the section's last key, before the blank line that follows it.
    ASSERT_TRUE(WritePrivateProfileString("Options", "SysUser", QStringLiteral("PEÑA"), "ZAVIN.INI"));
    // A missing section is appended at the end. The LF-only lines of the file are rewritten with
    // CRLF.
    ASSERT_TRUE(WritePrivateProfileString("Nueva", "k", "v", "ZAVIN.INI"));
    EXPECT_EQ(bytesOf("ZAVIN.INI"),
              QByteArray("; host settings\r\n"
                         "[Options]\r\n"
                         "SysPath=/opt/renta/\r\n"
                         "SystemDB=/opt/renta/ZAVIN.MDW\r\n"
                         "SysUser=PE\xd1" "A\r\n"
                         "\r\n"
                         "[Other]\r\n"
                         "x=1\r\n"
                         "\r\n"
                         "[Nueva]\r\n"
                         "k=v\r\n"));
    EXPECT_EQ(get("Options", "SysUser"), QStringLiteral("PEÑA"));

    // A line break would add lines of its own: refused, file untouched.
    const QByteArray before = bytesOf("ZAVIN.INI");
    // The call fails and the file stays byte-for-byte the same.
    EXPECT_FALSE(WritePrivateProfileString("Options", "SysPath", "a\r\nDBName=x", "ZAVIN.INI"));
    EXPECT_EQ(bytesOf("ZAVIN.INI"), before);
}

TEST_F(PrivateProfileTest, WritingCreatesTheFile)
{
    ASSERT_TRUE(WritePrivateProfileString("Options", "SysPath", "/opt/", "ZAVIN.INI"));
    EXPECT_EQ(bytesOf("ZAVIN.INI"), QByteArray("[Options]\r\nSysPath=/opt/\r\n"));
}

TEST_F(PrivateProfileTest, WritingWithNoRoomLeavesTheFileAsItWas)
{
    // In a child that may not write a file past 80 bytes, as on a full disk.
    const auto writes = [](const QString &value) {
        // The child returns its result as bytes, so the outcome is passed back as the text "true"
        // or "false".
        return inChildWithFileSizeLimit(80, [&] {
            return QByteArray(WritePrivateProfileString("Options", "SystemDB", value, "ZAVIN.INI") ? "true" : "false");
        });
    };
    const QString longValue = QStringLiteral("/opt/renta/").repeated(8) + QStringLiteral("ZAVIN.MDW");
    // The value is 8 × 11 + 9 = 97 characters, which is already past 80 bytes once the header and
    // the key are added.
    EXPECT_EQ(writes(longValue).toStdString(), "false");
    // A failed write does not leave behind a partial new file.
    EXPECT_EQ(bytesOf("ZAVIN.INI"), "<missing>") << "not created";

    const QByteArray settings = "[Options]\r\nSysPath=/opt/renta/\r\nDBName=renta.mdb\r\n";
    put("ZAVIN.INI", settings);
    // The existing 50-byte file plus the new line would pass 80 bytes.
    EXPECT_EQ(writes(longValue).toStdString(), "false");
    EXPECT_EQ(bytesOf("ZAVIN.INI"), settings) << "neither cut nor emptied";
    // Hidden files are listed too, so any leftover file from the failed writes would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZAVIN.INI"});
    // The line "SystemDB=/o/Z\r\n" is 15 bytes, giving 65 bytes in total, within the limit.
    EXPECT_EQ(writes(QStringLiteral("/o/Z")).toStdString(), "true") << "what fits is written";
    EXPECT_EQ(get("Options", "SystemDB"), "/o/Z");
}

TEST_F(PrivateProfileTest, WindowsDirectory)
{
    EXPECT_EQ(windowsDirectory(), dir.path());
    put("Zavin.Ini", "");
    // profilePath returns the name as it exists on disk, not as it was asked for.
    EXPECT_EQ(profilePath("ZAVIN.INI"), dir.path() + "/Zavin.Ini");

    qunsetenv("WINDIR");
    qputenv("HOME", dir.path().toLocal8Bit());
    // With WINDIR unset, the directory falls back to a folder under HOME.
    EXPECT_EQ(windowsDirectory(), dir.path() + "/.renta971/windows");
    // The write creates that folder when it does not exist.
    ASSERT_TRUE(WritePrivateProfileString("Options", "SysUser", "u", "ZAVIN.INI"));
    EXPECT_EQ(bytesOf(".renta971/windows/ZAVIN.INI"), QByteArray("[Options]\r\nSysUser=u\r\n"));
}

TEST_F(PrivateProfileTest, ASettingsFileThatIsNoneGivesTheDefaultAndIsNotReplaced)
{
    // Read as a missing file, or refused as too large: the default at once; never written
    // over, since what it holds could not be read.
    const QString path = dir.path() + QStringLiteral("/ZAVIN.INI");
    for (const especial::Tipo t : especial::kTodos) {
        SCOPED_TRACE(especial::nombre(t));
        ASSERT_TRUE(especial::crea(t, path));
        const especial::Plazo plazo(especial::nombre(t), 5);
        EXPECT_EQ(GetPrivateProfileString("Options", "SysPath", "def", "ZAVIN.INI"), "def");
        EXPECT_FALSE(WritePrivateProfileString("Options", "SysPath", "/opt/", "ZAVIN.INI"));
        const QFileInfo after(path);
        // The path stays a symbolic link only for EnlaceACero.
        EXPECT_EQ(after.isSymLink(), t == especial::Tipo::EnlaceACero);
        // Only Grande is a regular file afterwards, and its size shows it was not rewritten.
        EXPECT_EQ(after.isFile(), t == especial::Tipo::Grande);
        if (t == especial::Tipo::Grande)
            EXPECT_EQ(after.size(), files::kMaxReadSize + 1);
    }
}

} // namespace
