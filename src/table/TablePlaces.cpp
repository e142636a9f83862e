#include "table/TablePlaces.h"

#include "core/CardId.h"

#include <algorithm>

namespace vo {

namespace {

constexpr int PileColumns = GridColumns - 1;

}  // namespace

Place placeInGrid(int row, int column) {
    if (column == 0) return {Place::Kind::Foundation, row};
    return {Place::Kind::Pile, row * PileColumns + column - 1};
}

int gridIndexOf(Place place) {
    if (place.kind == Place::Kind::Foundation) return place.index * GridColumns;
    return place.index / PileColumns * GridColumns + place.index % PileColumns + 1;
}

QString cardName(int cardId) {
    static const char* const Ranks[RanksPerSuit] = {"ace", "two",   "three", "four",   "five",
                                                    "six", "seven", "jack",  "knight", "king"};
    static const char* const Suits[SlotCount] = {"coins", "swords", "cups", "batons"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(Ranks[rankOf(cardId)]), QLatin1String(Suits[suitOf(cardId)]));
}

}  // namespace vo
