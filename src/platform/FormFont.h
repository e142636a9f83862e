#pragma once

#include <QFont>

// The font of the game's windows: "MS Sans Serif" at 8 points (11 pixels), or the closest
// sans-serif font the desktop has.
QFont formFont();
