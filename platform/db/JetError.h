#pragma once
// Database errors carry the engine's number and its standard text.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace db {

// The engine's error numbers that the layer raises. Their texts are in one
// table, in JetError.cpp.
namespace err {
constexpr int ReservedError = 3000;       // no message of its own: the cause is appended
constexpr int InvalidArgument = 3001;
constexpr int DatabaseExists = 3204;
constexpr int TableExists = 3010;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskFull = 3026;
constexpr int NotUpdatable = 3027;
constexpr int NoTransaction = 3034;
constexpr int DiskError = 3043;
constexpr int Damaged = 3049;              // the file is damaged
constexpr int InvalidPath = 3044;
constexpr int Locked = 3051;               // at the open: held exclusively by another process
constexpr int NullInKey = 3058;
constexpr int TooFewParameters = 3061;     // an unknown column name
constexpr int CannotExecuteSelect = 3065;
constexpr int SyntaxError = 3075;          // in a query expression
constexpr int TableNotFound = 3078;
constexpr int UndefinedFunction = 3085;
constexpr int InvalidSql = 3129;
constexpr int SyntaxErrorStatement = 3131; // in the FROM clause
constexpr int SyntaxErrorInsert = 3134;
constexpr int CharactersAfterEnd = 3142;
constexpr int SyntaxErrorUpdate = 3144;
constexpr int AmbiguousField = 3079;
constexpr int FieldTooSmall = 3163;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int RecordLockedNow = 3218;      // a write refused by another process's lock
constexpr int InvalidOperation = 3219;
constexpr int RecordLocked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int FieldInIndex = 3280;
constexpr int PrimaryKeyExists = 3283;
constexpr int SyntaxErrorCreate = 3290;
constexpr int SyntaxErrorField = 3292;
constexpr int SyntaxErrorAlter = 3293;
constexpr int SyntaxErrorDrop = 3295;
constexpr int NullInRequired = 3314;
constexpr int ZeroLength = 3315;
constexpr int ValidationRule = 3317;
constexpr int UnrecognizedFormat = 3343;
constexpr int QueryValuesMismatch = 3346;
constexpr int NumericOverflow = 3349;
constexpr int ConstraintNotFound = 3371;   // "Cannot find table or constraint."
constexpr int IndexExists = 3375;
constexpr int TableNotExists = 3376;       // DROP or ALTER of a missing table
constexpr int FieldExists = 3380;
constexpr int ObjectClosed = 3420;
constexpr int ConversionError = 3421;
constexpr int DataTypeMismatch = 3464;
}

// The standard text of an engine error number ("" for an unknown one), each
// "|" replaced in turn by the next argument (an argument missing gives "").
QString standardText(int number, const QStringList &args = QStringList());

// A failure after which nothing more can be written on the connection: the disk
// is full, the database or its folder is read-only, an I/O error, a damaged file.
bool endsWriting(int number);

class JetError : public std::runtime_error {
public:
    // An empty description takes the standard text with its "|" left empty.
    JetError(int number, const QString &description = QString());
    // The standard text with its "|" filled from args.
    static JetError make(int number, const QStringList &args);
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace db
