// Whole-file reads: what stands under the name decides, before anything is read.

#include "platform/files/Files.h"

#include "tests/platform/vb/PrintQt.h"
#include "tests/support/ArchivosEspeciales.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using files::ReadError;

namespace {

class ReadFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.path() + u'/' + name; }

    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

const char *text(ReadError e)
{
    switch (e) {
    case ReadError::None:
        return "None";
    case ReadError::NotFound:
        return "NotFound";
    case ReadError::TooLarge:
        return "TooLarge";
    case ReadError::Unreadable:
        return "Unreadable";
    }
    return "?";
}

TEST_F(ReadFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    put("DATOS.TXT", "a|\r\nb|\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("carpeta"));
    ASSERT_TRUE(QFile::link(path("DATOS.TXT"), path("enlace.txt")));
    ASSERT_TRUE(QFile::link(path("nada.txt"), path("roto.txt")));
    ASSERT_TRUE(especial::crea(especial::Tipo::Fifo, path("fifo.txt")));
    ASSERT_TRUE(especial::crea(especial::Tipo::EnlaceACero, path("cero.txt")));
    ASSERT_TRUE(especial::crea(especial::Tipo::Grande, path("grande.txt")));

    const struct {
        QString name;
        ReadError error;
        QByteArray bytes;   // what is read; "<kept>" where the buffer stays as it was
    } cases[] = {
        {"datos.txt", ReadError::None, "a|\r\nb|\r\n"},    // found ignoring case
        {"enlace.txt", ReadError::None, "a|\r\nb|\r\n"},   // a link to a regular file is read
        {"nada.txt", ReadError::NotFound, "<kept>"},
        {"roto.txt", ReadError::NotFound, "<kept>"},
        {"carpeta", ReadError::NotFound, "<kept>"},
        {"", ReadError::NotFound, "<kept>"},
        {"fifo.txt", ReadError::NotFound, "<kept>"},
        {"cero.txt", ReadError::NotFound, "<kept>"},
        {"grande.txt", ReadError::TooLarge, "<kept>"},
    };
    for (const auto &c : cases) {
        const QString name = c.name.isEmpty() ? QString() : path(c.name);
        QByteArray bytes("<kept>");
        ReadError e;
        {
            especial::Plazo plazo(qPrintable(c.name), 5);
            e = files::readFile(name, bytes);
        }
        EXPECT_EQ(text(e), std::string(text(c.error))) << c.name.toStdString();
        EXPECT_EQ(bytes, c.bytes) << c.name.toStdString();

        // readLines says the same, and keeps the lines it was given on failure.
        QStringList lines{"kept"};
        ReadError why = ReadError::Unreadable;
        {
            especial::Plazo plazo(qPrintable(c.name), 5);
            EXPECT_EQ(files::readLines(name, lines, &why), c.error == ReadError::None) << c.name.toStdString();
        }
        EXPECT_EQ(text(why), std::string(text(c.error))) << c.name.toStdString();
        if (c.error != ReadError::None)
            EXPECT_EQ(lines, QStringList{"kept"}) << c.name.toStdString();
        else
            EXPECT_EQ(lines, (QStringList{"a|", "b|"})) << c.name.toStdString();
    }
}

TEST_F(ReadFileTest, TheLimitItselfIsStillRead)
{
    // A sparse file exactly at the limit: read whole (zeros), one byte more is refused.
    QFile f(path("limite.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(files::kMaxReadSize));
    f.close();
    QByteArray bytes;
    ASSERT_EQ(text(files::readFile(path("limite.bin"), bytes)), std::string("None"));
    EXPECT_EQ(bytes.size(), files::kMaxReadSize);
    bytes.clear();
    bytes.squeeze();

    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(files::kMaxReadSize + 1));
    f.close();
    EXPECT_EQ(text(files::readFile(path("limite.bin"), bytes)), std::string("TooLarge"));
    EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(ReadFileTest, TheLimitHoldsOnWhatIsReadWhenTheSizeSaysLess)
{
    // A file whose stat tells less than it holds (as one that grows while it is read): this
    // process's command line, a regular file of size 0 with its arguments in it.
    const QString cmdline = QStringLiteral("/proc/self/cmdline");
    QByteArray whole;
    ASSERT_EQ(text(files::readFile(cmdline, whole)), std::string("None"));
    ASSERT_GT(whole.size(), 1);
    QByteArray bytes;
    EXPECT_EQ(text(files::readFile(cmdline, bytes, whole.size())), std::string("None"));
    EXPECT_EQ(bytes, whole);
    bytes = "<kept>";
    EXPECT_EQ(text(files::readFile(cmdline, bytes, whole.size() - 1)), std::string("TooLarge"));
    EXPECT_EQ(bytes, QByteArray("<kept>"));
}

} // namespace
