#pragma once

#include "core/GameHistory.h"
#include "core/MoveRules.h"
#include "core/Place.h"
#include "core/Position.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "core/TableGeometry.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace vo {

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
    // The foundation slot card `cardId` may go onto now: an ace the first free slot, any
    // other card the slot whose top card is of its suit and one rank lower. None for a card
    // that may go on none, or lies on a foundation already.
    std::optional<int> foundationSlotFor(int cardId) const;
    // The step that plays solver move `move` on the table as it lies: onto its foundation's
    // slot (as foundationSlotFor gives it), or onto pile `move.to`.
    GameStep stepOf(const Move& move) const;
    // The statistics count the game in play: false for a table the game played itself.
    bool countsInStatistics() const { return counted_; }

    // ---- History: the steps of the game in play since its dealt table.
    // Every step recorded, those done and then those undone.
    const std::vector<GameStep>& history() const { return history_.steps(); }
    // How many steps, from the first, are done.
    std::size_t stepsDone() const { return history_.done(); }
    // A step can be taken back, or played again: a game is in play and has one.
    bool canUndo() const { return gameInPlay() && !DealRunning_ && history_.canUndo(); }
    bool canRedo() const { return gameInPlay() && !DealRunning_ && history_.canRedo(); }

    // ---- Commands.
    // Whether the statistics count the game a deal starts.
    enum class Counting { Counted, Uncounted };
    // Starts a new deal: a game in play is abandoned (gameAbandoned), every card leaves the
    // table (tableCleared), the counts, slots and history are cleared. No game is in play
    // until the deal is finished.
    void startDeal(Counting counting = Counting::Counted);
    // Draws the next card of the deal from `random` and lays it in its place (cardDealt).
    // Returns the card, or -1 when all forty are dealt.
    int dealNextCard(Random& random);
    // Ends the deal: the game begins at `startTime` (gameBegun).
    void finishDeal(double startTime);
    // Takes the cards off the table for good (the close): a game in play is abandoned, after
    // the table is cleared, and is not counted again.
    void closeGame();
    // Takes the cards off the table for good without counting the game in play: it was kept
    // for the next start.
    void closeKeptGame();

    // Lays card `cardId` somewhere (a drag, a step of its slide); its home stays (cardMoved).
    void moveCard(int cardId, Point position);
    // Turns an uncovered face-down card face up (cardTurned) as a step of the history; false
    // when it may not turn.
    bool turnCard(int cardId);
    // The card is let go with its top-left at `drop`: it gets the home and layer the rules
    // give it, and the foundation slots follow; a new home is a step of the history. Returns
    // the outcome; the card still lies at `drop` until it is moved home.
    DropResult releaseCard(int cardId, Point drop);

    // How a step ends: the moved card laid at its new home and the progress recounted at
    // once, or both left to the view (it slides the card home, then recounts).
    enum class Landing { AtOnce, LeftToView };
    // Plays `step` (moveStep or turnStep) on the table as it lies and records it as done,
    // as the player's release or click would: a move goes onto the top card of its place
    // (an ace onto a free slot), a turn turns an uncovered face-down card. Laid at once, the
    // card rests at its new home and the progress is recounted. False, changing nothing,
    // when the step is not legal now or no game is in play.
    bool playStep(const GameStep& step, Landing landing = Landing::AtOnce);
    // Takes the last step done back: a moved card gets the home, layer and slots it had
    // (it still lies where it was, for the view to slide it home and recount), a turned
    // card lies face down again (cardTurned). Returns the card, or -1 when !canUndo().
    int undo();
    // Plays the first step undone again, as playStep with Landing::LeftToView does, keeping the
    // steps undone after it. Returns the card, or -1 when !canRedo().
    int redo();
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
    // The card was turned face up, or face down again by an undo.
    void cardTurned(int cardId);
    void progressChanged(int placed, int faceDown);
    // A step was recorded, undone or redone, or the history was cleared.
    void historyChanged();
    void gameBegun();
    // A dealt game was left before it was won, with `placed` cards on the foundations.
    void gameAbandoned(int placed);
    // Emitted once, when the fortieth card is placed and the table is frozen.
    void gameWon();

private:
    void clearTable();
    void abandonGameInPlay();
    void clearHistory();
    // Gives the released card the home, layer and slots of `result`.
    void settle(int cardId, const DropResult& result);
    // Plays `step` on the table if it is legal now, filling in what an undo needs; the
    // moved card stays where it lies.
    bool applyStep(GameStep& step);

    bool NoGameYet_ = true;
    bool GameWon_ = false;
    int PlacedCount_ = 0;
    AceSlotFlags AceSlotTaken_{};
    std::array<bool, CardCount> DealtFlags_{};
    double GameStartTime_ = 0.0;
    bool DealRunning_ = false;
    bool counted_ = true;
    int dealtCount_ = 0;
    GameHistory history_;

    std::array<TableCard, CardCount> cards_{};
    std::array<bool, CardCount> onTable_{};
};

// Where a card put on `place` of `model`'s table lies: on its top card, or on the empty
// place's own position.
Point cardSpotOf(const GameModel& model, Place place);

}  // namespace vo
