/*
 * Exercises the vb runtime's conversions with table rows. Covered are Val and ValAmount reading
 * numbers from text, IsNumeric and CDbl, and the rounding of CInt, CLng, CByte, CCur and
 * RoundHalfAway. Str and CStr, the one-based text functions, the Windows-1252 code page, date
 * parsing and the settable clock are covered too. Errors are compared as numbers through errorOf.
 * The clock test hands the clock back to the system before it ends, since setClock changes what
 * later calls to Now and Today return.
 */
#include "platform/vb/Runtime.h"

#include "tests/platform/vb/PrintQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vb;

namespace {

// The error number a call raises, 0 when it raises none.
int errorOf(const std::function<void()> &call)
{
    // Only RuntimeError is caught; any other exception leaves the lambda and fails the test.
    try {
        call();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST(Val, ReadsTheLeadingNumber)
{
    // Blanks, tabs and newlines are skipped anywhere, so " 12 3" gives 123. Reading stops at the
    // first unusable character, including a comma or a second point. &H, &O and a bare & read hex
    // and octal; &HFFFF comes back as -1, while &H10000 is 65536. D works as an exponent letter
    // like E.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1,234", 1},
        {" 12 3", 123},
        {"12A", 12},
        {"", 0},
        {"abc", 0},
        {"(5)", 0},
        {"-5", -5},
        {"- 5", -5},
        {"+5", 5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.2.3", 1.2},
        {"1 2 . 5", 12.5},
        {"\t7\n", 7},
        {"  -12.50xyz", -12.5},
        {"1e3", 1000},
        {"1e", 1},
        {"2D2", 200},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&O17", 15},
        {"&17", 15},
        {"&H", 0},
        {"&", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
    // Too large an exponent raises 6, while too small a one reads as 0.
    EXPECT_EQ(errorOf([] { Val("1e400"); }), 6);
    EXPECT_EQ(Val("1e-400"), 0);
}

TEST(Val, ReadingOfShownAmounts)
{
    // Unlike Val, group commas are dropped here, and parentheses or a trailing minus make the
    // amount negative.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1,234", 1234},
        {"(5,000)", -5000},
        {" 1,234.5 ", 1234.5},
        {"-5", -5},
        {"5-", -5},
        {"", 0},
        {"12A", 12},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValAmount(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IsNumeric, AcceptsWhatTheConversionReads)
{
    for (const char *yes : {"1,234", " 12 ", "(5)", "(5,000)", "&H1F", "&O17", "-5", "+5", "5-", "1.5", ".5", "5.", "1e3", "1,234.56"})
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(yes))) << '"' << yes << '"';
    // Rejected forms: mixed or unbalanced parentheses, trailing letters, blanks between digits, a
    // lone point or exponent, misplaced commas, dates, values beyond a double and hex beyond 32
    // bits.
    for (const char *no : {"", " ", "abc", "12A", "1.2.3", "(-5)", "-(5)", "(5", ".", "&H", "&HG", "1 2", ",5", "1,234.5,6",
                           "1e", "31/12/2004", "__/__/____", "1e400", "&H100000000"})
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(no))) << '"' << no << '"';
    // An unreadable or empty text raises 13 from CDbl.
    EXPECT_EQ(CDbl(" (1,234.5) "), -1234.5);
    EXPECT_EQ(CDbl("&HFFFF"), -1);
    EXPECT_EQ(errorOf([] { CDbl("abc"); }), 13);
    EXPECT_EQ(errorOf([] { CDbl(""); }), 13);
}

TEST(WholeNumbers, HalvesToEvenAndOverflow)
{
    // Halves go to the even neighbour, and the range check follows the rounding. So 32767.4 and
    // -32768.5 fit, while 32767.5 rounds to 32768 and overflows.
    const struct {
        double value;
        int expected;
    } ints[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3},
        {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto &c : ints)
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    // Written as -2147483647 - 1 because 2147483648 as a literal does not fit an int before
    // negation.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CByte(254.5), 254);
    // -0.5 rounds to 0, which is in range for a byte, while -0.6 rounds to -1 and raises 6.
    EXPECT_EQ(CByte(-0.5), 0);

    for (double v : {32767.5, -32768.6, 1e10, double(NAN), double(INFINITY)})
        EXPECT_EQ(errorOf([v] { CInt(v); }), 6) << v;
    for (double v : {2147483647.5, -2147483649.0})
        EXPECT_EQ(errorOf([v] { CLng(v); }), 6) << v;
    for (double v : {255.5, -0.6, 300.0})
        EXPECT_EQ(errorOf([v] { CByte(v); }), 6) << v;
}

TEST(Currency, FourDecimalsHalvesToEven)
{
    // CCur keeps a whole count of ten-thousandths, so 0.041 is 410. Halves at the fifth decimal go
    // to even: 0.00005 gives 0 and 0.00015 gives 2. 0.1 + 0.2 still lands on 3000.
    const struct {
        double value;
        qint64 expected;
    } cases[] = {
        {0.041, 410}, {vb::Val("00.041"), 410}, {0.00005, 0}, {0.00015, 2}, {-0.00015, -2},
        {1.23456789, 12346}, {0.1 + 0.2, 3000}, {100000000000.0, 1000000000000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CCur(c.value).diezmilesimos, c.expected) << c.value;
    EXPECT_DOUBLE_EQ(CCur(0.041).toDouble() * 1234, 50.594);
    for (double v : {1e15, -1e15, double(NAN), double(INFINITY)})
        EXPECT_EQ(errorOf([v] { CCur(v); }), 6) << v;
}

TEST(WholeNumbers, RoundHalfAwayAfterTheReduction)
{
    // Here halves go away from zero. 12345 * 0.30 and 1.005 are doubles just below the half, yet
    // they give 3704 and 1.01, as if exact.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {0.5, 0, 1}, {-0.4, 0, 0},
        {12345 * 0.30, 0, 3704}, {125 * 0.041, 2, 5.13}, {1.005, 2, 1.01},
        {1.2345, 3, 1.235}, {1234.5678, 2, 1234.57}, {99999.5, 0, 100000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(Str, LeadingBlankAndFifteenDigits)
{
    // Str puts a blank before non-negative numbers and drops the zero before the point; CStr does
    // neither. Both show up to fifteen digits and switch to a signed two-digit exponent for 1e15
    // and for values below 0.0001.
    const struct {
        double value;
        const char *str;
        const char *cstr;
    } cases[] = {
        {5, " 5", "5"},
        {-5, "-5", "-5"},
        {0, " 0", "0"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {1234.5, " 1234.5", "1234.5"},
        {0.1 + 0.2, " .3", "0.3"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {-1.5e-7, "-1.5E-07", "-1.5E-07"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Str(c.value), QString::fromUtf8(c.str)) << c.value;
        EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.cstr)) << c.value;
    }
}

TEST(TextFunctions, OneBasedPositionsAndClamping)
{
    // Positions are one-based and lengths clamp to the text. A start of 0, or a negative length or
    // count, raises 5.
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 3), "CDEF");
    EXPECT_EQ(Mid("ABC", 2, 10), "BC");
    EXPECT_EQ(Mid("ABC", 5), "");
    EXPECT_EQ(Mid("ABC", 4, 1), "");
    EXPECT_EQ(Mid("ABC", 1, 0), "");
    EXPECT_EQ(Left("ABC", 5), "ABC");
    EXPECT_EQ(Left("ABC", 0), "");
    EXPECT_EQ(Right("ABC", 2), "BC");
    EXPECT_EQ(Right("ABC", 9), "ABC");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(4, u'*'), "****");
    EXPECT_EQ(errorOf([] { Mid("ABC", 0); }), 5);
    EXPECT_EQ(errorOf([] { Mid("ABC", 1, -2); }), 5);
    EXPECT_EQ(errorOf([] { Left("ABC", -1); }), 5);
    EXPECT_EQ(errorOf([] { Right("ABC", -1); }), 5);
    EXPECT_EQ(errorOf([] { Space(-1); }), 5);
}

TEST(CodePage, Windows1252BothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);

    EXPECT_EQ(Asc(QStringLiteral("Ñ")), 209);
    EXPECT_EQ(Chr(209), QStringLiteral("Ñ"));
    EXPECT_EQ(Asc("A"), 65);
    // Asc reads only the first character and gives its page code, so € gives 128.
    EXPECT_EQ(Asc(QStringLiteral("€uro")), 128);
    EXPECT_EQ(Chr(128), QStringLiteral("€"));
    EXPECT_EQ(fromCp1252("\x93\x94\x96\x85"), QStringLiteral("“”–…"));
    // Characters outside the page give 63, the code of "?". toCp1252 writes a single "?" for the
    // emoji's surrogate pair.
    EXPECT_EQ(Asc(QStringLiteral("Ω")), 63);
    EXPECT_EQ(Asc(QStringLiteral("😀")), 63);
    EXPECT_EQ(toCp1252(QStringLiteral("año 😀 Ω")), QByteArray("a\xf1o ? ?"));
    EXPECT_EQ(errorOf([] { Asc(""); }), 5);
    EXPECT_EQ(errorOf([] { Chr(256); }), 5);
}

TEST(CodePage, UCaseKeepsToThePage)
{
    EXPECT_EQ(UCase(QStringLiteral("año ÿ š œ é | 20x")), QStringLiteral("AÑO Ÿ Š Œ É | 20X"));
    // Capitals outside the page: the letter stays, and so does the length.
    EXPECT_EQ(UCase(QStringLiteral("µß")), QStringLiteral("µß"));
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString capitals = UCase(fromCp1252(all));
    EXPECT_EQ(capitals.size(), 256);
    EXPECT_EQ(toCp1252(capitals).count('?'), 1); // the page's own "?" only
}

TEST(Dates, RealCalendarDays)
{
    // Day-first dates pass with a one- or two-digit day and month and a four-digit year. Blanks
    // around the date, a valid time after it, or the year-month-day form are also accepted.
    // 12/31/2004 fails because 31 is read as the month.
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"29/02/2004", true}, {"29/02/2003", false}, {"31/02/2004", false}, {"00/05/2004", false},
        {"15/13/2004", false}, {"31/12/2004", true}, {"1/5/2004", true}, {" 31/12/2004 ", true},
        {"31/12/2004 10:20:30", true}, {"31/12/2004 24:00", false}, {"2004-12-31", true},
        {"2004-12-31 23:59:59", true}, {"2004-02-30", false}, {"__/__/____", false}, {"", false},
        {"31122004", false}, {"31/12/04", false}, {"12/31/2004", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsDate(QString::fromUtf8(c.text)), c.valid) << '"' << c.text << '"';
    // CDate keeps only the date part and raises 13 for a day that does not exist.
    EXPECT_EQ(CDate("29/02/2004"), QDate(2004, 2, 29));
    EXPECT_EQ(CDate("2004-12-31 10:00:00"), QDate(2004, 12, 31));
    EXPECT_EQ(errorOf([] { CDate("29/02/2003"); }), 13);
}

TEST(Dates, SettableClock)
{
    const QDateTime fixed(QDate(2005, 3, 31), QTime(23, 59, 58));
    setClock(fixed);
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Today(), QDate(2005, 3, 31));
    // An invalid QDateTime returns Now and Today to the system clock, whose value comes with the
    // milliseconds dropped.
    setClock(QDateTime());
    const QDateTime now = Now();
    EXPECT_LE(std::llabs(now.secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_EQ(now.time().msec(), 0);
}

} // namespace
