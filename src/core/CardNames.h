#pragma once

#include <QString>

namespace vo {

// A card's name as a player says it, in the player's language: "ace of coins", "four of
// swords", "king of batons".
QString cardName(int cardId);

// The same with the ranks 2 to 7 in digits, as a list of moves writes them: "4 of swords".
QString cardNameInDigits(int cardId);

}  // namespace vo
