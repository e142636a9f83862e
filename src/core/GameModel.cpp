#include "core/GameModel.h"

#include "core/CardId.h"
#include "core/DealLayout.h"

#include <algorithm>

namespace vo {

Place placeAt(Point home) {
    if (const std::optional<int> slot = slotNear(home)) return {Place::Kind::Foundation, *slot};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (IsNear(home, PileSlots[row][column]))
                return {Place::Kind::Pile, pileIndex(row, column)};
        }
    }
    return {};
}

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

void GameModel::clearTable() {
    onTable_.fill(false);
    emit tableCleared();
}

void GameModel::abandonGameInPlay() {
    if (gameInPlay()) emit gameAbandoned(PlacedCount_);
}

void GameModel::startDeal() {
    // The table goes first, so that a loop still moving an old card stops before the counts.
    clearTable();
    abandonGameInPlay();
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

void GameModel::moveCard(int cardId, Point position) {
    if (!isOnTable(cardId)) return;
    cards_[size_t(cardId)].position = position;
    emit cardMoved(cardId);
}

bool GameModel::turnCard(int cardId) {
    if (!canTurn(cardId)) return false;
    cards_[size_t(cardId)].faceDown = false;
    emit cardTurned(cardId);
    return true;
}

DropResult GameModel::releaseCard(int cardId, Point drop) {
    TableCard& released = cards_[size_t(cardId)];
    released.position = drop;
    const DropResult result = decideDrop(TableSnapshot(), cardId, drop, AceSlotTaken_);
    if (result.freedSlot) AceSlotTaken_[size_t(*result.freedSlot)] = false;
    if (result.claimedSlot) AceSlotTaken_[size_t(*result.claimedSlot)] = true;
    released.home = result.home;
    released.layer = result.layer;
    return result;
}

void GameModel::UpdateProgress() {
    const ProgressCount count = progress();
    PlacedCount_ = count.placed;
    emit progressChanged(count.placed, count.faceDown);
    // A won game stays won: a release that reaches forty again inside the victory's pumps
    // counts and plays nothing more.
    if (count.placed != CardCount || GameWon_) return;

    // Nothing can be dragged any more; the pictures stay as they are.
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
}

}  // namespace vo
