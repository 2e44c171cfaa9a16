/*
 * Checks the text vb::Format produces for numbers, numeric texts and dates against exact expected
 * strings. In number patterns, a "0" place always writes a digit and a "#" place may write
 * nothing. Patterns also use grouping commas, a point, and up to three ";" sections for positive,
 * negative and zero. A text is formatted as a number or a date when it reads as one, and otherwise
 * comes back unchanged. The last tests check that undefined numbers raise 6 and that a pattern
 * gives the same text however many others were used in between.
 */
#include "platform/vb/Runtime.h"

#include "tests/platform/vb/PrintQt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vb;

namespace {

struct NumberCase {
    double value;
    const char *pattern;
    const char *expected;
};

// Rounding comes before grouping, so 999.5 gives 1,000. With a negative section, -1234.5 takes the
// second section, which writes no minus of its own. A single section with parentheses keeps them
// for every sign and puts the minus inside, as in (-5).
TEST(Format, NumberPatterns)
{
    // A literal between digit places splits the digits from the right. With 0#/####, 122004 gives
    // 12/2004 and 12004 gives 01/2004, the 0 place padding the short front part.
    const NumberCase cases[] = {
        // Shown amounts: groups, at least one digit, halves away from zero.
        {0, "###,###,###,##0", "0"},
        {1234567, "###,###,###,##0", "1,234,567"},
        {-1234567, "###,###,###,##0", "-1,234,567"},
        {999.5, "###,###,###,##0", "1,000"},
        {2.5, "###,###,###,##0", "3"},
        {-2.5, "###,###,###,##0", "-3"},
        {1234567890123.0, "###,###,###,##0", "1,234,567,890,123"},
        {-0.4, "###,###,###,##0", "0"},
        // The 15-significant-digit reduction before rounding.
        {12345 * 0.30, "###,###,###,##0", "3,704"},
        {12345 * 0.30, "###########0", "3704"},
        {125 * 0.041, "##0.00", "5.13"},
        {125 * 0.041, "##0.#0", "5.13"},
        {1.005, "##0.00", "1.01"},
        {2.675, "##0.00", "2.68"},
        {1.2345, "####.##0", "1.235"},
        // Deductions and signed amounts.
        {5000, "(###,###,###,##0)", "(5,000)"},
        {0, "(###,###,###,##0)", "(0)"},
        {-5, "(###,###,###,##0)", "(-5)"},
        {1234, "###,###,###,##0;(###,###,###,##0)", "1,234"},
        {-1234.5, "###,###,###,##0;(###,###,###,##0)", "(1,235)"},
        {0, "###,###,###,##0;(###,###,###,##0)", "0"},
        {-0.4, "###,###,###,##0;(###,###,###,##0)", "0"},
        {0, "0;(0);\"cero\"", "cero"},
        // Plain digits; "#" alone writes nothing for 0.
        {1234.5, "###########0", "1235"},
        {-1234.5, "###########0", "-1235"},
        {0, "###########0", "0"},
        {0, "############", ""},
        {150, "############", "150"},
        {20123456789.0, "########", "20123456789"},
        {0, "########", ""},
        {0, "###", ""},
        {0.4, "###", ""},
        {7, "###", "7"},
        {0, "###,###,###,###", ""},
        {1234, "###,###,###,###", "1,234"},
        {1234567, "##,###,###,###,##0", "1,234,567"},
        {1000, "#,###,###,##0", "1,000"},
        // Decimals: "#" places drop trailing zeros, "0" places keep them; the point stays.
        {1234.5, "###,###,###,###.##", "1,234.5"},
        {1000, "###,###,###,###.##", "1,000."},
        {0, "###,###,###,###.##", "."},
        {20, "###,##0.00", "20.00"},
        {1.0625, "##.000", "1.063"},
        {0.5, "##.000", ".500"},
        {5, "##0.#0", "5.00"},
        {0, "##0.#0", "0.00"},
        {33.333, "##0.#0", "33.33"},
        {2.0 / 3, "####.##0", ".667"},
        // Zero-filled patterns and literals between digit places.
        {1, "000000", "000001"},
        {42, "00000000", "00000042"},
        {123456789, "00000000", "123456789"},
        {981, "00000000000000000000", "00000000000000000981"},
        {39, "0000", "0039"},
        {5, "00", "05"},
        {123, "00", "123"},
        {5, "#00", "05"},
        {5, "0#", "05"},
        {12, "0#", "12"},
        {122004, "0#/####", "12/2004"},
        {12004, "0#/####", "01/2004"},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.pattern;
}

// The value is text here, so Format first decides whether it is a number, a date or neither.
struct TextCase {
    const char *value;
    const char *pattern;
    const char *expected;
};

TEST(Format, TextsThatAreNumbersOrDates)
{
    // Numeric texts are read as shown amounts, so "(5,000)" gives -5000, and "&H10" is read as
    // hex. A date text is rewritten only under a date pattern. 31/02/2004 and 20041231 are not
    // read as dates and stay as typed. With "#" places only before the point, 0 under ###.#0 gives
    // .00.
    const TextCase cases[] = {
        {"1,234", "###########0", "1234"},
        {"(5,000)", "###########0", "-5000"},
        {" 12 ", "0", "12"},
        {"1234.5", "###,###,###,##0", "1,235"},
        {"-1234", "###,###,###,##0;(###,###,###,##0)", "(1,234)"},
        {"&H10", "0", "16"},
        {"0150", "###############", "150"},
        {"0", "###############", ""},
        {"122004", "0#/####", "12/2004"},
        {"012004", "0#/####", "01/2004"},
        {"7", "00", "07"},
        // The detail dialogs' amounts: percentages, bases and tributes.
        {"5", "###.#0", "5.00"},
        {"0", "###.#0", ".00"},
        {"12.5", "##0.#0", "12.50"},
        {"100", "##0.#0", "100.00"},
        {"7.25", "###.00", "7.25"},
        {"7", "###.00", "7.00"},
        {"1,234.5", "#########0.00", "1234.50"},
        {"60.10", "#,###,###,##0.00", "60.10"},
        {"1234567.8", "#,###,###,##0.00", "1,234,567.80"},
        {"600.60", "############0.00", "600.60"},
        {"210", "###########0.00", "210.00"},
        {"1,234", "#############0", "1234"},
        {"600.60", "############", "601"},
        {"20.8", "##,###,###,###,##0", "21"},
        {"1234", "##########0", "1234"},
        // Not numbers: unchanged.
        {"", "###,###,###,##0", ""},
        {" ", "#,###,###,##0", " "},
        {"abc", "###########0", "abc"},
        {"12A", "###########0", "12A"},
        // Dates.
        {"31/12/2004", "yyyymmdd", "20041231"},
        {"2004-12-31 00:00:00", "dd/mm/yyyy", "31/12/2004"},
        {"1/5/2004", "dd/mm/yyyy", "01/05/2004"},
        {"31/02/2004", "dd/mm/yyyy", "31/02/2004"},
        {"__/__/____", "dd/mm/yyyy", "__/__/____"},
        {"31/12/2004", "###########0", "31/12/2004"},
        {"20041231", "dd/mm/yyyy", "20041231"},
        // No pattern: the general text.
        {"abc", "", "abc"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << '"' << c.value << "\" with " << c.pattern;
}

TEST(Format, DatePatterns)
{
    // Single letters drop the leading zero and yy keeps two digits. An invalid QDate gives empty
    // text.
    const QDate leap(2004, 2, 29);
    EXPECT_EQ(Format(leap, "dd/mm/yyyy"), "29/02/2004");
    EXPECT_EQ(Format(leap, "yyyymmdd"), "20040229");
    EXPECT_EQ(Format(leap, "yyyymm"), "200402");
    EXPECT_EQ(Format(leap, "d/m/yy"), "29/2/04");
    EXPECT_EQ(Format(QDate(), "dd/mm/yyyy"), "");

    // After hh, mm means minutes; in the date part it is the month.
    const QDateTime moment(QDate(2004, 12, 31), QTime(9, 5, 7));
    EXPECT_EQ(Format(moment, "hh:mm:ss"), "09:05:07");
    EXPECT_EQ(Format(moment, "dd/mm/yyyy hh:mm:ss"), "31/12/2004 09:05:07");
    EXPECT_EQ(Format(moment, "dd/mm/yyyy"), "31/12/2004");
    // The original's date numbers: day 38352 is 31/12/2004, a half day is noon.
    EXPECT_EQ(Format(38352.5, "dd/mm/yyyy hh:nn"), "31/12/2004 12:00");
    // With no pattern the number is written plainly, without Str's leading blank.
    EXPECT_EQ(Format(0.5, ""), "0.5");
}

TEST(Format, UndefinedNumbersRaiseOverflow)
{
    for (double v : {INFINITY, -INFINITY, NAN}) {
        // Format must throw for each value; ADD_FAILURE records a row where it returns instead.
        try {
            Format(v, "0");
            ADD_FAILURE() << v;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
}

// Patterns are read once and kept: the same pattern gives the same text after hundreds of
// others have come and gone, and a number and a date pattern of one text never mix.
TEST(Format, PatternsReadOnceGiveTheSameTexts)
{
    // The negative section writes the magnitude with two decimals inside its parentheses.
    const QString primero = Format(-1234.5, "#,##0.00;(#,##0.00);\"cero\"");
    // Every pattern differs because it ends in the counter. For example, i = 13 gives two zeros
    // and then 13, making 0.0013. So 600 new patterns are read.
    for (int i = 0; i < 600; ++i)
        Format(double(i), QStringLiteral("0.%1").arg(QString(i % 12 + 1, u'0')) + QString::number(i));
    EXPECT_EQ(primero, "(1,234.50)");
    EXPECT_EQ(Format(-1234.5, "#,##0.00;(#,##0.00);\"cero\""), primero);
    EXPECT_EQ(Format(0.0, "#,##0.00;(#,##0.00);\"cero\""), "cero");
    // A number under a date pattern and a text under a number pattern still come out right after
    // the 600 other patterns.
    EXPECT_EQ(Format(38352.0, "dd/mm/yyyy"), "31/12/2004");
    EXPECT_EQ(Format(QStringLiteral("12.5"), "0.00"), "12.50");
}

} // namespace
