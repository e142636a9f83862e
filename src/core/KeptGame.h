#pragma once

#include "core/GameModel.h"

#include <cstdint>
#include <vector>

namespace vo {

// PROVISIONAL: replaced by the history's own step once it is in.
struct Step {
    enum class Kind { Move, Turn };
    Kind kind = Kind::Move;
    int cardId = 0;
    Place to;
    friend bool operator==(const Step& a, const Step& b) {
        return a.kind == b.kind && a.cardId == b.cardId && a.to == b.to;
    }
};

// A game in play kept at a close for the next start: enough to lay it out again as it was.
struct KeptGame {
    std::uint32_t deal = 0;      // the deal's number
    std::vector<Step> steps;     // the history: the steps played, then those undone
    int stepsDone = 0;           // how many of `steps` are played
    std::int64_t elapsedMs = 0;  // the game clock's time
    int heldCard = -1;           // the card the keyboard held (put back), or -1
    friend bool operator==(const KeptGame& a, const KeptGame& b) {
        return a.deal == b.deal && a.steps == b.steps && a.stepsDone == b.stepsDone &&
               a.elapsedMs == b.elapsedMs && a.heldCard == b.heldCard;
    }
};

}  // namespace vo
