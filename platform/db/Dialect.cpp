/*
 * Translates SQL written in the engine's dialect into SQLite text, and parses the engine's DDL
 * into a DdlStatement. tokenize splits the text into tokens, spaces included, and translate edits
 * those tokens in place: it changes their text, or adds text to their prefix and suffix. renderAll
 * then joins them back together, so untouched parts keep their layout. Rewriter gives translate
 * positions that skip spaces and matches each parenthesis with its partner. DdlParser works on its
 * own space-free token list with a cursor, and every failure throws a JetError whose number
 * depends on the kind of statement being parsed.
 */
#include "platform/db/Dialect.h"

#include "platform/db/Internal.h"
#include "platform/db/JetError.h"

#include <QSet>

namespace db::dialect {

namespace {

// '$' and '_' count as word characters, so "a$b" and "x_1" are each one Word token.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

bool isWord(const Token &t, const char *word)
{
    // Only Word tokens match, case-insensitively, so a bracketed [select] is never taken for a
    // keyword.
    return t.type == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Operators match exactly and case-sensitively against Op tokens only.
bool isOp(const Token &t, const char *op) { return t.type == Token::Op && t.text == QLatin1String(op); }

// A #date# literal of the engine: month/day/year (or year-month-day), an optional time.
QString dateLiteral(const QString &inside)
{
    // Any part that fails to parse yields an empty string, which tokenize reads as "this # is not
    // a date".
    QString s = inside.trimmed();
    QString ampm;
    // The AM/PM suffix is removed before the date and time are split, so "1:05PM" without a space
    // works as well as "1:05 PM".
    if (s.endsWith(QLatin1String("AM"), Qt::CaseInsensitive) || s.endsWith(QLatin1String("PM"), Qt::CaseInsensitive)) {
        ampm = s.right(2).toUpper();
        s = s.left(s.size() - 2).trimmed();
    }
    // Only the first space separates the date from the time; whatever follows it, trimmed, is the
    // time.
    const int space = s.indexOf(u' ');
    const QString datePart = space < 0 ? s : s.left(space);
    const QString timePart = space < 0 ? QString() : s.mid(space + 1).trimmed();
    QDate date;
    // A '-' selects year-month-day with one- or two-digit month and day; otherwise the slash form
    // needs exactly three parts, read as month/day/year.
    if (datePart.contains(u'-')) {
        date = QDate::fromString(datePart, QStringLiteral("yyyy-M-d"));
    } else {
        const QStringList p = datePart.split(u'/');
        if (p.size() == 3)
            date = QDate(p[2].toInt(), p[0].toInt(), p[1].toInt());
    }
    // An impossible date, such as month 13 or a slash form with two parts, gives the empty result.
    if (!date.isValid())
        return QString();
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const QStringList p = timePart.split(u':');
        // The time needs two or three colon-separated parts; missing seconds default to 0.
        if (p.size() < 2 || p.size() > 3)
            return QString();
        int h = p[0].toInt();
        // 12-hour conversion: "1:05 PM" becomes 13:05 and "12:30 AM" becomes 0:30, while "12:30
        // PM" stays 12:30. Without a suffix the hour is used as written.
        if (ampm == QLatin1String("PM") && h < 12)
            h += 12;
        if (ampm == QLatin1String("AM") && h == 12)
            h = 0;
        time = QTime(h, p[1].toInt(), p.size() == 3 ? p[2].toInt() : 0);
        // QTime rejects out-of-range values, so "13:00 PM" (hour 25) makes the literal invalid.
        if (!time.isValid())
            return QString();
    }
    return isoText(QDateTime(date, time));
}

QString render(const Token &t)
{
    QString body;
    switch (t.type) {
    case Token::String:
        // tokenize stored the string without its quotes and with doubled quotes undone, so it is
        // requoted here in single quotes with each ' doubled; a "..." literal therefore comes out
        // as a '...' SQL string.
        body = QLatin1Char('\'') + QString(t.text).replace(u'\'', QLatin1String("''")) + QLatin1Char('\'');
        break;
    case Token::Date:
        // A Date token already holds the isoText form, so it only needs wrapping as a string
        // literal.
        body = QLatin1Char('\'') + t.text + QLatin1Char('\'');
        break;
    case Token::Quoted:
        body = quoteIdent(t.text);
        break;
    default:
        body = t.text;
    }
    // prefix and suffix carry the text that translate inserts, such as "jet_cat(", ")", " OR
    // IGNORE" or the rowid column.
    return t.prefix + body + t.suffix;
}

QString renderAll(const std::vector<Token> &tokens)
{
    // Space tokens are rendered too, so a statement nobody rewrote comes back with its own
    // spacing.
    QString out;
    for (const Token &t : tokens)
        out += render(t);
    return out;
}

// Words and operators that end an operand of "&", which binds looser than
// arithmetic and tighter than comparisons, NOT, AND and OR.
bool endsConcatOperand(const Token &t)
{
    // Example: in "x = a + 1 & b" the '=' ends the first operand, so the result is "x = jet_cat(a
    // + 1 , b)". Arithmetic stays inside an operand because none of its operators are listed here.
    static const QSet<QString> words = {
        QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"), QStringLiteral("like"),
        QStringLiteral("is"), QStringLiteral("between"), QStringLiteral("in"), QStringLiteral("as"),
        QStringLiteral("from"), QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"),
        QStringLiteral("by"), QStringLiteral("having"), QStringLiteral("select"), QStringLiteral("set"),
        QStringLiteral("values"), QStringLiteral("on"), QStringLiteral("when"), QStringLiteral("then"),
        QStringLiteral("else"), QStringLiteral("end"), QStringLiteral("case"), QStringLiteral("distinct"),
        QStringLiteral("top"), QStringLiteral("into"), QStringLiteral("union"), QStringLiteral("asc"),
        QStringLiteral("desc"), QStringLiteral("escape"), QStringLiteral("join"), QStringLiteral("inner"),
        QStringLiteral("outer"), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("update"),
        QStringLiteral("delete"), QStringLiteral("insert"), QStringLiteral("all"), QStringLiteral("exists"),
        QStringLiteral("limit"),
    };
    static const QSet<QString> ops = {
        QStringLiteral(","), QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
        QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!="),
        QStringLiteral("=="), QStringLiteral(";"), QStringLiteral(")"),
    };
    // Words are lowercased before lookup; ')' is listed so that a closing parenthesis with no
    // opener ends the segment.
    if (t.type == Token::Word)
        return words.contains(t.text.toLower());
    return t.type == Token::Op && ops.contains(t.text);
}

class Rewriter {
public:
    explicit Rewriter(std::vector<Token> &tokens) : m_t(tokens)
    {
        // m_sig lists the indexes of non-space tokens, so every position p used by callers skips
        // blanks.
        for (int i = 0; i < int(m_t.size()); ++i)
            if (m_t[i].type != Token::Space)
                m_sig.push_back(i);
        // m_match maps each '(' position to its ')' position, or -1 when it is unmatched; a ')'
        // with no opener is left unpaired.
        m_match.assign(m_sig.size(), -1);
        std::vector<int> open;
        for (int p = 0; p < int(m_sig.size()); ++p) {
            if (isOp(tok(p), "(")) {
                open.push_back(p);
            } else if (isOp(tok(p), ")") && !open.empty()) {
                m_match[open.back()] = p;
                open.pop_back();
            }
        }
    }

