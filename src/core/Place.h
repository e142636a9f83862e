#pragma once

#include "core/TableGeometry.h"

namespace vo {

// Where a card rests: on a foundation slot, on a pile, or somewhere else (dragged off).
struct Place {
    enum class Kind { Foundation, Pile, Elsewhere };
    Kind kind = Kind::Elsewhere;
    int index = 0;  // the slot 0..3, or the pile row * 4 + column
    friend bool operator==(Place a, Place b) { return a.kind == b.kind && a.index == b.index; }
    friend bool operator!=(Place a, Place b) { return !(a == b); }
};

// The place whose position lies near `home`.
Place placeAt(Point home);

// The position of the empty place: its foundation slot or its pile.
Point spotOf(Place place);

}  // namespace vo
