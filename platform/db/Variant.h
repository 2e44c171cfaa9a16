#pragma once
// A DAO-like value: Null stays distinct from the empty text.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace db {

// DAO field type codes.
enum class DataType : int {
    Empty = 0, Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5,
    Single = 6, Double = 7, Date = 8, Text = 10, Memo = 12
};

class Variant {
public:
    Variant() = default;                       // Null
    Variant(const QString &text);
    Variant(const char *text);
    Variant(int value);                        // Long
    Variant(long value);                       // Long (64-bit storage)
    Variant(unsigned value);                   // Long
    Variant(qint64 value);                     // Long (64-bit storage)
    Variant(double value);                     // Double
    Variant(bool value);                       // Boolean
    Variant(const QDateTime &value);           // Date (an invalid one is Null)
    Variant(const QDate &value);               // Date at midnight
    static Variant null() { return Variant(); }
    static Variant ofType(DataType type, const Variant &value); // converts, e.g. Byte from 6

    DataType type() const { return m_type; }
    bool isNull() const { return m_type == DataType::Empty; }
    bool isText() const { return m_type == DataType::Text || m_type == DataType::Memo; }
    bool isNumeric() const;

    // Conversions as the original runtime does them: Null gives "" and 0.
    QString toString() const;
    double toDouble() const;
    qint64 toLongLong() const;
    bool toBool() const;
    QDateTime toDateTime() const;

    bool operator==(const Variant &other) const;

private:
    DataType m_type = DataType::Empty;
    qint64 m_int = 0;
    double m_real = 0;
    QString m_text;
    QDateTime m_date;
};

} // namespace db