    int size() const { return int(m_sig.size()); }
    // Returns a reference into the caller's token vector, so edits made through it appear in
    // renderAll.
    Token &tok(int p) { return m_t[m_sig[p]]; }
    int match(int p) const { return m_match[p]; }

    // "a & b & c" into jet_cat(a, b, c), at every nesting level.
    void concat(int lo, int hi)
    {
        // A segment runs from segStart up to the next boundary token. If it contained an '&', its
        // first token gets "jet_cat(" before it and its last token gets ")" after it. Example: "a
        // & b & c" renders as "jet_cat(a , b , c)".
        int segStart = lo;
        bool amp = false;
        auto flush = [&](int segEnd) {
            if (amp && segEnd > segStart) {
                tok(segStart).prefix += QStringLiteral("jet_cat(");
                tok(segEnd - 1).suffix += QLatin1Char(')');
            }
            amp = false;
        };
        for (int p = lo; p < hi;) {
            Token &t = tok(p);
            // A parenthesized group is rewritten recursively and then skipped as one operand; an
            // unmatched '(' takes everything up to hi. So "(a & b) & c" renders as
            // "jet_cat((jet_cat(a , b)) , c)".
            if (isOp(t, "(")) {
                const int q = m_match[p] < 0 ? hi : m_match[p];
                concat(p + 1, q);
                p = q + 1;
                continue;
            }
            // The boundary token itself stays outside both segments; the next segment starts after
            // it.
            if (endsConcatOperand(t)) {
                flush(p);
                segStart = p + 1;
            } else if (isOp(t, "&")) {
                // Each '&' becomes a comma, which turns the operands into arguments of jet_cat.
                t.text = QStringLiteral(",");
                amp = true;
            }
            ++p;
        }
        // The last segment ends at hi, which is the matching ')' in a recursive call and the end
        // of the statement at the top level.
        flush(hi);
    }

private:
    std::vector<Token> &m_t;
    std::vector<int> m_sig;
    std::vector<int> m_match;
};

Kind kindOf(const Token &first)
{
    // The first significant token alone decides the kind, compared case-insensitively.
    if (isWord(first, "select"))
        return Select;
    if (isWord(first, "insert"))
        return Insert;
    if (isWord(first, "update"))
        return Update;
    if (isWord(first, "delete"))
        return Delete;
    if (isWord(first, "create") || isWord(first, "alter") || isWord(first, "drop"))
        return Ddl;
    return Other;
}

bool isClauseWord(const Token &t)
{
    // These words may follow a table name after FROM and must not be taken for its alias, as in
    // "FROM t WHERE" or "FROM t LEFT JOIN".
    static const char *const words[] = {"where", "order", "group", "having", "union", "inner", "left",
                                        "right", "join", "full", "cross", "outer", "natural"};
    for (const char *w : words)
        if (isWord(t, w))
            return true;
    return false;
}

// Drops the trailing ";" (and the blanks around it).
void dropTrailingSemicolons(std::vector<Token> &tokens)
{
    // The loop removes several semicolons with blanks between them ("x ; ;  " becomes "x");
    // semicolons inside the text stay.
    for (;;) {
        while (!tokens.empty() && tokens.back().type == Token::Space)
            tokens.pop_back();
        if (tokens.empty() || !isOp(tokens.back(), ";"))
            return;
        tokens.pop_back();
    }
}

} // namespace

std::vector<Token> tokenize(const QString &sql)
{
    // Every character of sql ends up in exactly one token, and spaces are kept as Space tokens.
    std::vector<Token> out;
    const int n = sql.size();
    int i = 0;
    // An unterminated string or quoted name raises the syntax error with the trimmed statement as
    // its argument.
    auto unterminated = [&]() { return JetError::make(err::SyntaxError, {sql.trimmed()}); };
    while (i < n) {
        const QChar c = sql.at(i);
        Token t;
        int j = i + 1;
        if (c.isSpace()) {
            while (j < n && sql.at(j).isSpace())
                ++j;
            t.type = Token::Space;
            t.text = sql.mid(i, j - i);
        } else if (c == u'\'' || c == u'"') {
            // Both ' and " open a string literal; the opening character doubled inside stands for
            // one, and text keeps the unescaped value.
            bool closed = false;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        t.text += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                t.text += sql.at(j++);
            }
            if (!closed)
                throw unterminated();
            t.type = Token::String;
        } else if (c == u'[' || c == u'`') {
            // [name] and `name` run to the first closing character with no escape, so the name
            // itself cannot contain that character.
            const int close = sql.indexOf(c == u'[' ? u']' : u'`', i + 1);
            if (close < 0)
                throw unterminated();
            t.type = Token::Quoted;
            t.text = sql.mid(i + 1, close - i - 1);
            j = close + 1;
        } else if (c == u'#') {
            // '#' starts a date only when a closing '#' exists and dateLiteral accepts the text
            // between; otherwise it is a one-character Op and scanning resumes right after it.
            const int close = sql.indexOf(u'#', i + 1);
            const QString iso = close < 0 ? QString() : dateLiteral(sql.mid(i + 1, close - i - 1));
            if (iso.isEmpty()) {
                t.type = Token::Op;
                t.text = c;
            } else {
                t.type = Token::Date;
                t.text = iso;
                j = close + 1;
            }
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql.at(i + 1).isDigit())) {
            // Digits and dots are taken in any mix, so "1.2.3" is one Number. An exponent is
            // consumed only when digits follow e/E and an optional sign, so "2e" gives Number "2"
            // followed by Word "e".
            while (j < n && (sql.at(j).isDigit() || sql.at(j) == u'.'))
                ++j;
            if (j < n && (sql.at(j) == u'e' || sql.at(j) == u'E')) {
                int k = j + 1;
                if (k < n && (sql.at(k) == u'+' || sql.at(k) == u'-'))
                    ++k;
                if (k < n && sql.at(k).isDigit()) {
                    while (k < n && sql.at(k).isDigit())
                        ++k;
                    j = k;
                }
            }
            t.type = Token::Number;
            t.text = sql.mid(i, j - i);
        } else if (isWordChar(c)) {
            // A leading digit was already taken by the number branch, so "1abc" gives Number "1"
            // and Word "abc".
            while (j < n && isWordChar(sql.at(j)))
                ++j;
            t.type = Token::Word;
            t.text = sql.mid(i, j - i);
        } else {
            // Only these pairs form two-character operators; anything else, such as '&', '(', ','
            // or ';', is a one-character Op.
            static const char *const pairs[] = {"<>", "<=", ">=", "!=", "==", "||"};
            t.type = Token::Op;
            t.text = c;
            if (j < n)
                for (const char *p : pairs)
                    if (c == QLatin1Char(p[0]) && sql.at(j) == QLatin1Char(p[1])) {
                        t.text += sql.at(j++);
                        break;
                    }
        }
        out.push_back(std::move(t));
        i = j;
    }
    return out;
}

