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

Point spotOf(Place place) {
    if (place.kind == Place::Kind::Foundation) return AceSlots[size_t(place.index)];
    return PileSlots[size_t(place.index / PileColumns)][size_t(place.index % PileColumns)];
}

Point cardSpotOf(const GameModel& model, Place place) {
    const std::vector<TableCard> resting = model.cardsOn(place);
    return resting.empty() ? spotOf(place) : resting.back().home;
}

QString placeTitle(Place place) {
    if (place.kind == Place::Kind::Foundation)
        return QCoreApplication::translate("TablePlaces", "Foundation %1").arg(place.index + 1);
    return QCoreApplication::translate("TablePlaces", "Row %1, column %2")
        .arg(place.index / PileColumns + 1)
        .arg(place.index % PileColumns + 1);
}

}  // namespace vo
