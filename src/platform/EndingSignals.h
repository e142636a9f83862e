#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace vo {

// Turns SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl+C in the terminal) into a close
// of `window` on the GUI thread, the same close as Esc: the game in play is counted and the
// statistics are saved. A close that goes through ends the program with status 0, even from
// inside a modal dialog; a refused one (a failed save) leaves the program running, and the
// next signal asks again. A signal arriving while the close asked for is still under way ends
// the program at once, killed by that signal. A signal ignored at start (nohup, a background
// job) stays ignored. One object at a time; it restores the signals'
// previous handling when destroyed.
class EndingSignals : public QObject {
public:
    explicit EndingSignals(QWidget& window);
    ~EndingSignals() override;

private:
    void closeWindow();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vo
