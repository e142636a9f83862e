#pragma once

#include "core/KeptGame.h"

#include <QByteArray>

namespace vo {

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
