// The host's sample rows, read back the way the programs read them.

#include "tests/host/HostOnlyDatabase.h"

#include "host/HostRows.h"
#include "platform/db/Recordset.h"

#include <QSet>

namespace {

// Adds rows(), which reads a whole query as texts in the query's column order.
class HostRowsTest : public HostOnlyDatabase {
protected:
    // Each row of a query as the texts of its fields.
    std::vector<QStringList> rows(const QString &sql) const
    {
        std::vector<QStringList> out;
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList r;
            for (int i = 0; i < rs->fieldCount(); ++i)
                r << rs->field(i).toString();
            out.push_back(r);
        }
        return out;
    }
};

// The modulus-11 rule of the RUC: weights 5,4,3,2,7,6,5,4,3,2 over the first ten digits.
bool validRuc(const QString &ruc)
{
    static const int weights[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    if (ruc.size() != 11)
        return false;
    int sum = 0;
    // Every character must be a digit before any sum is taken, so "2010000000A" gives false.
    for (int i = 0; i < 11; ++i)
        if (!ruc[i].isDigit())
            return false;
    for (int i = 0; i < 10; ++i)
        sum += ruc[i].digitValue() * weights[i];
    // For 20100000009: 2·5 + 1·3 = 13, 13 % 11 = 2, and 11 − 2 = 9 matches the last digit; a
    // remainder of 0 needs 1, a remainder of 1 needs 0.
    return ruc[10].digitValue() == (11 - sum % 11) % 10;
}

TEST_F(HostRowsTest, DeclarantsHaveValidRucsAndOneBelongsToAnotherUser)
{
    // The rule itself is checked first, on one valid and one invalid RUC.
    ASSERT_TRUE(validRuc("20100000009"));
    ASSERT_FALSE(validRuc("20100000001"));

    const QString user = host::kDemoUser;
    const auto all = rows("SELECT TIP_DOC_D, DOC_ID_D, USUARIO, NOMBRE FROM CONT");
    // Three declarants, all of document type "6", each with a valid RUC and a name.
    ASSERT_EQ(all.size(), 3u);
    int others = 0;
    for (const QStringList &r : all) {
        SCOPED_TRACE(r.join('|').toStdString());
        EXPECT_EQ(r[0], "6");
        EXPECT_TRUE(validRuc(r[1]));
        EXPECT_FALSE(r[3].trimmed().isEmpty());
        // Counts the rows whose user is not the demo user; exactly one must be.
        others += r[2] != user;
    }
    EXPECT_EQ(others, 1);

    // The declarant list of a user of type "1" shows its own declarants, RUC at 1 and name at 3.
    const auto mine = rows(" SELECT * FROM CONT  WHERE Tip_doc_d=6  AND Usuario ='" + user +
                           "' Order by Tip_doc_d, doc_id_d ");
    // The demo user's two declarants, with the ORDER BY putting the lower RUC first.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_TRUE(validRuc(mine[0][1]));
    EXPECT_LT(mine[0][1], mine[1][1]);
}

TEST_F(HostRowsTest, UsersOfBothTypesAndTheDemoUserIsRestricted)
{
    const QString user = host::kDemoUser;
    QSet<QString> types;
    // Collects every user type and requires type "1" for the demo user.
    for (const QStringList &r : rows("SELECT Usuario, Tipo FROM CLAVES")) {
        types.insert(r[1]);
        if (r[0] == user) {
            EXPECT_EQ(r[1], "1");
        }
    }
    // Both types "0" and "1" must occur among the users.
    EXPECT_EQ(types, QSet<QString>({"0", "1"}));
}

TEST_F(HostRowsTest, ErrorTextsTheProgramsAskFor)
{
    // Each code has exactly one row, with a non-blank text in the second column.
    for (const char *code : {"0001", "0008", "0009", "0010", "0039", "0151"}) {
        SCOPED_TRACE(code);
        const auto r = rows(QStringLiteral("SELECT * FROM ERROR WHERE CodError='%1'").arg(code));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FALSE(r[0][1].trimmed().isEmpty());
    }
}

// Districts, provinces and departments fit together, with every special zone represented.
TEST_F(HostRowsTest, GeographyListsAndZoneFlags)
{
    QSet<int> zones;
    const auto districts = rows("SELECT Argumento, Funcion FROM PARAM WHERE Numero='001'");
    ASSERT_GE(districts.size(), 5u);
    for (const QStringList &d : districts) {
        SCOPED_TRACE(d[0].toStdString());
        // The first two characters of a district code are its department (list 030), and the first
        // four are its province (list 031).
        ASSERT_EQ(d[0].size(), 6);
        // Funcion is forty characters: a name in the first 30, then ten flags of '0' or '1'.
        ASSERT_EQ(d[1].size(), 40);
        EXPECT_FALSE(d[1].left(30).trimmed().isEmpty());
        // pos is 1-based as in mid(Funcion,31,10), so the character read is pos − 1; each position
        // flagged '1' is a zone in use.
        for (int pos = 31; pos <= 40; ++pos) {
            const QChar flag = d[1][pos - 1];
            EXPECT_TRUE(flag == '0' || flag == '1');
            if (flag == '1')
                zones.insert(pos);
        }
        EXPECT_EQ(rows("SELECT * FROM PARAM WHERE Numero='030' AND Argumento='" + d[0].left(2) + "'").size(), 1u);
        EXPECT_EQ(rows("SELECT * FROM PARAM WHERE Numero='031' AND Argumento='" + d[0].left(4) + "'").size(), 1u);
    }
    // The zone constants are flag positions within 31 to 40.
    EXPECT_TRUE(zones.contains(host::AmazonZone1));
    EXPECT_TRUE(zones.contains(host::AmazonZone2));
    EXPECT_TRUE(zones.contains(host::BorderZone));
    // A district outside every zone, too.
    EXPECT_FALSE(rows("SELECT * FROM PARAM WHERE Numero='001' AND mid(Funcion,31,10)='0000000000'").empty());
}

// The lists the lookups and the printout read, through their own queries.
TEST_F(HostRowsTest, ParameterListsReadAsTheProgramsReadThem)
{
    // Bank codes, leaving out code '00'.
    const auto banks = rows("SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM "
                            "WHERE NUMERO='004' AND TRIM(ARGUMENTO)<> '00'");
    ASSERT_GE(banks.size(), 3u);
    for (const QStringList &b : banks) {
        EXPECT_NE(b[0], "00");
        // Each bank's short name sits at position 38 of Funcion and is 12 characters long.
        const auto shortName = rows("SELECT mid(Funcion,38,12) FROM PARAM WHERE Numero='004' AND Argumento='" +
                                    b[0] + "'");
        EXPECT_FALSE(shortName[0][0].trimmed().isEmpty()) << b[0].toStdString();
    }

    // Tax units up to 2003, ordered by year: exactly 2000 to 2003.
    const auto uits = rows("SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT FROM PARAM WHERE numero='404' "
                           "AND MID(ARGUMENTO,1,4)<= '2003' order by MID(ARGUMENTO,1,4)");
    ASSERT_EQ(uits.size(), 4u);
    EXPECT_EQ(uits.front()[0], "2000");
    EXPECT_EQ(uits.back()[0], "2003");
    EXPECT_GT(uits.back()[1].toDouble(), 0);
    // The installer adds the tax unit of 2004 itself.
    EXPECT_TRUE(rows("SELECT * FROM PARAM WHERE Numero='404' AND Argumento='20040101'").empty());

    // Code 9589 is kept apart, with at least five other entries in list 976.
    EXPECT_EQ(rows("SELECT * FROM PARAM WHERE Numero='976' AND Argumento='9589'").size(), 1u);
    EXPECT_GE(rows("SELECT * FROM PARAM WHERE NUMERO='976' AND Argumento <>'9589' ORDER BY 2").size(), 5u);

    const auto partners = rows("SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM "
                               "WHERE NUMERO='978'");
    QStringList codes;
    for (const QStringList &p : partners) {
        codes << p[0];
        EXPECT_FALSE(p[1].trimmed().isEmpty());
    }
    // Sorted because the query gives no order.
    codes.sort();
    EXPECT_EQ(codes, QStringList({"01", "02", "03", "04"}));
}

} // namespace