Translation translate(const QString &sql, bool orIgnore)
{
    std::vector<Token> tokens = tokenize(sql);
    dropTrailingSemicolons(tokens);
    Rewriter rw(tokens);
    Translation tr;
    // Raises InvalidSql for an empty statement or one whose first word is not a known kind;
    // tr.kind is set inside the condition.
    if (rw.size() == 0 || (tr.kind = kindOf(rw.tok(0))) == Other)
        throw JetError(err::InvalidSql);
    // DDL is only re-rendered: the function renames, concatenation and OR IGNORE below never apply
    // to it.
    if (tr.kind == Ddl) {
        tr.sql = renderAll(tokens);
        return tr;
    }

    // DELETE * FROM t, DELETE t.* FROM t
    if (tr.kind == Delete && rw.size() > 1) {
        // The '*' or 't.*' is emptied only when FROM follows immediately, so "DELETE * FROM t"
        // renders as "DELETE  FROM t"; the spaces stay.
        int p = 1;
        if (isOp(rw.tok(1), "*"))
            p = 2;
        else if (rw.size() > 3 && isOp(rw.tok(2), ".") && isOp(rw.tok(3), "*"))
            p = 4;
        if (p < rw.size() && isWord(rw.tok(p), "from"))
            for (int q = 1; q < p; ++q)
                rw.tok(q).text.clear();
    }

    for (int p = 0; p < rw.size(); ++p) {
        Token &t = rw.tok(p);
        if (t.type != Token::Word)
            continue;
        // A word is a call when the next significant token is '(', with blanks allowed between
        // them. So "LEFT(x, 2)" is renamed while "LEFT JOIN" is left as it is.
        const bool call = p + 1 < rw.size() && isOp(rw.tok(p + 1), "(");
        if (call && isWord(t, "left"))
            t.text = QStringLiteral("jet_left");        // LEFT and RIGHT are SQLite keywords
        else if (call && isWord(t, "right"))
            t.text = QStringLiteral("jet_right");
        else if (!call && isWord(t, "distinctrow"))
            t.text = QStringLiteral("DISTINCT");
        else if (!call && isWord(t, "mod") && p > 0)
            t.text = QStringLiteral("%");
    }
    // Concatenation runs after the renames, so a renamed call such as jet_left(...) is one operand
    // of '&'.
    rw.concat(0, rw.size());

    // " OR IGNORE" goes after the first word of an INSERT or UPDATE so that SQLite skips the rows
    // its constraints refuse. It is not added when the statement already has an OR clause, such as
    // "INSERT OR REPLACE".
    if (orIgnore && (tr.kind == Insert || tr.kind == Update) && !(rw.size() > 1 && isWord(rw.tok(1), "or")))
        rw.tok(0).suffix += QStringLiteral(" OR IGNORE");
    // tr.sql is rendered before the rowid column is added, so it never contains that column.
    tr.sql = renderAll(tokens);

    // A single-table SELECT gets its table's rowid, for an updatable recordset.
    if (tr.kind == Select && rw.size() > 3 && !isWord(rw.tok(1), "distinct") && !isWord(rw.tok(1), "top")) {
        int from = -1;
        bool grouped = false;
        // Parenthesized parts are skipped whole, so a FROM or GROUP inside a subquery or call does
        // not count. The first top-level FROM is taken, and GROUP, HAVING or UNION anywhere at the
        // top level rule the rowid out.
        for (int p = 1; p < rw.size(); ++p) {
            if (isOp(rw.tok(p), "(") && rw.match(p) > 0) {
                p = rw.match(p);
                continue;
            }
            if (from < 0 && isWord(rw.tok(p), "from"))
                from = p;
            if (isWord(rw.tok(p), "group") || isWord(rw.tok(p), "having") || isWord(rw.tok(p), "union"))
                grouped = true;
        }
        // When no FROM was found, from is -1 and the from > 0 test fails. Otherwise a single table
        // name must follow FROM, then an optional alias, given with AS or as a bare word that is
        // not a clause word.
        int p = from + 1;
        if (from > 0 && !grouped && p < rw.size()
            && (rw.tok(p).type == Token::Word || rw.tok(p).type == Token::Quoted)) {
            const QString table = rw.tok(p).text;
            QString alias;
            ++p;
            if (p + 1 < rw.size() && isWord(rw.tok(p), "as")) {
                alias = rw.tok(p + 1).text;
                p += 2;
            } else if (p < rw.size() && (rw.tok(p).type == Token::Word || rw.tok(p).type == Token::Quoted)
                       && !isClauseWord(rw.tok(p))) {
                alias = rw.tok(p).text;
                ++p;
            }
            // Only the end of the statement, WHERE or ORDER may follow the table, so joins and
            // comma lists get no rowid. Example: "SELECT * FROM t o WHERE x" adds the quoted alias
            // o with ".rowid AS __jet_rowid," before the "*".
            if (p == rw.size() || isWord(rw.tok(p), "where") || isWord(rw.tok(p), "order")) {
                tr.table = table;
                // The suffix is restored after rendering, so the token list again matches tr.sql.
                const QString saved = rw.tok(0).suffix;
                rw.tok(0).suffix += QLatin1Char(' ') + quoteIdent(alias.isEmpty() ? table : alias)
                                    + QStringLiteral(".rowid AS __jet_rowid,");
                tr.sqlWithRowid = renderAll(tokens);
                rw.tok(0).suffix = saved;
            }
        }
    }
    return tr;
}

