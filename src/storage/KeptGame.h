#pragma once

#include "core/GameModel.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace vo {

// PROVISIONAL: replaced by the history's own step once it is in.
struct Step {
    enum class Kind { Move, Turn };
    Kind kind = Kind::Move;
    int cardId = 0;
    Place to;
    friend bool operator==(const Step& a, const Step& b) {
        return a.kind == b.kind && a.cardId == b.cardId && a.to == b.to;
    }
};

// A game in play kept at a close for the next start: enough to lay it out again as it was.
struct KeptGame {
    std::uint32_t deal = 0;      // the deal's number
    std::vector<Step> steps;     // the history: the steps played, then those undone
    int stepsDone = 0;           // how many of `steps` are played
    std::int64_t elapsedMs = 0;  // the game clock's time
    int heldCard = -1;           // the card the keyboard held (put back), or -1
    friend bool operator==(const KeptGame& a, const KeptGame& b) {
        return a.deal == b.deal && a.steps == b.steps && a.stepsDone == b.stepsDone &&
               a.elapsedMs == b.elapsedMs && a.heldCard == b.heldCard;
    }
};

// The version of the kept game's format this program writes and reads.
constexpr int KeptGameVersion = 1;

// The kept game as the file holds it: a JSON object, readable, with a version field.
QByteArray encodeKeptGame(const KeptGame& game);

// Why a file's bytes give no kept game.
enum class KeptGameFault {
    None,
    Damaged,      // not a kept game of this format: empty, cut short, garbage, values out of range
    LaterVersion  // written by a later version of the game
};

// Reads the bytes of a kept-game file into `game`; on a fault `game` is left as it was.
KeptGameFault decodeKeptGame(const QByteArray& bytes, KeptGame& game);

}  // namespace vo
