#pragma once

#include "core/Position.h"

#include <QString>

namespace vo {

// How the command line's reports name moves; a card is named with cardNameInDigits
// (core/CardNames.h). Piles are counted from 1 in words and from 0 in JSON.

// "7 of coins to its foundation", "7 of coins onto the jack of coins (pile 4)".
QString moveWords(const Move& move);
// {"card": 6, "to": "foundation"} or {"card": 6, "to": 3}.
QString moveJson(const Move& move);

}  // namespace vo