// ---- DDL -----------------------------------------------------------------

namespace {

class DdlParser {
public:
    // Spaces are dropped here, so every cursor step is a significant token; trailing semicolons
    // are removed as well.
    DdlParser(const QString &sql, int errorNumber) : m_errorNumber(errorNumber)
    {
        for (Token &t : tokenize(sql))
            if (t.type != Token::Space)
                m_t.push_back(std::move(t));
        while (!m_t.empty() && isOp(m_t.back(), ";"))
            m_t.pop_back();
    }

    // With no number given, fail uses m_errorNumber, which parse switches to match the statement
    // being read.
    [[noreturn]] void fail(int number = 0) const { throw JetError(number ? number : m_errorNumber); }
    bool atEnd() const { return m_p >= int(m_t.size()); }
    const Token &peek() const
    {
        // Past the end, peek returns one default token, so accept and isOp calls at the end simply
        // fail to match instead of reading out of range.
        static const Token none;
        return atEnd() ? none : m_t[m_p];
    }
    bool accept(const char *word)
    {
        // accept consumes a token only when it matches; expect turns a mismatch into fail.
        if (!isWord(peek(), word))
            return false;
        ++m_p;
        return true;
    }
    bool acceptOp(const char *op)
    {
        if (!isOp(peek(), op))
            return false;
        ++m_p;
        return true;
    }
    void expect(const char *word)
    {
        if (!accept(word))
            fail();
    }
    void expectOp(const char *op)
    {
        if (!acceptOp(op))
            fail();
    }
    void expectEnd() const
    {
        if (!atEnd())
            fail();
    }
    QString name()
    {
        const Token &t = peek();
        if (t.type != Token::Word && t.type != Token::Quoted)
            fail();
        ++m_p;
        return t.text;
    }
    // "(a, b DESC, …)"
    QStringList columnList()
    {
        expectOp("(");
        QStringList cols;
        do {
            cols << name();
            // ASC or DESC after a column is accepted and dropped; only the names are returned.
            if (!accept("asc"))
                accept("desc");
        } while (acceptOp(","));
        expectOp(")");
        return cols;
    }
    int number()
    {
        const Token &t = peek();
        bool ok = false;
        // Only an integer Number token passes, so "TEXT(2.5)" fails with SyntaxErrorField.
        const int n = t.text.toInt(&ok);
        if (t.type != Token::Number || !ok)
            fail(err::SyntaxErrorField);
        ++m_p;
        return n;
    }

