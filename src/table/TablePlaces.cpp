#include "table/TablePlaces.h"

#include "core/CardId.h"

#include <QCoreApplication>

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

QString placeTitle(Place place) {
    if (place.kind == Place::Kind::Foundation)
        return QCoreApplication::translate("TablePlaces", "Foundation %1").arg(place.index + 1);
    return QCoreApplication::translate("TablePlaces", "Row %1, column %2")
        .arg(place.index / PileColumns + 1)
        .arg(place.index % PileColumns + 1);
}

}  // namespace vo
