#pragma once

#include <QString>

namespace vo {

// The player's choices that outlive a session, kept in the game's own file in the user's
// configuration folder ("veltano-ombrizo/veltano-ombrizo.conf" in $XDG_CONFIG_HOME, or in
// ~/.config when that is unset or relative), apart from the statistics. The file is lines of
// "[section]" and "key=value"; only its first 64 KiB are read, never through a link, and it is
// written whole through writeFileSafely (SafeFileWrite.h). A setter returns an empty text when
// the choice was kept for the next start, or why it could not be.
namespace GameSettings {

// The settings file's path.
QString filePath();

// "New game" deals only deals the solver proves winnable; off until the player turns it on.
bool winnableDealsOnly();
QString setWinnableDealsOnly(bool on);

// A double-click sends a card to its foundation; on until the player turns it off.
bool doubleClickToFoundation();
QString setDoubleClickToFoundation(bool on);

// A close keeps the game in play for the next start instead of counting it as abandoned; off
// until the player turns it on.
bool keepGameWhenClosing();
QString setKeepGameWhenClosing(bool on);

}  // namespace GameSettings

}  // namespace vo
