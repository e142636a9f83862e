#pragma once

#include "core/MoveRules.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "core/TableGeometry.h"

#include <QObject>

#include <array>
#include <optional>
#include <vector>

namespace vo {

// Where a card rests: on a foundation slot, on a pile, or somewhere else (dragged off).
struct Place {
    enum class Kind { Foundation, Pile, Elsewhere };
    Kind kind = Kind::Elsewhere;
    int index = 0;  // the slot 0..3, or the pile (pileIndex)
    friend bool operator==(Place a, Place b) { return a.kind == b.kind && a.index == b.index; }
};

// The place whose position lies near `home`.
Place placeAt(Point home);

// The game in play: the forty cards as values (where each lies and rests, its face and
// layer), the foundation slots, and the flags the statistics read. It is the one writer of
// that state; the views mirror it through the signals and ask it through its commands.
class GameModel : public QObject {
    Q_OBJECT

public:
    explicit GameModel(QObject* parent = nullptr);

    // ---- Queries.
    // No game dealt whole since start-up, since the last deal began or since the close.
    bool NoGameYet() const { return NoGameYet_; }
    bool GameWon() const { return GameWon_; }         // the current game is won
    int PlacedCount() const { return PlacedCount_; }  // placed cards at the last count
    const AceSlotFlags& AceSlotTaken() const { return AceSlotTaken_; }
    const std::array<bool, CardCount>& DealtFlags() const { return DealtFlags_; }
    double GameStartTime() const { return GameStartTime_; }
    // A deal is laying out its cards: the table takes no input meanwhile.
    bool DealRunning() const { return DealRunning_; }
    // A game has been dealt whole and not won: leaving it abandons it.
    bool gameInPlay() const { return !NoGameYet_ && !GameWon_; }

    bool isOnTable(int cardId) const { return onTable_.at(size_t(cardId)); }
    // Card `cardId` as it lies; it must be on the table.
    const TableCard& card(int cardId) const { return cards_.at(size_t(cardId)); }
    // The cards on the table in card-id order.
    TableCards TableSnapshot() const;
    // Where the card rests, by its home.
    Place placeOf(int cardId) const { return placeAt(card(cardId).home); }
    // The cards resting on `place`, from the bottom up.
    std::vector<TableCard> cardsOn(Place place) const;

    // A card on a higher layer lies near the card's home.
    bool IsCovered(int cardId) const;
    // The card can be picked up: face up and uncovered.
    bool canPickUp(int cardId) const;
    // The card can be turned: face down and uncovered.
    bool canTurn(int cardId) const;
    // The counts as the cards lie now, without recounting the state.
    ProgressCount progress() const;

    // ---- Commands.
    // Starts a new deal: a game in play is abandoned (gameAbandoned), every card leaves the
    // table (tableCleared), the counts and slots are cleared. No game is in play until the
    // deal is finished.
    void startDeal();
    // Draws the next card of the deal from `random` and lays it in its place (cardDealt).
    // Returns the card, or -1 when all forty are dealt.
    int dealNextCard(Random& random);
    // Ends the deal: the game begins at `startTime` (gameBegun).
    void finishDeal(double startTime);
    // Takes the cards off the table for good (the close): a game in play is abandoned, after
    // the table is cleared, and is not counted again.
    void closeGame();

    // Lays card `cardId` somewhere (a drag, a step of its slide); its home stays (cardMoved).
    void moveCard(int cardId, Point position);
    // Turns an uncovered face-down card face up (cardTurned); false when it may not turn.
    bool turnCard(int cardId);
    // The card is let go with its top-left at `drop`: it gets the home and layer the rules
    // give it, and the foundation slots follow. Returns the outcome; the card still lies at
    // `drop` until it is moved home.
    DropResult releaseCard(int cardId, Point drop);
    // Recounts the placed and face-down cards as they lie (progressChanged); with all forty
    // placed every card is marked face down and the game is won (gameWon), once.
    void UpdateProgress();
    // The hidden finish: lays the four aces, suit by suit, on the foundation slots from the
    // top. False, changing nothing, while any ace is not on the table.
    bool placeAcesOnFoundations();

    // Lays a hand-made table: each card at its home, the slots its aces rest on taken, a game
    // in play started at `startTime`. For tests and benchmarks.
    void layTable(const TableCards& cards, double startTime);

signals:
    void tableCleared();
    void cardDealt(int cardId);
    void cardMoved(int cardId);
    void cardTurned(int cardId);
    void progressChanged(int placed, int faceDown);
    void gameBegun();
    // A dealt game was left before it was won, with `placed` cards on the foundations.
    void gameAbandoned(int placed);
    // Emitted once, when the fortieth card is placed and the table is frozen.
    void gameWon();

private:
    void clearTable();
    void abandonGameInPlay();

    bool NoGameYet_ = true;
    bool GameWon_ = false;
    int PlacedCount_ = 0;
    AceSlotFlags AceSlotTaken_{};
    std::array<bool, CardCount> DealtFlags_{};
    double GameStartTime_ = 0.0;
    bool DealRunning_ = false;
    int dealtCount_ = 0;

    std::array<TableCard, CardCount> cards_{};
    std::array<bool, CardCount> onTable_{};
};

}  // namespace vo
