#pragma once

class QWidget;

// Moves the window `window` to the middle of the screen it is on.
void centreOnScreen(QWidget& window);