    // A column: name, type, constraints; a PRIMARY KEY or UNIQUE goes to the table.
    FieldInfo field(DdlStatement &ddl)
    {
        FieldInfo f;
        f.name = name();
        const Token typeWord = peek();
        if (typeWord.type != Token::Word)
            fail(err::SyntaxErrorField);
        ++m_p;
        const QString type = typeWord.text.toLower();
        // -1 means no size was written; a second number (precision, scale) is read and discarded.
        int size = -1;
        if (acceptOp("(")) {
            size = number();
            if (acceptOp(","))
                number(); // precision, scale: no meaning here
            expectOp(")");
        }
        struct TypeName { const char *name; DataType type; int size; };
        // Each type name gives a DataType and its default size; Memo has size 0 and Text 255.
        static const TypeName types[] = {
            {"bit", DataType::Boolean, 1}, {"yesno", DataType::Boolean, 1}, {"logical", DataType::Boolean, 1},
            {"logical1", DataType::Boolean, 1}, {"boolean", DataType::Boolean, 1},
            {"byte", DataType::Byte, 1}, {"integer1", DataType::Byte, 1}, {"tinyint", DataType::Byte, 1},
            {"short", DataType::Integer, 2}, {"smallint", DataType::Integer, 2}, {"integer2", DataType::Integer, 2},
            {"long", DataType::Long, 4}, {"int", DataType::Long, 4}, {"integer", DataType::Long, 4},
            {"integer4", DataType::Long, 4}, {"counter", DataType::Long, 4}, {"autoincrement", DataType::Long, 4},
            {"single", DataType::Single, 4}, {"real", DataType::Single, 4}, {"float4", DataType::Single, 4},
            {"ieeesingle", DataType::Single, 4},
            {"double", DataType::Double, 8}, {"float", DataType::Double, 8}, {"float8", DataType::Double, 8},
            {"ieeedouble", DataType::Double, 8}, {"number", DataType::Double, 8}, {"numeric", DataType::Double, 8},
            {"currency", DataType::Currency, 8}, {"money", DataType::Currency, 8},
            {"date", DataType::Date, 8}, {"datetime", DataType::Date, 8}, {"time", DataType::Date, 8},
            {"timestamp", DataType::Date, 8},
            {"text", DataType::Text, 255}, {"char", DataType::Text, 255}, {"varchar", DataType::Text, 255},
            {"string", DataType::Text, 255}, {"alphanumeric", DataType::Text, 255},
            {"character", DataType::Text, 255}, {"nchar", DataType::Text, 255}, {"nvarchar", DataType::Text, 255},
            {"memo", DataType::Memo, 0}, {"longtext", DataType::Memo, 0}, {"longchar", DataType::Memo, 0},
            {"note", DataType::Memo, 0}, {"ntext", DataType::Memo, 0},
        };
        bool known = false;
        for (const TypeName &t : types)
            if (type == QLatin1String(t.name)) {
                f.type = t.type;
                f.size = t.size;
                known = true;
                break;
            }
        if (!known)
            fail(err::SyntaxErrorField);
        // A written size counts only for Text, and must be 1 to 255, so "TEXT(0)" fails. On other
        // types it is read and ignored: "LONG(10)" keeps size 4.
        if (f.type == DataType::Text && size >= 0) {
            if (size < 1 || size > 255)
                fail(err::SyntaxErrorField);
            f.size = size;
        }
        f.allowZeroLength = false; // the engine's DDL default for text fields
        f.required = false;
        // Each pass reads an optional CONSTRAINT name and one clause; the loop ends at the first
        // other token that has no name before it. A CONSTRAINT name must be followed by NOT NULL,
        // PRIMARY KEY or UNIQUE, while NULL and WITH COMPRESSION are accepted only unnamed.
        for (;;) {
            QString constraint;
            if (accept("constraint"))
                constraint = name();
            if (accept("not")) {
                expect("null");
                f.required = true;
            } else if (constraint.isEmpty() && accept("null")) {
            } else if (accept("primary")) {
                expect("key");
                // A second primary key in one statement raises PrimaryKeyExists; an unnamed key is
                // called "PrimaryKey".
                if (!ddl.keyColumns.isEmpty())
                    fail(err::PrimaryKeyExists);
                ddl.keyName = constraint.isEmpty() ? QStringLiteral("PrimaryKey") : constraint;
                ddl.keyColumns = QStringList{f.name};
            } else if (accept("unique")) {
                // A column-level UNIQUE becomes a unique index named after its constraint, or
                // after the column when it has none.
                ddl.indexes.push_back({constraint.isEmpty() ? f.name : constraint, {f.name}, true});
            } else if (constraint.isEmpty() && accept("with")) {
                // WITH COMPRESSION, or its short form WITH COMP, is accepted and has no effect.
                if (!accept("compression"))
                    expect("comp");
            } else if (!constraint.isEmpty()) {
                fail();
            } else {
                break;
            }
        }
        return f;
    }

