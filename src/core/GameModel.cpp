#include "core/GameModel.h"

#include "core/CardId.h"
#include "core/DealLayout.h"

#include <algorithm>

namespace vo {

GameModel::GameModel(QObject* parent) : QObject(parent) {
    for (int id = 0; id < CardCount; ++id) cards_[size_t(id)].cardId = id;
}

TableCards GameModel::TableSnapshot() const {
    TableCards cards;
    cards.reserve(CardCount);
    // A deal in progress has laid only some of the cards; the others are passed over.
    for (int id = 0; id < CardCount; ++id) {
        if (isOnTable(id)) cards.push_back(card(id));
    }
    return cards;
}

std::vector<TableCard> GameModel::cardsOn(Place place) const {
    std::vector<TableCard> resting;
    for (const TableCard& card : TableSnapshot()) {
        if (placeAt(card.home) == place) resting.push_back(card);
    }
    // The snapshot is in card-id order: among equal layers the lowest id stays below.
    std::stable_sort(resting.begin(), resting.end(),
                     [](const TableCard& a, const TableCard& b) { return a.layer < b.layer; });
    return resting;
}

GameStep GameModel::stepOf(const Move& move) const {
    if (move.to != ToFoundation) return moveStep(move.card, {Place::Kind::Pile, move.to});
    const std::optional<int> slot = foundationSlotFor(move.card);
    return moveStep(move.card, slot ? Place{Place::Kind::Foundation, *slot} : Place{});
}

bool GameModel::IsCovered(int cardId) const {
    return isCoveredAt(TableSnapshot(), card(cardId).home, card(cardId).layer);
}

bool GameModel::canPickUp(int cardId) const {
    return isOnTable(cardId) && !card(cardId).faceDown && !IsCovered(cardId);
}

bool GameModel::canTurn(int cardId) const {
    return isOnTable(cardId) && card(cardId).faceDown && !IsCovered(cardId);
}

ProgressCount GameModel::progress() const { return countProgress(TableSnapshot()); }

std::optional<int> GameModel::foundationSlotFor(int cardId) const {
    if (placeOf(cardId).kind == Place::Kind::Foundation) return std::nullopt;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (isAce(cardId)) {
            if (!AceSlotTaken_[size_t(slot)]) return slot;
            continue;
        }
        const std::vector<TableCard> resting = cardsOn({Place::Kind::Foundation, slot});
        if (!resting.empty() && fitsOnFoundation(cardId, resting.back().cardId)) return slot;
    }
    return std::nullopt;
}

void GameModel::clearTable() {
    onTable_.fill(false);
    emit tableCleared();
}

void GameModel::abandonGameInPlay() {
    if (gameInPlay()) emit gameAbandoned(PlacedCount_);
}

void GameModel::clearHistory() {
    history_.clear();
    emit historyChanged();
}

void GameModel::startDeal(Counting counting) {
    // The table goes first, so that a loop still moving an old card stops before the counts.
    clearTable();
    abandonGameInPlay();
    counted_ = counting == Counting::Counted;
    clearHistory();
    // Until the deal is whole no game is in play: a close or a deal meanwhile counts nothing.
    NoGameYet_ = true;
    PlacedCount_ = 0;
    DealtFlags_.fill(false);
    AceSlotTaken_.fill(false);
    dealtCount_ = 0;
    DealRunning_ = true;
}

int GameModel::dealNextCard(Random& random) {
    if (dealtCount_ >= CardCount) return -1;
    const DealPlacement& place = DealPlacements()[size_t(dealtCount_++)];
    const int id = DrawRandomCard(DealtFlags_, random);
    cards_[size_t(id)] = {id, place.position, place.position, place.faceDown, place.layer};
    onTable_[size_t(id)] = true;
    emit cardDealt(id);
    return id;
}

void GameModel::finishDeal(double startTime) {
    DealRunning_ = false;
    GameStartTime_ = startTime;
    NoGameYet_ = false;
    GameWon_ = false;
    emit gameBegun();
}

void GameModel::closeGame() {
    clearTable();
    DealRunning_ = false;
    abandonGameInPlay();
    // The game in play has been counted: a close refused and asked again counts nothing more.
    NoGameYet_ = true;
}

void GameModel::closeKeptGame() {
    // No game is in play for the close to count.
    NoGameYet_ = true;
    closeGame();
}

void GameModel::moveCard(int cardId, Point position) {
    if (!isOnTable(cardId)) return;
    cards_[size_t(cardId)].position = position;
    emit cardMoved(cardId);
}

bool GameModel::turnCard(int cardId) {
    // The release that follows the click recounts.
    return playStep(turnStep(cardId), Landing::LeftToView);
}

DropResult GameModel::releaseCard(int cardId, Point drop) {
    TableCard& released = cards_[size_t(cardId)];
    released.position = drop;
    GameStep step = moveStep(cardId, {});
    step.fromHome = released.home;
    step.fromLayer = released.layer;
    const DropResult result = decideDrop(TableSnapshot(), cardId, drop, AceSlotTaken_);
    settle(cardId, result);
    // A card let go back on its own place (an ace on its own slot too) made no step.
    if (result.home != step.fromHome) {
        step.to = placeAt(result.home);
        step.freedSlot = result.freedSlot;
        step.claimedSlot = result.claimedSlot;
        history_.record(step);
        emit historyChanged();
    }
    return result;
}

