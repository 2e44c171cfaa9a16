/*
 * Turns the engine's error numbers into their standard texts and builds the exceptions that carry
 * them. standardText binary-searches kTexts, which a compile-time check keeps in strictly rising
 * number order. It then replaces each "|" of the found text with the next argument. JetError's
 * constructor falls back on that text when no description is given, and make fills the
 * placeholders before constructing. endsWriting picks out the numbers after which the connection
 * can no longer write.
 */
#include "platform/db/JetError.h"

#include <algorithm>
#include <iterator>

namespace db {

namespace {

// One entry of the message table: the engine number and its English text, with "|" where an
// argument goes.
struct ErrorText {
    int number;
    const char *text;
};

// The engine's standard texts, in number order; "|" marks an argument.
constexpr ErrorText kTexts[] = {
    {3000, "Reserved error (|); there is no message for this error."},
    {3001, "Invalid argument."},
    {3010, "Table '|' already exists."},
    {3020, "Update or CancelUpdate without AddNew or Edit."},
    {3021, "No current record."},
    {3022, "The changes you requested to the table were not successful because they would create "
           "duplicate values in the index, primary key, or relationship. Change the data in the field "
           "or fields that contain duplicate data, remove the index, or redefine the index to permit "
           "duplicate entries and try again."},
    {3024, "Could not find file '|'."},
    {3026, "Not enough space on disk."},
    {3027, "Cannot update. Database or object is read-only."},
    {3034, "You tried to commit or rollback a transaction without first beginning a transaction."},
    {3043, "Disk or network error."},
    {3044, "'|' isn't a valid path. Make sure that the path name is spelled correctly and that you "
           "are connected to the server on which the file resides."},
    {3049, "Cannot open database '|'. It may not be a database that your application recognizes, or the "
           "file may be corrupt."},
    {3051, "The database engine cannot open the file '|'. It is already opened exclusively by "
           "another user, or you need permission to view its data."},
    {3058, "Index or primary key cannot contain a Null value."},
    {3061, "Too few parameters. Expected |."},
    {3065, "Cannot execute a select query."},
    {3075, "Syntax error (missing operator) in query expression '|'."},
    {3078, "The database engine cannot find the input table or query '|'. Make sure it exists and "
           "that its name is spelled correctly."},
    {3079, "The specified field '|' could refer to more than one table listed in the FROM clause of "
           "your SQL statement."},
    {3085, "Undefined function '|' in expression."},
    {3129, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
    {3131, "Syntax error in FROM clause."},
    {3134, "Syntax error in INSERT INTO statement."},
    {3142, "Characters found after end of SQL statement."},
    {3144, "Syntax error in UPDATE statement."},
    {3163, "The field is too small to accept the amount of data you attempted to add. Try inserting "
           "or pasting less data."},
    {3164, "Field cannot be updated."},
    {3167, "Record is deleted."},
    {3204, "Database already exists."},
    {3218, "Could not update; currently locked."},
    {3219, "Invalid operation."},
    {3260, "Could not update; currently locked by user '|' on machine '|'."},
    {3265, "Item not found in this collection."},
    {3280, "Cannot delete a field that is part of an index or is needed by the system."},
    {3283, "Primary key already exists."},
    {3290, "Syntax error in CREATE TABLE statement."},
    {3292, "Syntax error in field definition."},
    {3293, "Syntax error in ALTER TABLE statement."},
    {3295, "Syntax error in DROP TABLE or DROP INDEX."},
    {3314, "The field '|' cannot contain a Null value because the Required property for this field "
           "is set to True. Enter a value in this field."},
    {3315, "Field '|' cannot be a zero-length string."},
    {3317, "One or more values are prohibited by the validation rule '|' set for '|'. Enter a value "
           "that the expression for this field can accept."},
    {3343, "Unrecognized database format '|'."},
    {3346, "Number of query values and destination fields are not the same."},
    {3349, "Numeric field overflow."},
    {3371, "Cannot find table or constraint."},
    {3375, "Table '|' already has an index named '|'."},
    {3376, "Table '|' does not exist."},
    {3380, "Field '|' already exists in table '|'."},
    {3420, "Object invalid or no longer set."},
    {3421, "Data type conversion error."},
    {3464, "Data type mismatch in criteria expression."},
};

// standardText looks the numbers up by halves.
constexpr bool inNumberOrder()
{
    // Each neighbouring pair must rise strictly, so an equal pair fails too and no number can
    // appear twice.
    for (size_t i = 1; i < std::size(kTexts); ++i)
        if (kTexts[i - 1].number >= kTexts[i].number)
            return false;
    return true;
}
// A table edited out of order stops the build, because otherwise lower_bound would silently miss
// entries.
static_assert(inNumberOrder(), "the standard texts must stay in number order");

} // namespace

QString standardText(int number, const QStringList &args)
{
    const auto *end = std::end(kTexts);
    // lower_bound returns the first entry whose number is not below the one asked for. Only an
    // exact match counts, so 3002, which falls between 3001 and 3010, yields an empty text.
    const auto *it = std::lower_bound(std::begin(kTexts), end, number,
                                      [](const ErrorText &e, int n) { return e.number < n; });
    if (it == end || it->number != number)
        return QString();
    const QString text = QString::fromUtf8(it->text);
    QString out;
    int arg = 0;
    // Arguments are used left to right, one per "|". For 3375 with {"T", "Idx"} the result is
    // "Table 'T' already has an index named 'Idx'."; with only {"T"} the second slot stays empty.
    // Extra arguments are ignored.
    for (QChar c : text) {
        if (c == QLatin1Char('|'))
            out += arg < args.size() ? args.at(arg++) : QString();
        else
            out += c;
    }
    return out;
}

// True only for 3026, 3027, 3043 and 3049. Schema.cpp's rebuild rethrows these unchanged instead
// of reporting them as an index problem.
bool endsWriting(int number)
{
    return number == err::DiskFull || number == err::NotUpdatable || number == err::DiskError
           || number == err::Damaged;
}

// what() and description() get the same text. With no description, JetError(3010) reads "Table ''
// already exists." because standardText gets no arguments. A number missing from the table gives
// an empty text in both.
JetError::JetError(int number, const QString &description)
    : std::runtime_error((description.isEmpty() ? standardText(number) : description).toStdString()),
      m_number(number),
      m_description(description.isEmpty() ? standardText(number) : description)
{
}

// The placeholders are filled before construction. For a number missing from the table the text is
// empty, and the constructor then falls back on the equally empty standard text.
JetError JetError::make(int number, const QStringList &args)
{
    return JetError(number, standardText(number, args));
}

} // namespace db
