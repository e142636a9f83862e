/*
 * Produces the numbers and translated texts for the status bar. countProgress sorts each card into
 * placed, face down or neither. The clock goes from days to rounded milliseconds and then to
 * hours, minutes and seconds.
 */
#include "core/Progress.h"

#include "core/Rounding.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace vo {

namespace {

constexpr long long MillisecondsPerDay = 86400000;

bool onFoundation(Point position) {
    return std::any_of(AceSlots.begin(), AceSlots.end(),
                       [&](Point slot) { return IsNear(position, slot); });
}

}  // namespace

ProgressCount countProgress(const TableCards& cards) {
    ProgressCount count;
    for (const TableCard& card : cards) {
        // Tested first, so a face-down card on a slot counts as placed and not as remaining too.
        if (onFoundation(card.position)) {
            ++count.placed;
        } else if (card.faceDown) {
            ++count.faceDown;
        }
    }
    return count;
}

QString placedText(int placed) {
    return QCoreApplication::translate("Progress", " Placed: %1", "cards on the foundations")
        .arg(placed);
}

QString remainsText(int faceDown) {
    return QCoreApplication::translate("Progress", " Remains: %1", "face-down cards left")
        .arg(faceDown);
}

long long elapsedMilliseconds(double elapsedDays) {
    return roundHalfEven(static_cast<long double>(elapsedDays) * MillisecondsPerDay);
}

QString clockText(double elapsedDays) {
    const long long milliseconds = elapsedMilliseconds(elapsedDays);
    // The remainder first: its size is below a day, so taking it never overflows.
    const long long timeOfDay = std::llabs(milliseconds % MillisecondsPerDay);
    // 3725999 ms gives 1.02.05: 1 hour, 62 % 60 = 2 minutes and 5999 / 1000 = 5 seconds, the
    // fraction cut off.
    return QCoreApplication::translate("Progress", " Time: %1.%2.%3", "hours, minutes, seconds")
        .arg(timeOfDay / 3600000)
        .arg(timeOfDay / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(timeOfDay % 60000 / 1000, 2, 10, QLatin1Char('0'));
}

}  // namespace vo
