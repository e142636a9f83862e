#include "table/KeyboardPlay.h"

#include "look/TableLook.h"
#include "platform/Announcer.h"
#include "table/CardTable.h"
#include "table/FocusFrame.h"
#include "table/TablePlaces.h"

#include <algorithm>
#include <utility>

namespace vo {

namespace {

constexpr int FirstRow = 0;
constexpr int FirstColumn = 1;  // the top-left pile

Point lifted(Point at) { return {at.x - LiftOffset, at.y - LiftOffset}; }

}  // namespace

KeyboardPlay::KeyboardPlay(QWidget& panel, CardTable& table, GameModel& model, const QWidget& cover,
                           Announcer& announcer)
    : QObject(&panel),
      table_(table),
      model_(model),
      cover_(cover),
      announcer_(announcer),
      frame_(new FocusFrame(&panel)) {
    connect(&table_, &CardTable::mouseUsed, this, &KeyboardPlay::hideFocus);
    connect(&model_, &GameModel::tableCleared, this, &KeyboardPlay::forgetTable);
    // The frame stays on the focused place's top card as the cards change.
    for (auto changed : {&GameModel::cardDealt, &GameModel::cardMoved, &GameModel::cardTurned})
        connect(&model_, changed, this, &KeyboardPlay::frameFocus);
}

std::optional<Place> KeyboardPlay::focusedPlace() const {
    if (!shown_) return std::nullopt;
    return placeInGrid(row_, column_);
}

void KeyboardPlay::focusOn(Place place) {
    const int index = gridIndexOf(place);
    row_ = index / GridColumns;
    column_ = index % GridColumns;
    showFocus();
}

bool KeyboardPlay::takesKeys() const {
    return !model_.NoGameYet() && !model_.DealRunning() && !table_.isSliding() &&
           !table_.isDragging() && !cover_.isVisible();
}

void KeyboardPlay::keyPressed(int key) {
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool action = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool putsBack = key == Qt::Key_Backspace || (key == Qt::Key_Escape && takesEscape());
    if (!(arrow || action || putsBack) || !takesKeys()) return;
    if (putsBack) {
        putBack();
    } else if (!shown_) {
        showFocus();
    } else if (arrow) {
        moveFocus(key == Qt::Key_Down ? 1
                  : key == Qt::Key_Up ? -1
                                      : 0,
                  key == Qt::Key_Right  ? 1
                  : key == Qt::Key_Left ? -1
                                        : 0);
    } else if (held_ >= 0) {
        drop();
    } else {
        pickUpOrTurn();
    }
}

void KeyboardPlay::showFocus() {
    shown_ = true;
    frameFocus();
    frame_->raise();
    emit focusChanged();
}

void KeyboardPlay::hideFocus() {
    // The mouse takes over: a card held with the keys lies down at its home again.
    if (held_ >= 0) {
        const int card = std::exchange(held_, -1);
        model_.moveCard(card, model_.card(card).home);
    }
    shown_ = false;
    frame_->hide();
    emit focusChanged();
}

void KeyboardPlay::moveFocus(int rowStep, int columnStep) {
    row_ = std::clamp(row_ + rowStep, 0, GridRows - 1);
    column_ = std::clamp(column_ + columnStep, 0, GridColumns - 1);
    // The held card goes along, lifted over the place it would be dropped on.
    if (held_ >= 0) model_.moveCard(held_, lifted(cardSpotOf(model_, *focusedPlace())));
    frameFocus();
    emit focusChanged();
}

void KeyboardPlay::pickUpOrTurn() {
    const std::vector<TableCard> resting = model_.cardsOn(*focusedPlace());
    if (resting.empty()) {
        announcer_.announce(tr("Nothing to pick up here"));
        return;
    }
    const int top = resting.back().cardId;
    if (model_.canPickUp(top)) {
        held_ = top;
        announcer_.announce(tr("Holding the %1").arg(cardName(top)));
        table_.liftAboveTheOthers(top);
        model_.moveCard(top, lifted(model_.card(top).home));
        frame_->raise();
        emit focusChanged();
    } else {
        table_.turnAndRecount(top);
    }
}

void KeyboardPlay::drop() {
    // As a mouse release with the card's top-left on the card spot of the focused place.
    const int card = std::exchange(held_, -1);
    if (model_.placeOf(card) == *focusedPlace()) sayPutBack(card);
    model_.moveCard(card, cardSpotOf(model_, *focusedPlace()));
    emit focusChanged();
    table_.releaseWhereItLies(card);
}

void KeyboardPlay::putBack() {
    if (held_ < 0) return;
    const int card = std::exchange(held_, -1);
    sayPutBack(card);
    emit focusChanged();
    table_.SlideToHome(card);
}

void KeyboardPlay::sayPutBack(int cardId) {
    announcer_.announce(tr("Put back: the %1").arg(cardName(cardId)));
}

void KeyboardPlay::frameFocus() {
    if (!shown_) return;
    const Point spot = cardSpotOf(model_, *focusedPlace());
    QRect place(QPoint(spot.x, spot.y), CardSize);
    // A held card lies lifted over the place: the frame takes it in too, so that its rings
    // do not cross the card's corner.
    if (held_ >= 0) place = place.united(place.translated(-LiftOffset, -LiftOffset));
    frame_->surround(place);
}

void KeyboardPlay::forgetTable() {
    // A new deal starts the focus afresh: hidden until the first key, then on the top-left pile.
    held_ = -1;
    shown_ = false;
    row_ = FirstRow;
    column_ = FirstColumn;
    frame_->hide();
    emit focusChanged();
}

}  // namespace vo
