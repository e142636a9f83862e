#pragma once

#include "core/CardId.h"

#include <array>

namespace vo {

// The state of the game in play that the table, the deal and the statistics share. The main
// window owns the one instance and hands it to the parts that read or change it.

struct GameState {
    bool NoGameYet = true;                       // no game has been dealt since start-up
    bool GameWon = false;                        // the current game is won
    int PlacedCount = 0;                         // cards on the foundation slots at the last count
    std::array<bool, SlotCount> AceSlotTaken{};  // an ace lies on that slot as its home
    std::array<bool, CardCount> DealtFlags{};    // dealt in the current deal
    double GameStartTime = 0.0;                  // local date-time of the current deal, in days
};

}  // namespace vo
