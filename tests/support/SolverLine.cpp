/*
 * Replays the solver's moves on a model of its own, laid from the same deal number, so each step
 * is made from the table the earlier steps left.
 */
#include "support/SolverLine.h"

#include "core/GameModel.h"
#include "core/KeptGame.h"
#include "core/Solver.h"

namespace vo {

std::vector<GameStep> winningSteps(std::uint32_t number) {
    GameModel model;
    KeptGame dealt;
    dealt.deal = number;
    layKeptGame(model, dealt, 0.0);
    std::vector<GameStep> steps;
    for (const Move& move : Solve(DealPosition(number)).moves) {
        // Read before the step is played, since the card leaves this place.
        const Place from = model.placeOf(move.card);
        steps.push_back(model.stepOf(move));
        if (!model.playStep(steps.back())) return {};
        const std::vector<TableCard> left = model.cardsOn(from);
        if (!left.empty() && left.back().faceDown) {
            steps.push_back(turnStep(left.back().cardId));
            if (!model.playStep(steps.back())) return {};
        }
    }
    return steps;
}

}  // namespace vo
