#pragma once

namespace vo {

// A card id is suit * 10 + rank. Suits: 0 coins, 1 swords, 2 cups, 3 batons. Ranks: 0 ace,
// 1..6 the cards two to seven, 7 jack, 8 knight, 9 king.

constexpr int CardCount = 40;
constexpr int SlotCount = 4;  // foundation slots, one per suit
constexpr int CardBackImage = 40;  // image index of the back shared by face-down cards

constexpr int suitOf(int cardId) { return cardId / 10; }
constexpr int rankOf(int cardId) { return cardId % 10; }
constexpr bool isAce(int cardId) { return rankOf(cardId) == 0; }
constexpr bool sameSuit(int a, int b) { return suitOf(a) == suitOf(b); }

constexpr int RanksPerSuit = 10;
constexpr int KingRank = 9;
constexpr int cardIdOf(int suit, int rank) { return suit * RanksPerSuit + rank; }

}  // namespace vo
