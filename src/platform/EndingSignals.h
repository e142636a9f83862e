#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace vo {

// Turns SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl+C in the terminal) into a close
// of the attached window on the GUI thread, the same close as Esc: the game in play is
// counted and the statistics are saved. A close that goes through ends the program with
// status 0, even from inside a modal dialog; a refused one (a failed save) leaves the program
// running, and the next signal asks again.
// - A signal arriving while a close runs waits for it: the save goes on, and the program ends
//   as that close decides. Only once the close has been refused, while it reports its failed
//   save, does a further signal end the program at once, killed by that signal.
// - A signal arriving before a window is attached (while a start-up message shows) ends the
//   loops that run and closes the window as soon as it is attached and the event loop runs.
// A signal ignored at start (nohup, a background job) stays ignored. One object at a time; it
// restores the signals' previous handling when destroyed.
class EndingSignals : public QObject {
public:
    // Handles the signals from now on; to be made as soon as the application object exists.
    EndingSignals();
    ~EndingSignals() override;

    // From now on a signal closes `window`.
    void attach(QWidget& window);

private:
    void onSignal();
    void closeWindow();

    QWidget* window_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    bool closePending_ = false;
    // The GUI thread's event-loop depth while a close runs; -1 when none runs.
    int closeLoopLevel_ = -1;
};

}  // namespace vo
