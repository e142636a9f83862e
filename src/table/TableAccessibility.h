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
// description, a card held with the keys in the name of the focused place. Names follow every
// change of the table; the keyboard focus is the accessible focus, and the place of a card held
// with the keys is selected.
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

    // What the table as a whole says beside its name: what to do while no game is dealt.
    QString tableDescription() const;

    // Has the focused place, or the table when no place is focused, read again: after a deal
    // or a dialog, even where the focus did not move.
    void rereadFocus();

private:
    void refresh();
    void followFocus();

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
