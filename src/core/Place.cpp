/*
 * Converts between a resting position and the numbered slot or pile there; foundation slots are
 * tried first, and a point near neither gives the default Elsewhere.
 */
#include "core/Place.h"

#include "core/MoveRules.h"

#include <optional>

namespace vo {

namespace {

constexpr int PileColumns = 4;

}  // namespace

Place placeAt(Point home) {
    if (const std::optional<int> slot = slotNear(home)) return {Place::Kind::Foundation, *slot};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < PileColumns; ++column) {
            if (IsNear(home, PileSlots[row][column]))
                return {Place::Kind::Pile, row * PileColumns + column};
        }
    }
    return {};
}

Point spotOf(Place place) {
    if (place.kind == Place::Kind::Foundation) return AceSlots[size_t(place.index)];
    // Index 6 gives row 1, column 2, which placeAt numbers 1 * 4 + 2.
    return PileSlots[size_t(place.index / PileColumns)][size_t(place.index % PileColumns)];
}

}  // namespace vo
