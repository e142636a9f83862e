/*
 * Steps the model through its history and has the table glide the card home, with one signal
 * before the glide and another after it.
 */
#include "table/UndoRedo.h"

#include "core/GameModel.h"
#include "table/CardTable.h"
#include "table/KeyboardPlay.h"

namespace vo {

UndoRedo::UndoRedo(CardTable& table, GameModel& model, const KeyboardPlay& keyboard)
    : QObject(&table), table_(table), model_(model), keyboard_(keyboard) {}

bool UndoRedo::tableFree() const { return keyboard_.takesKeys() && keyboard_.heldCard() < 0; }

bool UndoRedo::canUndo() const { return tableFree() && model_.canUndo(); }

bool UndoRedo::canRedo() const { return tableFree() && model_.canRedo(); }

void UndoRedo::undo() {
    if (canUndo()) show(model_.undo(), true);
}

void UndoRedo::redo() {
    if (canRedo()) show(model_.redo(), false);
}

void UndoRedo::show(int cardId, bool undone) {
    if (cardId < 0) return;
    emit stepTaken(cardId, undone);
    // A glide that returns false sends no stepShown, so a stepTaken is not sure to be followed by
    // one.
    if (table_.glideHome(cardId)) emit stepShown(cardId, undone);
}

}  // namespace vo
