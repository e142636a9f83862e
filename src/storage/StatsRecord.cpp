/*
 * Converts the counters to and from the file's bytes; both directions walk the record through one
 * visitor, so their order cannot differ.
 */
#include "storage/StatsRecord.h"

namespace vo {

namespace {

// The 43 counters in file order.
template <typename Record, typename Visit>
void forEachCounter(Record& record, Visit visit) {
    // The visiting order is the file layout: 2 + 41 counters of 4 bytes fill the 172 exactly, and
    // one more would run past the array.
    visit(record.GamesWon);
    visit(record.GamesLost);
    for (auto& tally : record.PlacedTally) visit(tally);
}

}  // namespace

StatsBytes encodeStats(const StatsCounters& record) {
    StatsBytes bytes{};
    auto out = bytes.begin();
    forEachCounter(record, [&out](std::int32_t counter) {
        const auto value = static_cast<std::uint32_t>(counter);
        // Lowest byte first: 258 is stored as 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) *out++ = std::uint8_t(value >> shift);
    });
    return bytes;
}

StatsCounters decodeStats(const StatsBytes& bytes) {
    StatsCounters record;
    auto in = bytes.begin();
    forEachCounter(record, [&in](std::int32_t& counter) {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(*in++) << shift;
        // Two's complement: the conversion keeps the bit pattern.
        counter = static_cast<std::int32_t>(value);
    });
    return record;
}

void addOne(std::int32_t& counter) {
    // Unsigned addition wraps by definition, where signed overflow would be undefined.
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace vo
