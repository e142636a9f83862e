/*
 * Keeps one list of steps split by a count of those done, so undo and redo move only the count.
 */
#include "core/GameHistory.h"

namespace vo {

GameStep moveStep(int cardId, Place to) {
    GameStep step;
    step.kind = GameStep::Kind::Move;
    step.cardId = cardId;
    step.to = to;
    return step;
}

GameStep turnStep(int cardId) {
    GameStep step;
    step.kind = GameStep::Kind::Turn;
    step.cardId = cardId;
    return step;
}

bool sameStep(const GameStep& a, const GameStep& b) {
    return a.kind == b.kind && a.cardId == b.cardId &&
           (a.kind == GameStep::Kind::Turn || a.to == b.to);
}

void GameHistory::record(const GameStep& step) {
    // With five steps and three done, the last two go and the new one becomes the fourth.
    steps_.resize(done_);
    steps_.push_back(step);
    ++done_;
}

const GameStep& GameHistory::stepBack() {
    // With none done the index wraps round and at() throws before the count changes.
    const GameStep& step = steps_.at(done_ - 1);
    --done_;
    return step;
}

void GameHistory::stepForward() {
    if (canRedo()) ++done_;
}

void GameHistory::clear() {
    steps_.clear();
    done_ = 0;
}

}  // namespace vo
