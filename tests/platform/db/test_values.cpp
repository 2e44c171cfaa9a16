// Variant conversions and the table of the engine's error texts.

#include "DbFixture.h"

#include <cmath>

using namespace dbtest;
using db::DataType;
using db::Variant;

namespace {

TEST(Variants, ConvertIntoAFieldType)
{
    // Target type, input, then either the expected type and text of the result or the error
    // number. An error of 0 means the conversion succeeds.
    struct Case {
        DataType type;
        Variant in;
        DataType outType;
        QString text;   // toString of the result
        int error;      // or the error it raises
    } cases[] = {
        {DataType::Byte, "6", DataType::Byte, "6", 0},
        {DataType::Byte, " 6 ", DataType::Byte, "6", 0},
        {DataType::Byte, 6.0, DataType::Byte, "6", 0},
        {DataType::Byte, "seis", DataType::Empty, "", db::err::ConversionError},
        {DataType::Byte, "", DataType::Empty, "", db::err::ConversionError},
        {DataType::Byte, 256, DataType::Empty, "", db::err::NumericOverflow},
        {DataType::Byte, -1, DataType::Empty, "", db::err::NumericOverflow},
        {DataType::Integer, 2.5, DataType::Integer, "2", 0},
        {DataType::Integer, 3.5, DataType::Integer, "4", 0},
        {DataType::Integer, 40000, DataType::Empty, "", db::err::NumericOverflow},
        {DataType::Long, "1,234", DataType::Long, "1234", 0},
        {DataType::Double, "12.5", DataType::Double, "12.5", 0},
        {DataType::Double, 0.1 + 0.2, DataType::Double, "0.3", 0},
        {DataType::Currency, 1.23456, DataType::Currency, "1.2346", 0},
        {DataType::Text, 12.5, DataType::Text, "12.5", 0},
        {DataType::Text, 6, DataType::Text, "6", 0},
        {DataType::Text, true, DataType::Text, "True", 0},
        {DataType::Boolean, "True", DataType::Boolean, "True", 0},
        {DataType::Boolean, 0, DataType::Boolean, "False", 0},
        {DataType::Date, "15/05/2004", DataType::Date, "15/05/2004", 0},
        {DataType::Date, "2004-05-15 10:20:30", DataType::Date, "15/05/2004 10:20:30", 0},
        {DataType::Date, "31/02/2004", DataType::Empty, "", db::err::ConversionError},
        {DataType::Date, 38122.5, DataType::Date, "15/05/2004 12:00:00", 0},
        {DataType::Byte, Variant(), DataType::Empty, "", 0},
        {DataType::Text, Variant(), DataType::Empty, "", 0},
    };
    // errorOf returns 0 when ofType raises nothing, so the type and text are checked only then.
    // Integers round halves to even (2.5 gives 2, 3.5 gives 4). Byte takes only 0 to 255, so 256
    // and -1 overflow. Currency keeps four decimals, so 1.23456 gives 1.2346. Padding spaces are
    // ignored, and a Null input gives Empty without error.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.toString().toStdString() + " as type " + std::to_string(int(c.type)));
        Variant out;
        EXPECT_EQ(errorOf([&] { out = Variant::ofType(c.type, c.in); }), c.error);
        if (c.error)
            continue;
        EXPECT_EQ(out.type(), c.outType);
        EXPECT_EQ(out.toString(), c.text);
    }
}

TEST(Variants, NullEmptyTextAndComparisons)
{
    // Null and the empty text stay distinct: Null equals only Variant::null(). "6" equals 6
    // because both sides are numbers, while "x" is not 0. True is not numeric and converts to -1.
    // toLongLong truncates 2.5 to 2, whereas ofType rounds. A date converts to a day count, 38122
    // for 15/05/2004, so the 38122.5 above is noon that day. An invalid QDateTime is Null.
    EXPECT_TRUE(Variant().isNull());
    EXPECT_FALSE(Variant("").isNull());
    EXPECT_FALSE(Variant() == Variant(""));
    EXPECT_TRUE(Variant() == Variant::null());
    EXPECT_EQ(Variant().toString(), QString());
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_TRUE(Variant("6") == Variant(6));
    EXPECT_FALSE(Variant("x") == Variant(0));
    EXPECT_TRUE(Variant::ofType(DataType::Byte, 6) == Variant(6.0));
    EXPECT_TRUE(Variant(6).isNumeric());
    EXPECT_FALSE(Variant(true).isNumeric());
    EXPECT_EQ(Variant(true).toLongLong(), -1);
    EXPECT_EQ(Variant("12abc").toDouble(), 12.0);
    EXPECT_EQ(Variant(2.5).toLongLong(), 2);
    EXPECT_EQ(Variant(QDateTime(QDate(2004, 5, 15), QTime(0, 0))).toDouble(), 38122.0);
    EXPECT_TRUE(Variant(QDateTime()).isNull());
    EXPECT_EQ(Variant(QDate(2004, 5, 15)).toString(), QString("15/05/2004"));
    EXPECT_EQ(Variant(long(7)).type(), DataType::Long);
    EXPECT_EQ(Variant(7u).toLongLong(), 7);
}

TEST(EngineErrors, StandardTextsWithTheirArguments)
{
    struct Case {
        int number;
        QStringList args;
        QString text;
    } cases[] = {
        {3022, {}, "The changes you requested to the table were not successful because they would create duplicate "
                   "values in the index, primary key, or relationship. Change the data in the field or fields that "
                   "contain duplicate data, remove the index, or redefine the index to permit duplicate entries and "
                   "try again."},
        {3163, {}, "The field is too small to accept the amount of data you attempted to add. Try inserting or "
                   "pasting less data."},
        {3315, {"des_razon"}, "Field 'des_razon' cannot be a zero-length string."},
        {3051, {"/x/datos.mdb"}, "The database engine cannot open the file '/x/datos.mdb'. It is already opened "
                                 "exclusively by another user, or you need permission to view its data."},
        {3024, {"/x/a.mdb"}, "Could not find file '/x/a.mdb'."},
        {3010, {"ACTA"}, "Table 'ACTA' already exists."},
        {3376, {"TMPACTA"}, "Table 'TMPACTA' does not exist."},
        {3021, {}, "No current record."},
        {3061, {"1"}, "Too few parameters. Expected 1."},
        {3265, {}, "Item not found in this collection."},
        {3058, {}, "Index or primary key cannot contain a Null value."},
        {3371, {}, "Cannot find table or constraint."},
        {3260, {"A"}, "Could not update; currently locked by user 'A' on machine ''."},
        {9999, {}, ""},
    };
    // standardText and JetError::make must give the same text. The args fill the quoted places in
    // order, and a number with no entry, such as 9999, gives the empty text.
    for (const Case &c : cases) {
        EXPECT_EQ(db::standardText(c.number, c.args), c.text) << c.number;
        EXPECT_EQ(db::JetError::make(c.number, c.args).description(), c.text);
    }
    // A JetError built from the number alone takes the standard text, while an explicit
    // description replaces it.
    EXPECT_EQ(db::JetError(3021).description(), QString("No current record."));
    EXPECT_EQ(db::JetError(3021, "otro").description(), QString("otro"));
    // Every number from 3000 to 3499 is checked, so neither word may appear in any standard text.
    for (int n = 3000; n < 3500; ++n) {
        const QString text = db::standardText(n);
        EXPECT_FALSE(text.contains("Microsoft") || text.contains("Jet")) << n;
    }
}

} // namespace
