// Text helpers with 1-based positions. Arguments the original refuses
// (a start below 1, a negative length or count) raise its error 5.

#include "platform/vb/Runtime.h"

namespace vb {
namespace {

RuntimeError invalidCall()
{
    return RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
}

} // namespace

QString Mid(const QString &text, int start, int length)
{
    if (start < 1 || length < -1)
        throw invalidCall();
    if (start > text.size())
        return QString();
    return length == -1 ? text.mid(start - 1) : text.mid(start - 1, length);
}

QString Left(const QString &text, int length)
{
    if (length < 0)
        throw invalidCall();
    return text.left(length);
}

QString Right(const QString &text, int length)
{
    if (length < 0)
        throw invalidCall();
    return text.right(length);
}

QString Space(int count)
{
    return String(count, u' ');
}

QString String(int count, QChar ch)
{
    if (count < 0)
        throw invalidCall();
    return QString(count, ch);
}

} // namespace vb
