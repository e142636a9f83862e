#pragma once

#include <array>
#include <cstdint>

namespace vo {

// The lifetime statistics: games won, games abandoned, and for every number of cards from 0
// to 40 how many games ended with that many cards on the foundations (a win counts in 40).
struct StatsCounters {
    std::int32_t GamesWon = 0;
    std::int32_t GamesLost = 0;
    std::array<std::int32_t, 41> PlacedTally{};

    bool operator==(const StatsCounters& other) const {
        return GamesWon == other.GamesWon && GamesLost == other.GamesLost &&
               PlacedTally == other.PlacedTally;
    }
    bool operator!=(const StatsCounters& other) const { return !(*this == other); }
};

// The file holds the 43 counters in record order, 4 bytes each, little-endian two's
// complement, with nothing before or after them.
constexpr int StatsFileSize = 172;
using StatsBytes = std::array<std::uint8_t, StatsFileSize>;

// The counters as the file stores them, whatever the host's byte order.
StatsBytes encodeStats(const StatsCounters& record);

// The counters stored in `bytes`.
StatsCounters decodeStats(const StatsBytes& bytes);

// Adds one to a counter; 2147483647 wraps to -2147483648, so a file that reached the top
// keeps counting instead of failing.
void addOne(std::int32_t& counter);

}  // namespace vo
