#pragma once

#include "core/GameModel.h"

#include <QObject>

#include <optional>

namespace vo {

class CardTable;
class FocusFrame;

// The table played with the keys: the arrows move a focus over the grid of places, Space or
// Enter picks up the focused top card, turns it when it lies face down, or drops the held
// card there as the mouse would; Backspace puts a held card back. The mouse hides the focus.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    // Plays on `table`, which shows `model` on `panel`; no key is taken while `cover` (the
    // victory view) is shown.
    KeyboardPlay(QWidget& panel, CardTable& table, GameModel& model, const QWidget& cover);

    // A key pressed on the window; any but the arrows, Space, Enter and Backspace is left alone.
    void keyPressed(int key);

    // Shows the focus on `place`, a foundation slot or a pile.
    void focusOn(Place place);

    // The focused place; none while the focus is hidden.
    std::optional<Place> focusedPlace() const;
    // The card held with the keys, or -1.
    int heldCard() const { return held_; }
    // The table takes keys: a game is dealt, no deal, slide or drag runs and no view covers it.
    bool takesKeys() const;

signals:
    // The focus showed, moved or was hidden, or a card was picked up or let go.
    void focusChanged();

private:
    void showFocus();
    void hideFocus();
    void moveFocus(int rowStep, int columnStep);
    void pickUpOrTurn();
    void drop();
    void putBack();
    void frameFocus();
    void forgetTable();

    CardTable& table_;
    GameModel& model_;
    const QWidget& cover_;
    FocusFrame* frame_;

    bool shown_ = false;
    int row_ = 0;
    int column_ = 1;  // the top-left pile
    int held_ = -1;
};

}  // namespace vo
