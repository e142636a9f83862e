#include "table/TablePlaces.h"

#include "core/CardId.h"

#include <algorithm>

namespace vo {

Place placeInGrid(int row, int column) {
    if (column == 0) return {Place::Kind::Foundation, row};
    return {Place::Kind::Pile, pileIndex(row, column - 1)};
}

int gridIndexOf(Place place) {
    if (place.kind == Place::Kind::Foundation) return place.index * GridColumns;
    return pileRow(place.index) * GridColumns + pileColumn(place.index) + 1;
}

QString placeTitle(Place place) {
    if (place.kind == Place::Kind::Foundation)
        return QStringLiteral("Foundation %1").arg(place.index + 1);
    return QStringLiteral("Row %1, column %2")
        .arg(pileRow(place.index) + 1)
        .arg(pileColumn(place.index) + 1);
}

QString cardName(int cardId) {
    static const char* const Ranks[RanksPerSuit] = {"ace", "two",   "three", "four",   "five",
                                                    "six", "seven", "jack",  "knight", "king"};
    static const char* const Suits[SlotCount] = {"coins", "swords", "cups", "batons"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(Ranks[rankOf(cardId)]), QLatin1String(Suits[suitOf(cardId)]));
}

}  // namespace vo
