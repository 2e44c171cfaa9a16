#pragma once
// The one quoting helper: every value put into SQL text goes through it.

#include <QString>

namespace db {

// The value with each apostrophe doubled, for use between apostrophes.
QString sqlEscape(const QString &value);
// The value between apostrophes, escaped.
QString sqlQuote(const QString &value);

} // namespace db
