#pragma once

#include <QString>

namespace vo {

// The player's choices that outlive a session, kept in the game's own file in the user's
// configuration folder ("veltano-ombrizo/veltano-ombrizo.conf"), apart from the statistics.
namespace GameSettings {

// The settings file's path.
QString filePath();

// "New game" deals only deals the solver proves winnable; off until the player turns it on.
bool winnableDealsOnly();
void setWinnableDealsOnly(bool on);

// A close keeps the game in play for the next start instead of counting it as abandoned; off
// until the player turns it on.
bool keepGameWhenClosing();
void setKeepGameWhenClosing(bool on);

}  // namespace GameSettings

}  // namespace vo
