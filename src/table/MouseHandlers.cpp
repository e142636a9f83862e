// The player's hands on the cards: press to pick up, move to drag, release to drop, click
// to turn.

#include "app/TForm1.h"
#include "platform/BevelPanel.h"
#include "table/CardId.h"
#include "table/MoveRules.h"
#include "table/TImageZund.h"
#include "util/GameState.h"

bool TForm1::TakesMouseInput(const TImageZund* card) const {
    // While a deal lays out its cards the table waits; a card taken off the table by a new
    // deal or the close may still hear the end of a press that began before.
    return !DealRunning && card->parentWidget() == PanelGioco;
}

void TForm1::ImageMouseDown(TImageZund* card, Qt::MouseButton, QPoint cursor) {
    if (!TakesMouseInput(card) || card->FaceDown || IsCovered(card)) return;
    Dragging = true;
    card->raise();
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void TForm1::ImageMouseMove(TImageZund* card, QPoint cursor) {
    if (!Dragging || !TakesMouseInput(card)) return;
    card->move(card->x() + cursor.x() - DragLastX, card->y() + cursor.y() - DragLastY);
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void TForm1::ImageClick(TImageZund* card) {
    if (!TakesMouseInput(card) || !card->FaceDown || IsCovered(card)) return;
    card->setPicture(ImageList.image(card->CardId));
    card->FaceDown = false;
}

void TForm1::ReleaseAceSlot(TImageZund* card) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (IsNear({card->HomeX, card->HomeY}, AceSlots[slot])) AceSlotTaken[slot] = false;
    }
}

void TForm1::MoveHome(TImageZund* card, Point home) {
    card->HomeX = home.x;
    card->HomeY = home.y;
    AssignLayer(card);
}

void TForm1::ImageMouseUp(TImageZund* card, Qt::MouseButton, QPoint) {
    if (!TakesMouseInput(card)) return;
    Dragging = false;
    const Point drop{card->x(), card->y()};
    const unsigned int table = TableGeneration;
    const std::optional<int> slot = slotNear(drop);

    if (!card->FaceDown) {
        if (isAce(card->CardId) && slot) {
            const Point slotPosition = AceSlots[*slot];
            const bool heldByAnotherAce =
                AceSlotTaken[*slot] && !IsNear({card->HomeX, card->HomeY}, slotPosition);
            if (!heldByAnotherAce) {
                ReleaseAceSlot(card);
                MoveHome(card, slotPosition);
                AceSlotTaken[*slot] = true;
            }
            SlideToHome(card);
            if (TableGeneration != table) return;
        }
        // An ace that went to a slot is asked from where it glided to; nothing lies below an
        // ace, so that finds no move.
        if (const TImageZund* target = FindTargetCard(card)) {
            const Point targetHome{target->HomeX, target->HomeY};
            if (slot) {
                if (fitsOnFoundation(card->CardId, target->CardId)) MoveHome(card, targetHome);
            } else if (fitsOnPile(card->CardId, target->CardId)) {
                if (isAce(card->CardId)) ReleaseAceSlot(card);
                MoveHome(card, targetHome);
            }
        }
    }
    SlideToHome(card);
    if (TableGeneration != table) return;
    UpdateProgress();
}
