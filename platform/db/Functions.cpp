// The engine's functions that the program's SQL calls, registered in SQLite.
// SQLite's own iif and trim already behave as the engine's and stay.

#include "platform/db/Internal.h"
#include "platform/vb/Runtime.h"

#include <sqlite3.h>

#include <exception>

namespace db {

namespace {

bool isNull(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// A value as the text the engine converts it to.
QString text(sqlite3_value *v)
{
    // Integers become their decimal digits, reals go through numberText, and text and blobs are
    // read as UTF-8. sqlite3_value_text is called before sqlite3_value_bytes so that the byte
    // count is that of the UTF-8 form.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return numberText(sqlite3_value_double(v));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

// Integer and real values are read directly. Every other type goes through its text and
// textToNumber, and raises runtime error 13 when that conversion fails.
double number(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default: {
        double d = 0;
        if (!textToNumber(text(v), d))
            throw vb::RuntimeError(13, QStringLiteral("Type mismatch"));
        return d;
    }
    }
}

// Converts to UTF-8 and passes SQLITE_TRANSIENT so SQLite copies the bytes, since the QByteArray
// is destroyed when this function returns.
void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Runs a function body, turning a runtime error into the statement's error.
template <typename F>
void guarded(sqlite3_context *ctx, F &&body)
{
    // An exception derived from std::exception becomes the SQL statement's error with its what()
    // text. The -1 length makes SQLite read that text up to its terminating NUL.
    try {
        body();
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// Any argument Null gives Null.
bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return true;
    return false;
}

void fnMid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv))
            return sqlite3_result_null(ctx);
        // int() truncates toward zero, so a start of 2.9 is taken as 2.
        const int start = int(number(argv[1]));
        // -1 stands for an absent third argument and is passed on to vb::Mid unchanged.
        const int length = argc > 2 ? int(number(argv[2])) : -1;
        resultText(ctx, vb::Mid(text(argv[0]), start, length));
    });
}

void fnLeft(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv))
            return sqlite3_result_null(ctx);
        // Registered as jet_left, as fnRight is registered as jet_right.
        resultText(ctx, vb::Left(text(argv[0]), int(number(argv[1]))));
    });
}

void fnRight(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv))
            return sqlite3_result_null(ctx);
        resultText(ctx, vb::Right(text(argv[0]), int(number(argv[1]))));
    });
}

void fnLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    // Counts the UTF-16 code units of the value's text, so the integer 123 gives 3.
    sqlite3_result_int64(ctx, text(argv[0]).size());
}

// Always a real number: SQLite would divide integers as integers.
void fnVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A number keeps its value as a real. Text goes through vb::Val.
    guarded(ctx, [&] {
        switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            return sqlite3_result_null(ctx);
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        default:
            return sqlite3_result_double(ctx, vb::Val(text(argv[0])));
        }
    });
}

// Chooses a formatter in this order: Null gives Null, a missing or empty pattern gives the plain
// text, an integer or real uses number formatting, and text shaped like a stored date uses date
// formatting. Any other value uses text formatting.
void fnFormat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (isNull(argv[0]))
            return sqlite3_result_null(ctx);
        const QString pattern = argc > 1 ? text(argv[1]) : QString();
        const int type = sqlite3_value_type(argv[0]);
        if (pattern.isEmpty())
            return resultText(ctx, text(argv[0]));
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            return resultText(ctx, vb::Format(sqlite3_value_double(argv[0]), pattern));
        const QString value = text(argv[0]);
        // a date column holds "YYYY-MM-DD HH:MM:SS"
        if (value.size() >= 10 && value.at(4) == u'-' && value.at(7) == u'-') {
            // If parseDateText rejects the text, control falls through and the value is formatted
            // as text.
            const QDateTime date = parseDateText(value);
            if (date.isValid())
                return resultText(ctx, vb::Format(date, pattern));
        }
        resultText(ctx, vb::Format(value, pattern));
    });
}

void fnNz(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // Returns the argument itself, so its SQLite type is kept. When the value is Null and there is
    // no second argument, the result is the empty text.
    if (!isNull(argv[0]))
        return sqlite3_result_value(ctx, argv[0]);
    if (argc > 1)
        return sqlite3_result_value(ctx, argv[1]);
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fnUcase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, text(argv[0]).toUpper());
}

