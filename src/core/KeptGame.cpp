#include "core/KeptGame.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace vo {

bool sameKeptGame(const KeptGame& a, const KeptGame& b) {
    return a.deal == b.deal &&
           std::equal(a.steps.begin(), a.steps.end(), b.steps.begin(), b.steps.end(), sameStep) &&
           a.stepsDone == b.stepsDone && a.elapsedMs == b.elapsedMs && a.heldCard == b.heldCard;
}

KeptGame keptGameOf(const GameModel& model, std::uint32_t deal, double now, int heldCard) {
    KeptGame game;
    game.deal = deal;
    game.steps = model.history();
    game.stepsDone = int(model.stepsDone());
    // A clock set back meanwhile gives no time, never a negative one.
    game.elapsedMs = std::max<std::int64_t>(
        0, std::llround((now - model.GameStartTime()) * Clock::MillisecondsPerDay));
    game.heldCard = heldCard;
    return game;
}

bool layKeptGame(GameModel& model, const KeptGame& game, double now) {
    Random random;
    random.seed(game.deal);
    model.startDeal();
    while (model.dealNextCard(random) >= 0) {
    }
    model.finishDeal(now - double(game.elapsedMs) / Clock::MillisecondsPerDay);
    // A won game is never kept: steps that win are not a game in play.
    for (const GameStep& step : game.steps) {
        if (!model.playStep(step) || model.GameWon()) return false;
    }
    for (int undone = game.stepsDone; undone < int(game.steps.size()); ++undone) {
        // Taken back, the card rests at once where it was.
        const int card = model.undo();
        model.moveCard(card, model.card(card).home);
    }
    model.UpdateProgress();
    return true;
}

bool isPlayable(const KeptGame& game) {
    GameModel scratch;
    return layKeptGame(scratch, game, 0.0);
}

}  // namespace vo
