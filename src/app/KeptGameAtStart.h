#pragma once

#include "core/KeptGame.h"

#include <QString>

#include <optional>

namespace vo {

class KeptGameFile;

// What the start-up finds of the game kept at the last close: the game to lay out, or the
// words that tell the player why it cannot come back (its file then lies aside); neither when
// no game was kept.
struct KeptGameAtStart {
    std::optional<KeptGame> game;
    QString problem;
};

// Takes the kept game from `file`: a game whose file reads whole and whose steps are legal on
// its deal comes back and its file goes; anything else is set aside under a name that says so.
KeptGameAtStart takeKeptGame(KeptGameFile& file);

}  // namespace vo
