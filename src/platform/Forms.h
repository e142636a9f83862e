#pragma once

#include <QFont>

class QWidget;

namespace vo {

// What every window of the game shares.

// The font of the game's windows: "MS Sans Serif" at 8 points (11 pixels) where installed,
// else DejaVu Sans, else the closest sans-serif font the desktop has.
QFont formFont();

// Moves the window `window` to the middle of the screen it is on.
void centreOnScreen(QWidget& window);

}  // namespace vo
