// Date texts, the original's date numbers and the clock.

#include "platform/vb/Parsing.h"
#include "platform/vb/Runtime.h"

#include <QRegularExpression>

#include <cmath>
#include <mutex>

namespace vb {
namespace detail {

bool textToDateTime(const QString &text, QDateTime &value)
{
    // dd/mm/yyyy or yyyy-mm-dd, then an optional time of day.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(?:(\\d{1,2})/(\\d{1,2})/(\\d{4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))"
        "(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    const bool dayFirst = m.capturedLength(1) > 0;
    const int day = m.captured(dayFirst ? 1 : 6).toInt();
    const int month = m.captured(dayFirst ? 2 : 5).toInt();
    const int year = m.captured(dayFirst ? 3 : 4).toInt();
    // The original's dates run from year 100 to 9999.
    const QDate date(year, month, day);
    if (!date.isValid() || year < 100)
        return false;
    QTime time(0, 0);
    if (m.capturedLength(7) > 0) {
        time = QTime(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt());
        if (!time.isValid())
            return false;
    }
    value = QDateTime(date, time, Qt::UTC);
    return true;
}

static const QDate kSerialZero(1899, 12, 30);

QDateTime dateTimeFromSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        throw RuntimeError(6, QStringLiteral("Overflow"));
    // A negative number counts its days back and its time forward, as the original.
    const double days = std::trunc(serial);
    const qint64 msecs = std::llround(std::fabs(serial - days) * 86400000.0);
    return QDateTime(kSerialZero.addDays(qint64(days)), QTime(0, 0), Qt::UTC).addMSecs(msecs);
}

double serialFromDateTime(const QDateTime &value)
{
    const double days = double(kSerialZero.daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? days - fraction : days + fraction;
}

} // namespace detail

bool IsDate(const QString &text)
{
    QDateTime v;
    return detail::textToDateTime(text, v);
}

QDate CDate(const QString &text)
{
    QDateTime v;
    if (!detail::textToDateTime(text, v))
        throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return v.date();
}

namespace {

std::mutex clockMutex;
QDateTime fixedClock;

} // namespace

QDateTime Now()
{
    {
        std::lock_guard<std::mutex> lock(clockMutex);
        if (fixedClock.isValid())
            return fixedClock;
    }
    // Whole seconds, as the original's clock and the stored dates.
    QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

QDate Today()
{
    return Now().date();
}

void setClock(const QDateTime &fixed)
{
    std::lock_guard<std::mutex> lock(clockMutex);
    fixedClock = fixed;
}

} // namespace vb
