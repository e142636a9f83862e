/*
 * Gives local time as days since 30 December 1899 plus the fraction of the day, read through a
 * source that can be replaced.
 */
#include "core/Clock.h"

#include <QDateTime>

#include <cmath>

namespace vo {

namespace Clock {
namespace {

double dayCount(const QDate& date, const QTime& time) {
    static const QDate epoch(1899, 12, 30);
    return static_cast<double>(epoch.daysTo(date)) +
           time.msecsSinceStartOfDay() / MillisecondsPerDay;
}

double realNow() {
    // Date and time come from one reading, so midnight cannot fall between them.
    const QDateTime local = QDateTime::currentDateTime();
    return dayCount(local.date(), local.time());
}

Source& currentSource() {
    static Source source = realNow;
    return source;
}

}  // namespace

double now() { return currentSource()(); }

unsigned int millisecondsOfDay() {
    const double day = now();
    const double fraction = day - std::floor(day);
    // Rounding just before midnight can reach 86400000; the remainder turns that into 0.
    return static_cast<unsigned int>(std::llround(fraction * MillisecondsPerDay)) % 86400000u;
}

Source setSource(Source source) {
    Source previous = currentSource();
    // An empty source brings the real clock back.
    currentSource() = source ? std::move(source) : Source(realNow);
    return previous;
}

double fromDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    return dayCount(QDate(year, month, day), QTime(hour, minute, second, ms));
}

}  // namespace Clock

}  // namespace vo
