#pragma once

#include <QObject>

namespace vo {

class CardTable;
class GameModel;
class KeyboardPlay;

// Undo and redo on the table: the model takes a step back or plays it again, and the card
// glides to its place as a move does.
class UndoRedo : public QObject {
    Q_OBJECT

public:
    // Steps through `model`'s history on `table`, played also with `keyboard`.
    UndoRedo(CardTable& table, GameModel& model, const KeyboardPlay& keyboard);

    // A step can be taken back, or played again, now: the model has one, and the table takes
    // input with no card held.
    bool canUndo() const;
    bool canRedo() const;

    // Takes the last step back, or plays the first step undone again; nothing when it cannot.
    void undo();
    void redo();

signals:
    // The model took a step back (`undone`) or played it again: card `cardId` is about to glide
    // to its place.
    void stepTaken(int cardId, bool undone);
    // Step through the history done and shown: card `cardId` lies in its place, the progress
    // recounted. `undone` tells an undo from a redo.
    void stepShown(int cardId, bool undone);

private:
    bool tableFree() const;
    void show(int cardId, bool undone);

    CardTable& table_;
    GameModel& model_;
    const KeyboardPlay& keyboard_;
};

}  // namespace vo
