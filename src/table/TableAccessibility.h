#pragma once

#include "table/TablePlaces.h"

#include <QObject>
#include <QString>

#include <array>

class QAccessibleInterface;
class QWidget;

namespace vo {

class GameModel;
class KeyboardPlay;

// The table as a screen reader sees it: the panel is a list of the twenty places of the
// grid, each named by its top card as the eye sees it ("Row 2, column 3: four of swords",
// "Foundation 1: empty", a face-down card never named), the cards beneath in its
// description. Names follow every change of the table; the keyboard focus is the
// accessible focus, and the place of a card held with the keys is selected.
class TableAccessibility : public QObject {
    Q_OBJECT

public:
    // Speaks for `panel`, which shows `model`, played with `keyboard`.
    TableAccessibility(QWidget& panel, const GameModel& model, const KeyboardPlay& keyboard);
    ~TableAccessibility() override;

    // The name and the description of grid place `index` (0..19), as they stand now.
    QString placeName(int index) const { return names_.at(size_t(index)); }
    QString placeDescription(int index) const { return descriptions_.at(size_t(index)); }
    // Grid place `index` has the keyboard focus; holds the card held with the keys.
    bool placeFocused(int index) const;
    bool placeSelected(int index) const;

    QWidget& panel() const { return panel_; }
    // The accessible object of grid place `index`.
    QAccessibleInterface* place(int index) const;

    // Card `cardId` was refused where it was let go: announced where Qt can announce (6.8
    // and later); elsewhere the names that stay as they were tell it.
    void announceRefusal(int cardId);

private:
    void refresh();
    void followFocus();
    // Says `text` at once where Qt can announce; elsewhere the names' changes tell it.
    void announce(const QString& text);

    QWidget& panel_;
    const GameModel& model_;
    const KeyboardPlay& keyboard_;
    std::array<QString, PlaceCount> names_;
    std::array<QString, PlaceCount> descriptions_;
    std::array<unsigned int, PlaceCount> placeIds_{};
    int focused_ = -1;
    int selected_ = -1;
};

}  // namespace vo
