#include "platform/EndingSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>

namespace vo {

namespace {

constexpr std::array<int, 3> EndingSignalNumbers{SIGTERM, SIGHUP, SIGINT};

// Shared with the signal handler, which may touch nothing else.
int wakeRead = -1;
int wakeWrite = -1;
volatile std::sig_atomic_t closeRequested = 0;

// How each signal was handled before, given back when the object goes.
std::array<struct sigaction, EndingSignalNumbers.size()> previousActions{};

// Async-signal-safe: the first signal wakes the GUI thread through the pipe; one arriving
// while that close is pending takes its default action, which ends the program.
void onEndingSignal(int signalNumber) {
    if (closeRequested != 0) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    closeRequested = 1;
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals(QWidget& window) : window_(window) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    closeRequested = 0;
    notifier_ = new QSocketNotifier(wakeRead, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::closeWindow);

    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndingSignalNumbers.size(); ++i) {
        sigaction(EndingSignalNumbers[i], nullptr, &previousActions[i]);
        // A signal ignored from the start (nohup, a background job) stays ignored.
        if (previousActions[i].sa_handler == SIG_IGN) continue;
        sigaction(EndingSignalNumbers[i], &action, nullptr);
    }
}

EndingSignals::~EndingSignals() {
    if (notifier_ == nullptr) return;
    for (std::size_t i = 0; i < EndingSignalNumbers.size(); ++i) {
        sigaction(EndingSignalNumbers[i], &previousActions[i], nullptr);
    }
    delete notifier_;
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

void EndingSignals::closeWindow() {
    char byte = 0;
    while (::read(wakeRead, &byte, 1) == 1) {
    }
    if (window_.close()) {
        // A modal dialog keeps its own loop, and the program, running past the main window's
        // close: end every loop.
        QCoreApplication::exit(0);
    } else {
        closeRequested = 0;
    }
}

}  // namespace vo
