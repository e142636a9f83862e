#pragma once

#include <QString>

#include <cstdint>

namespace vo {

// What --hint-play prints for deal `number` played from its dealt table by the hint alone:
// each step (a move or a turn) and whether the game was won, in plain words, or as one JSON
// object ({"deal", "won", "steps"}) when `asJson` is set. Ends in a newline.
QString hintPlayReport(std::uint32_t number, bool asJson);

}  // namespace vo