    // The table-level PRIMARY KEY or UNIQUE after CONSTRAINT name (or without one).
    void tableConstraint(DdlStatement &ddl, const QString &constraint)
    {
        if (accept("primary")) {
            expect("key");
            if (!ddl.keyColumns.isEmpty())
                fail(err::PrimaryKeyExists);
            ddl.keyName = constraint.isEmpty() ? QStringLiteral("PrimaryKey") : constraint;
            ddl.keyColumns = columnList();
        } else if (accept("unique")) {
            const QStringList cols = columnList();
            // An unnamed table-level UNIQUE index is named by joining its columns with '_': UNIQUE
            // (a, b) becomes "a_b".
            ddl.indexes.push_back({constraint.isEmpty() ? cols.join(QLatin1Char('_')) : constraint, cols, true});
        } else {
            fail();
        }
    }

    // A table-level PRIMARY KEY or UNIQUE, named or not; false when the next item is none.
    bool tableConstraintItem(DdlStatement &ddl)
    {
        if (accept("constraint")) {
            const QString constraint = name();
            tableConstraint(ddl, constraint);
            return true;
        }
        // Nothing is consumed when this returns false, so the caller can read the same tokens as a
        // field.
        if (!isWord(peek(), "primary") && !isWord(peek(), "unique"))
            return false;
        tableConstraint(ddl, QString());
        return true;
    }