void fnLcase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, text(argv[0]).toLower());
}

void fnCstr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, text(argv[0]));
}

void fnCdbl(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (isNull(argv[0]))
            return sqlite3_result_null(ctx);
        sqlite3_result_double(ctx, number(argv[0]));
    });
}

void fnClng(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (isNull(argv[0]))
            return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, vb::CLng(number(argv[0])));
    });
}

// instr([start,] text, sought[, compare]); compare 1 ignores case.
void fnInstr(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv))
            return sqlite3_result_null(ctx);
        // With three or four arguments the first is the start position. With two, the search
        // starts at 1. For example, instr(3, 'abcabc', 'c') searches from index 2, finds 'c' at
        // index 2 and returns 3.
        const int first = argc >= 3 ? 1 : 0;
        const int start = first ? int(number(argv[0])) : 1;
        if (start < 1)
            throw vb::RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
        const QString hay = text(argv[first]);
        const QString needle = text(argv[first + 1]);
        // Compare is only read when there are four arguments. Only the value 1 ignores case; any
        // other value compares exactly.
        const Qt::CaseSensitivity cs = argc == 4 && number(argv[3]) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // Handled before indexOf. For text 'abc', an empty sought text at start 4 gives 4, and any
        // start of 5 or more gives 0.
        if (start > hay.size())
            return sqlite3_result_int(ctx, needle.isEmpty() && start == hay.size() + 1 ? start : 0);
        // indexOf returns -1 when the text is not found, so the result is 0.
        sqlite3_result_int64(ctx, hay.indexOf(needle, start - 1, cs) + 1);
    });
}

// The & operator: Null counts as the empty text; all Null gives Null.
void fnCat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // For example, jet_cat('a', NULL, 1) gives 'a1'. A call with no arguments also gives Null,
    // because allNull stays true.
    QString out;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            continue;
        allNull = false;
        out += text(argv[i]);
    }
    if (allNull)
        return sqlite3_result_null(ctx);
    resultText(ctx, out);
}

// ---- LIKE with the engine's wildcards: * ? # [list] [!list] ----------------

struct PatternItem {
    // Star is any run of characters, possibly empty. Any is one character, Digit is one ASCII
    // digit, and Set is one character inside or outside the listed ranges.
    enum Kind { Literal, Any, Digit, Star, Set } kind = Literal;
    QChar ch;
    QString set;       // pairs of range ends: a-z is "az", x is "xx"
    bool negated = false;
};

using Pattern = std::vector<PatternItem>;

Pattern compile(const QString &raw, QChar escape)
{
    // The pattern is case-folded before it is parsed, so a range [A-Z] becomes "az". fnLike folds
    // the subject the same way, so matching ignores case.
    const QString p = raw.toCaseFolded();
    Pattern out;
    for (int i = 0; i < p.size(); ++i) {
        PatternItem item;
        const QChar c = p.at(i);
        // The escape character makes the next character a literal. An escape in the last position
        // is read as an ordinary pattern character.
        if (!escape.isNull() && c == escape && i + 1 < p.size()) {
            item.ch = p.at(++i);
        } else if (c == u'*') {
            item.kind = PatternItem::Star;
        } else if (c == u'?') {
            item.kind = PatternItem::Any;
        } else if (c == u'#') {
            item.kind = PatternItem::Digit;
        } else if (c == u'[' && p.indexOf(u']', i + 1) > i) {
            const int close = p.indexOf(u']', i + 1);
            int j = i + 1;
            item.kind = PatternItem::Set;
            // '!' negates the set only right after '['. For example, [!a-cx] becomes a negated set
            // with the text "acxx".
            if (j < close && p.at(j) == u'!') {
                item.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                // A range needs a character on both sides of the '-' before the ']'. So [a-]
                // stores "aa--", two single characters. An empty [] matches nothing, and [!]
                // matches any character.
                if (j + 2 < close && p.at(j + 1) == u'-') {
                    item.set += p.at(j);
                    item.set += p.at(j + 2);
                    j += 2;
                } else {
                    item.set += p.at(j);
                    item.set += p.at(j);
                }
            }
            i = close;
        } else {
            item.ch = c;
        }
        out.push_back(item);
    }
    return out;
}

