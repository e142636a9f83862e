#pragma once

#include "core/GameModel.h"

#include <QObject>

#include <optional>

namespace vo {

class Announcer;
class CardTable;
class FocusFrame;

// The table played with the keys: the arrows move a focus over the grid of places, Space or
// Enter picks up the focused top card, turns it when it lies face down, or drops the held
// card there as the mouse would; Backspace or Esc puts a held card back. The mouse hides the
// focus. What the keys pick up and put back is announced.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    // Plays on `table`, which shows `model` on `panel`; no key is taken while `cover` (the
    // victory view) is shown; says through `announcer` what the keys pick up and put back.
    KeyboardPlay(QWidget& panel, CardTable& table, GameModel& model, const QWidget& cover,
                 Announcer& announcer);

    // A key pressed on the window; any but the arrows, Space, Enter and Backspace is left
    // alone, and Esc too unless a card is held.
    void keyPressed(int key);

    // Shows the focus on `place`, a foundation slot or a pile.
    void focusOn(Place place);

    // The focused place; none while the focus is hidden.
    std::optional<Place> focusedPlace() const;
    // The card held with the keys, or -1.
    int heldCard() const { return held_; }
    // The table takes keys: a game is dealt, no deal, slide or drag runs and no view covers it.
    bool takesKeys() const;
    // Esc puts the card held with the keys back now, rather than closing the window.
    bool takesEscape() const { return held_ >= 0 && takesKeys(); }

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
    void sayPutBack(int cardId);
    void frameFocus();
    void forgetTable();

    CardTable& table_;
    GameModel& model_;
    const QWidget& cover_;
    Announcer& announcer_;
    FocusFrame* frame_;

    bool shown_ = false;
    int row_ = 0;
    int column_ = 1;  // the top-left pile
    int held_ = -1;
};

}  // namespace vo
