#include "platform/db/Sql.h"

#include "platform/db/JetError.h"

namespace db {

QString sqlEscape(const QString &value)
{
    // SQLite reads a statement's text only up to a NUL: the rest would be cut
    // off, leaving a syntax error or, worse, another statement.
    if (value.contains(QChar(0)))
        throw JetError(err::InvalidArgument, QStringLiteral("Invalid argument: the value holds a NUL character."));
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString sqlQuote(const QString &value)
{
    return QLatin1Char('\'') + sqlEscape(value) + QLatin1Char('\'');
}

} // namespace db
