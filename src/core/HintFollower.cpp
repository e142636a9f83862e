/*
 * Plays a whole dealt game by feeding each seen table to the hint source and playing its answer,
 * recording every step.
 */
#include "core/HintFollower.h"

namespace vo {

FollowedGame FollowHint(std::uint32_t number, const HintSource& hint) {
    Position position = DealPosition(number);
    FollowedGame game;
    while (!IsWon(position)) {
        const Hint next = hint(Seen(position));
        if (next.kind == Hint::Kind::NoMoves) break;
        PlayHint(position, next);
        game.steps.push_back(next);
    }
    game.won = IsWon(position);
    return game;
}

}  // namespace vo
