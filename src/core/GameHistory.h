#pragma once

#include "core/Place.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vo {

// One step of a game from its dealt table: a card moved to another place, or a face-down
// card turned face up. The kind, the card and where a move went are the step as a file
// keeps it and replays it; the rest is what an undo puts back, filled in when it is played.
struct GameStep {
    enum class Kind { Move, Turn };
    Kind kind = Kind::Move;
    int cardId = 0;
    Place to;  // a move: the foundation slot or the pile the card went to

    Point fromHome;                  // where the moved card rested before
    int fromLayer = 0;               // and on which layer
    std::optional<int> freedSlot;    // the foundation slot the move left, if any
    std::optional<int> claimedSlot;  // the foundation slot an ace took, if any
};

// The move of card `cardId` to `to`, and the turn of card `cardId`, as a file keeps them.
GameStep moveStep(int cardId, Place to);
GameStep turnStep(int cardId);

// The same step as a file keeps it: the kind, the card and, for a move, where it went.
bool sameStep(const GameStep& a, const GameStep& b);

// The steps of one game in the order played: those done, then those undone that a redo
// plays again. It has no limit.
class GameHistory {
public:
    // Every step recorded, done and undone.
    const std::vector<GameStep>& steps() const { return steps_; }
    // How many steps, from the first, are done.
    std::size_t done() const { return done_; }
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step a redo plays; there must be one.
    const GameStep& nextUndone() const { return steps_.at(done_); }

    // Records `step` as the last step done; the steps undone before it are dropped.
    void record(const GameStep& step);
    // The last step done is undone from now on; returns it. There must be one.
    const GameStep& stepBack();
    // The first step undone is done again from now on. There must be one.
    void stepForward();
    // Forgets every step.
    void clear();

private:
    std::vector<GameStep> steps_;
    std::size_t done_ = 0;
};

}  // namespace vo
