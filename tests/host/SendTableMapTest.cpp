// TMP/env971.txt as the installer reads it: 13 fields each followed by "|", CR LF, and key
// positions that name the right columns.

#include "tests/support/TestInstallation.h"

#include "platform/db/TableDefs.h"
#include "platform/files/Files.h"

#include <QFile>
#include <QMap>

namespace {

class SendTableMapTest : public TestInstallation {
protected:
    // Column name (upper case) at a 1-based position of a table; "" for position 0.
    QString columnAt(const QString &table, int position) const
    {
        if (position == 0)
            return QString();
        const auto fields = database()->tableDefs().fields(table);
        if (position < 1 || position > int(fields.size()))
            return QStringLiteral("<out of range>");
        return fields[position - 1].name.toUpper();
    }
};

TEST_F(SendTableMapTest, LinesOfThirteenFieldsWithCrLf)
{
    // The installer builds the name in lower case; the path helper finds the file.
    const QString path = files::resolvePath(folder() + "tmp/env971.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));

    QStringList lines;
    ASSERT_TRUE(files::readLines(path, lines));
    QMap<QString, QString> pairs;
    for (const QString &line : lines) {
        SCOPED_TRACE(line.toStdString());
        ASSERT_FALSE(line.trimmed().isEmpty()); // a blank line would end the reading early
        ASSERT_EQ(line.count('|'), 13);
        ASSERT_TRUE(line.endsWith('|'));
        const QStringList f = line.split('|');
        EXPECT_EQ(f[0], "0971");
        pairs.insert(f[1], f[2]);
        for (int i = 4; i <= 6; ++i) {
            bool ok = false;
            const int v = f[i].toInt(&ok);
            EXPECT_TRUE(ok && v >= 0 && v <= 255) << "field " << i + 1;
        }
        for (int i = 7; i <= 12; ++i) {
            bool ok = false;
            f[i].toDouble(&ok);
            EXPECT_TRUE(ok) << "field " << i + 1;
        }
    }
    const QMap<QString, QString> expected = {
        {"CAB", "HCAB"},
        {"DET", "HDET"},
        {"ACTA", "HACTA"},
        {"F971NODOMIC", "HF971NODOMIC"},
        {"F971MOV_IME", "HF971MOV_IME"},
        {"F971MOVDA_IME", "HF971MOVDA_IME"},
        {"F971CASEF", "HF971CASEF"},
        {"F971REDUIT", "HF971REDUIT"},
        {"F971GNDOMRRTA", "HF971GNDOMRRTA"},
        {"F971BALANCE", "HF971BALANCE"},
        {"F971VEHIC", "HF971VEHIC"},
    };
    EXPECT_EQ(pairs, expected);
}

// Each key position names its column in the table as the database holds it.
TEST_F(SendTableMapTest, KeyPositionsNameTheColumns)
{
    QStringList lines;
    ASSERT_TRUE(files::readLines(files::resolvePath(folder() + "tmp/env971.txt"), lines));
    QMap<QString, QStringList> byOrigin;
    for (const QString &line : lines)
        byOrigin.insert(line.section('|', 1, 1), line.split('|'));

    for (const char *origin : {"CAB", "DET", "ACTA"}) {
        SCOPED_TRACE(origin);
        const QStringList f = byOrigin.value(origin);
        ASSERT_EQ(f.size(), 14);
        EXPECT_EQ(columnAt(origin, f[6].toInt()), "TIP_DOC_D");
        EXPECT_EQ(columnAt(origin, f[7].toInt()), "DOC_ID_D");
        EXPECT_EQ(columnAt(origin, f[8].toInt()), "FORMULARIO");
        EXPECT_EQ(columnAt(origin, f[9].toInt()), "PERIODO");
        EXPECT_EQ(columnAt(f[2], f[11].toInt()), "CORREL");
        EXPECT_EQ(f[12], "0"); // the host's tables carry no semana
    }
    EXPECT_EQ(columnAt("CAB", byOrigin.value("CAB")[10].toInt()), "ESTADO");
    EXPECT_EQ(byOrigin.value("DET")[10], "0");
    EXPECT_EQ(byOrigin.value("CAB")[5], "1"); // a sending needs its header and boxes
    EXPECT_EQ(byOrigin.value("ACTA")[5], "0");

    // The program's tables: declaration key, then semana, and correl after it in the sent copy.
    EXPECT_EQ(byOrigin.value("F971VEHIC").mid(6, 7), QStringList({"1", "2", "4", "3", "0", "6", "5"}));
    // The trial balance has no semana: correl follows formulario.
    EXPECT_EQ(byOrigin.value("F971BALANCE").mid(6, 7), QStringList({"1", "2", "4", "3", "0", "5", "0"}));
}

} // namespace
