#pragma once

#include "core/TableGeometry.h"

#include <QString>

namespace vo {

struct ProgressCount {
    int placed = 0;    // cards lying on a foundation slot, whatever their face
    int faceDown = 0;  // face-down cards elsewhere
};

// Counts from where the cards lie now, not from their homes.
ProgressCount countProgress(const TableCards& cards);

// The status bar's three texts: " Placed: n", " Remains: n" and the clock's.
QString placedText(int placed);
QString remainsText(int faceDown);

// `elapsedDays` in whole milliseconds, halves rounded to even.
long long elapsedMilliseconds(double elapsedDays);

// The time panel's text for `elapsedDays` since the deal: " Time: h.mm.ss", whole days
// dropped, a negative time shown by its size.
QString clockText(double elapsedDays);

}  // namespace vo
