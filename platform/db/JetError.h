#pragma once
// Database errors carry the engine's number and its standard text.

#include <QString>
#include <stdexcept>

namespace db {

namespace err {
constexpr int InvalidOperation = 3219;   // generic
constexpr int FileNotFound = 3024;
constexpr int SyntaxError = 3075;       // in a query expression
constexpr int SyntaxErrorStatement = 3000 + 131; // FROM clause etc.
constexpr int TableNotFound = 3078;
constexpr int TooFewParameters = 3061;  // unknown column
constexpr int DuplicateKey = 3022;
constexpr int TableExists = 3010;
constexpr int NoCurrentRecord = 3021;
constexpr int Locked = 3051;
constexpr int FieldTooSmall = 3163;
constexpr int ZeroLength = 3315;
constexpr int NullInRequired = 3314;
constexpr int NullInKey = 3058;
constexpr int ConstraintNotFound = 3371 + 0; // "Can't find table or constraint."
constexpr int RecordLocked = 3260;
constexpr int NotUpdatable = 3027;
constexpr int ItemNotFound = 3265;
constexpr int DataTypeMismatch = 3464;
}

// The standard text of an engine error number ("" for an unknown one).
QString standardText(int number);

class JetError : public std::runtime_error {
public:
    JetError(int number, const QString &description = QString());
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace db