void GameModel::settle(int cardId, const DropResult& result) {
    if (result.freedSlot) AceSlotTaken_[size_t(*result.freedSlot)] = false;
    if (result.claimedSlot) AceSlotTaken_[size_t(*result.claimedSlot)] = true;
    cards_[size_t(cardId)].home = result.home;
    cards_[size_t(cardId)].layer = result.layer;
}

bool GameModel::applyStep(GameStep& step) {
    if (!gameInPlay() || DealRunning_ || step.cardId < 0 || step.cardId >= CardCount) return false;
    const int id = step.cardId;
    if (step.kind == GameStep::Kind::Turn) {
        if (!canTurn(id)) return false;
        cards_[size_t(id)].faceDown = false;
        emit cardTurned(id);
        return true;
    }
    if (!canPickUp(id) || step.to.kind == Place::Kind::Elsewhere) return false;
    const TableCard& moved = card(id);
    // Let go on the top card of the place, as the player would drop it there.
    const DropResult result =
        decideDrop(TableSnapshot(), id, cardSpotOf(*this, step.to), AceSlotTaken_);
    if (result.home == moved.home || placeAt(result.home) != step.to) return false;
    step.fromHome = moved.home;
    step.fromLayer = moved.layer;
    step.freedSlot = result.freedSlot;
    step.claimedSlot = result.claimedSlot;
    settle(id, result);
    return true;
}

bool GameModel::playStep(const GameStep& step, Landing landing) {
    GameStep played = step;
    if (!applyStep(played)) return false;
    history_.record(played);
    emit historyChanged();
    if (landing == Landing::AtOnce) {
        moveCard(played.cardId, card(played.cardId).home);
        UpdateProgress();
    }
    return true;
}

int GameModel::undo() {
    if (!canUndo()) return -1;
    const GameStep& step = history_.stepBack();
    TableCard& taken = cards_[size_t(step.cardId)];
    if (step.kind == GameStep::Kind::Turn) {
        taken.faceDown = true;
        emit cardTurned(step.cardId);
    } else {
        taken.home = step.fromHome;
        taken.layer = step.fromLayer;
        if (step.claimedSlot) AceSlotTaken_[size_t(*step.claimedSlot)] = false;
        if (step.freedSlot) AceSlotTaken_[size_t(*step.freedSlot)] = true;
    }
    emit historyChanged();
    return step.cardId;
}

int GameModel::redo() {
    if (!canRedo()) return -1;
    GameStep step = history_.nextUndone();
    if (!applyStep(step)) return -1;
    history_.stepForward();
    emit historyChanged();
    return step.cardId;
}

void GameModel::UpdateProgress() {
    const ProgressCount count = progress();
    PlacedCount_ = count.placed;
    emit progressChanged(count.placed, count.faceDown);
    // A won game stays won: a release that reaches forty again inside the victory's pumps
    // counts and plays nothing more.
    if (count.placed != CardCount || GameWon_) return;

    // Nothing can be dragged or taken back any more; the pictures stay as they are.
    for (TableCard& frozen : cards_) frozen.faceDown = true;
    GameWon_ = true;
    emit gameWon();
}

bool GameModel::placeAcesOnFoundations() {
    for (int suit = 0; suit < SlotCount; ++suit) {
        if (!isOnTable(cardIdOf(suit, 0))) return false;
    }
    for (int suit = 0; suit < SlotCount; ++suit) {
        const int ace = cardIdOf(suit, 0);
        cards_[size_t(ace)].home = AceSlots[size_t(suit)];
        moveCard(ace, AceSlots[size_t(suit)]);
    }
    // The aces laid by the finish are no step: the history no longer leads to this table.
    clearHistory();
    return true;
}

void GameModel::layTable(const TableCards& cards, double startTime) {
    clearTable();
    AceSlotTaken_.fill(false);
    DealtFlags_.fill(false);
    for (const TableCard& laid : cards) {
        cards_[size_t(laid.cardId)] = laid;
        cards_[size_t(laid.cardId)].position = laid.home;
        onTable_[size_t(laid.cardId)] = true;
        DealtFlags_[size_t(laid.cardId)] = true;
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (isAce(laid.cardId) && laid.home == AceSlots[size_t(slot)])
                AceSlotTaken_[size_t(slot)] = true;
        }
        emit cardDealt(laid.cardId);
    }
    PlacedCount_ = 0;
    DealRunning_ = false;
    GameStartTime_ = startTime;
    NoGameYet_ = false;
    GameWon_ = false;
    counted_ = true;
    clearHistory();
}

Point cardSpotOf(const GameModel& model, Place place) {
    const std::vector<TableCard> resting = model.cardsOn(place);
    return resting.empty() ? spotOf(place) : resting.back().home;
}

}  // namespace vo