    DdlStatement parse()
    {
        DdlStatement ddl;
        if (accept("create")) {
            // Fields and table constraints may come in any order between the commas; at least one
            // field is needed. The error number stays SyntaxErrorCreate.
            if (accept("table")) {
                ddl.op = DdlStatement::CreateTable;
                ddl.table = name();
                expectOp("(");
                do {
                    if (!tableConstraintItem(ddl))
                        ddl.fields.push_back(field(ddl));
                } while (acceptOp(","));
                expectOp(")");
                expectEnd();
                if (ddl.fields.empty())
                    fail();
                return ddl;
            }
            // CREATE [UNIQUE] INDEX name ON table (cols) [WITH PRIMARY | DISALLOW NULL | IGNORE NULL]
            m_errorNumber = err::SyntaxErrorCreate;
            IndexDef index;
            index.unique = accept("unique");
            expect("index");
            index.name = name();
            expect("on");
            ddl.table = name();
            index.columns = columnList();
            ddl.op = DdlStatement::AddIndex;
            if (accept("with")) {
                // Options after WITH repeat with no separator up to the end, as in "WITH PRIMARY
                // DISALLOW NULL". PRIMARY makes the index the primary key; DISALLOW NULL and
                // IGNORE NULL are accepted and have no effect.
                do {
                    if (accept("primary")) {
                        ddl.op = DdlStatement::AddPrimaryKey;
                    } else if (accept("disallow") || accept("ignore")) {
                        expect("null");
                    } else {
                        fail();
                    }
                } while (!atEnd());
            }
            expectEnd();
            // For a primary key the index's unique flag is ignored, and its name and columns go to
            // keyName and keyColumns instead of indexes.
            if (ddl.op == DdlStatement::AddPrimaryKey) {
                ddl.keyName = index.name;
                ddl.keyColumns = index.columns;
            } else {
                ddl.indexes.push_back(index);
            }
            return ddl;
        }
        if (accept("drop")) {
            m_errorNumber = err::SyntaxErrorDrop;
            // The forms are DROP TABLE t and DROP INDEX i ON t; in the latter the index name goes
            // to ddl.name.
            if (accept("table")) {
                ddl.op = DdlStatement::DropTable;
                ddl.table = name();
            } else {
                expect("index");
                ddl.op = DdlStatement::DropIndex;
                ddl.name = name();
                expect("on");
                ddl.table = name();
            }
            expectEnd();
            return ddl;
        }
        // Any other first word must be ALTER. Because this expect runs before the error number
        // changes, a statement that is neither CREATE, DROP nor ALTER fails with
        // SyntaxErrorCreate.
        expect("alter");
        m_errorNumber = err::SyntaxErrorAlter;
        expect("table");
        ddl.table = name();
        if (accept("add")) {
            // ADD takes a table constraint, or else a column with an optional COLUMN word. An
            // inline PRIMARY KEY or UNIQUE on that column is refused, since AddColumn carries only
            // the field.
            if (!tableConstraintItem(ddl)) {
                accept("column");
                ddl.op = DdlStatement::AddColumn;
                ddl.fields.push_back(field(ddl));
                if (!ddl.keyColumns.isEmpty() || !ddl.indexes.empty())
                    fail();
                expectEnd();
                return ddl;
            }
            // The operation depends on what was added: UNIQUE filled indexes and gives AddIndex,
            // while PRIMARY KEY filled keyColumns and gives AddPrimaryKey.
            ddl.op = ddl.keyColumns.isEmpty() ? DdlStatement::AddIndex : DdlStatement::AddPrimaryKey;
        } else if (accept("drop")) {
            // DROP CONSTRAINT name, or DROP [COLUMN] name; either way the name goes to ddl.name.
            if (accept("constraint")) {
                ddl.op = DdlStatement::DropConstraint;
            } else {
                accept("column");
                ddl.op = DdlStatement::DropColumn;
            }
            ddl.name = name();
        } else if (accept("alter")) {
            accept("column");
            ddl.op = DdlStatement::AlterColumn;
            // ALTER [COLUMN] uses the full field syntax, but inline PRIMARY KEY and UNIQUE are
            // refused here as well.
            ddl.fields.push_back(field(ddl));
            if (!ddl.keyColumns.isEmpty() || !ddl.indexes.empty())
                fail();
        } else {
            fail();
        }
        expectEnd();
        return ddl;
    }

private:
    std::vector<Token> m_t;
    int m_p = 0;
    int m_errorNumber;
};

} // namespace

DdlStatement parseDdl(const QString &sql)
{
    // Parsing starts with SyntaxErrorCreate as the error number; parse switches it for DROP, ALTER
    // and CREATE INDEX.
    return DdlParser(sql, err::SyntaxErrorCreate).parse();
}

} // namespace db::dialect
