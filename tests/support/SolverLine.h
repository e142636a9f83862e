#pragma once

#include "core/GameHistory.h"

#include <cstdint>
#include <vector>

namespace vo {

// The steps of the solver's winning line of deal `number` from its dealt table: each move,
// then the turn of each face-down card it uncovered. Empty when a step is not legal.
std::vector<GameStep> winningSteps(std::uint32_t number);

}  // namespace vo
