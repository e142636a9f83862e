/*
 * Converts between grid positions, places and titles, with column 0 standing for the foundations
 * and the piles shifted one column to the right.
 */
#include "table/TablePlaces.h"

#include "core/CardId.h"

#include <QCoreApplication>

#include <algorithm>

namespace vo {

Place placeInGrid(int row, int column) {
    if (column == 0) return {Place::Kind::Foundation, row};
    return {Place::Kind::Pile, pileIndex(row, column - 1)};
}

int gridIndexOf(Place place) {
    if (place.kind == Place::Kind::Foundation) return place.index * GridColumns;
    // The 1 makes room for the foundation column: a pile at row 2, column 3, counted from 0, gives
    // 2 * 5 + 3 + 1 = 14.
    return pileRow(place.index) * GridColumns + pileColumn(place.index) + 1;
}

QString placeTitle(Place place) {
    if (place.kind == Place::Kind::Foundation)
        return QCoreApplication::translate("TablePlaces", "Foundation %1").arg(place.index + 1);
    return QCoreApplication::translate("TablePlaces", "Row %1, column %2")
        .arg(pileRow(place.index) + 1)
        .arg(pileColumn(place.index) + 1);
}

}  // namespace vo
