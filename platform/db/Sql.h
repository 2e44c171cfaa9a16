#pragma once
// The one quoting helper: every value put into SQL text goes through it.

#include <QString>

namespace db {

// The value with each apostrophe doubled, for use between apostrophes. A value
// holding a NUL character is refused (3001): bind such a value as a parameter.
QString sqlEscape(const QString &value);
// The value between apostrophes, escaped.
QString sqlQuote(const QString &value);

} // namespace db
