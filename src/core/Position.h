#pragma once

#include "core/CardId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vo {

// A position of the game as plain values, for the solver and the hint. Piles are numbered
// 0 to 15, row by row from the top, left to right. Which foundation slot holds a suit does
// not matter to any move, so foundations are kept by suit.

constexpr int PileCount = 16;

// A pile: card ids from bottom to top, the first `faceDown` of them lying face down. Nothing
// is ever laid on a face-down card, so the face-down cards are always the bottom ones.
struct Pile {
    std::vector<int> cards;
    int faceDown = 0;
};

// For each suit, how many of its cards lie on a foundation: the ace up to rank count - 1.
using Foundations = std::array<int, SlotCount>;

// A position with every card known.
struct Position {
    std::array<Pile, PileCount> piles;
    Foundations foundations{};
};

// What the player sees of a pile: how many cards lie face down, and the face-up cards from
// bottom to top.
struct SeenPile {
    int faceDown = 0;
    std::vector<int> faceUp;
};

// What the player sees of a position: the face-down cards have no identity.
struct SeenPosition {
    std::array<SeenPile, PileCount> piles;
    Foundations foundations{};
};

// Tables seen in a fixed order, so that those alike can be gathered.
bool operator<(const SeenPile& a, const SeenPile& b);
bool operator<(const SeenPosition& a, const SeenPosition& b);

// A move of one card; turning a card is not a move.
constexpr int ToFoundation = -1;
struct Move {
    int card = 0;
    int to = ToFoundation;  // ToFoundation, or the index of the pile it goes on
};

constexpr bool operator==(const Move& a, const Move& b) { return a.card == b.card && a.to == b.to; }

// The table of deal `number` just after it is laid out.
Position DealPosition(std::uint32_t number);

// The part of `position` a player sees.
SeenPosition Seen(const Position& position);

// Plays `move`, a legal move of an uncovered card, on `position`.
void Play(Position& position, const Move& move);

// Whether every card lies on its foundation.
bool IsWon(const Position& position);

// Whether `card` lies on its foundation in `foundations`.
constexpr bool onFoundation(const Foundations& foundations, int card) {
    return rankOf(card) < foundations[static_cast<std::size_t>(suitOf(card))];
}

}  // namespace vo