bool matchesOne(const PatternItem &item, QChar c)
{
    switch (item.kind) {
    case PatternItem::Any:
        return true;
    case PatternItem::Digit:
        return c >= u'0' && c <= u'9';
    case PatternItem::Set: {
        bool in = false;
        // Range ends are compared as UTF-16 code units.
        for (int k = 0; k + 1 < item.set.size(); k += 2)
            if (c >= item.set.at(k) && c <= item.set.at(k + 1))
                in = true;
        return in != item.negated;
    }
    default:
        return c == item.ch;
    }
}

bool matches(const Pattern &pattern, const QString &s)
{
    // Remembers only the most recent Star. On a mismatch the match restarts just after that Star,
    // with the Star taking one more subject character. Tracing "a*c" against "abc": 'a' matches;
    // the Star records p=2, i=1; 'c' fails on 'b', so the match resumes at p=2, i=2; 'c' then
    // matches.
    size_t p = 0, starP = SIZE_MAX;
    int i = 0, starI = 0;
    while (i < s.size()) {
        if (p < pattern.size() && pattern[p].kind == PatternItem::Star) {
            starP = ++p;
            starI = i;
        } else if (p < pattern.size() && matchesOne(pattern[p], s.at(i))) {
            ++p;
            ++i;
        } else if (starP != SIZE_MAX) {
            p = starP;
            i = ++starI;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty remainder. An empty subject therefore
    // matches only a pattern made entirely of Stars.
    while (p < pattern.size() && pattern[p].kind == PatternItem::Star)
        ++p;
    return p == pattern.size();
}

// like(pattern, text[, escape]), as SQLite calls it for "text LIKE pattern".
void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString subject = text(argv[1]).toCaseFolded();
    // Auxdata slot 0 belongs to argument 0, the pattern. It holds the pattern compiled on an
    // earlier row with that row's escape character.
    if (const auto *cached = static_cast<const Pattern *>(sqlite3_get_auxdata(ctx, 0)))
        return sqlite3_result_int(ctx, matches(*cached, subject));
    const QString esc = argc > 2 ? text(argv[2]) : QString();
    // Only the first character of the escape text is used, and an empty escape means there is
    // none.
    auto *pattern = new Pattern(compile(text(argv[0]), esc.isEmpty() ? QChar() : esc.at(0)));
    sqlite3_result_int(ctx, matches(*pattern, subject));
    // kept for the next row while the pattern is a constant; SQLite may free it at once
    sqlite3_set_auxdata(ctx, 0, pattern, [](void *p) { delete static_cast<Pattern *>(p); });
}

} // namespace

// Registers each name once for each argument count from minArgs to maxArgs. jet_cat's -1 runs the
// loop once and registers a single entry that takes any number of arguments. Registering like with
// 2 and 3 arguments makes SQLite's LIKE and LIKE … ESCAPE operators call fnLike.
void registerFunctions(sqlite3 *db)
{
    struct Fn {
        const char *name;
        int minArgs, maxArgs;
        void (*fn)(sqlite3_context *, int, sqlite3_value **);
    };
    static const Fn fns[] = {
        {"mid", 2, 3, fnMid},       {"jet_left", 2, 2, fnLeft},  {"jet_right", 2, 2, fnRight},
        {"len", 1, 1, fnLen},       {"val", 1, 1, fnVal},        {"format", 1, 2, fnFormat},
        {"nz", 1, 2, fnNz},         {"ucase", 1, 1, fnUcase},    {"lcase", 1, 1, fnLcase},
        {"cstr", 1, 1, fnCstr},     {"cdbl", 1, 1, fnCdbl},      {"clng", 1, 1, fnClng},
        {"instr", 2, 4, fnInstr},   {"like", 2, 3, fnLike},      {"jet_cat", -1, -1, fnCat},
    };
    for (const Fn &f : fns)
        for (int n = f.minArgs; n <= f.maxArgs; ++n)
            sqlite3_create_function_v2(db, f.name, n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn,
                                       nullptr, nullptr, nullptr);
}

} // namespace db
