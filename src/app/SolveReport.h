#pragma once

#include <QString>

#include <cstdint>

namespace vo {

// What --solve prints for deal `number`: its table and the solver's verdict with a winning
// line, in plain words, or as one JSON object ({"deal", "piles", "winnable", "moves"}) when
// `asJson` is set. Ends in a newline.
QString solveReport(std::uint32_t number, bool asJson);

}  // namespace vo
