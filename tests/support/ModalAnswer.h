#pragma once

#include <functional>

class QWidget;

// Runs `answer` on the next modal window (a dialog or a message box) once it shows, from
// inside its own event loop. The answer should close it; if it does not, the window is
// closed anyway, so that a failing test never hangs. Gives up after five seconds.
void whenModalShows(std::function<void(QWidget* modal)> answer);
