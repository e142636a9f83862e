#include "platform/EndingSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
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

// How each signal was handled before, given back when the object goes.
std::array<struct sigaction, EndingSignalNumbers.size()> previousActions{};

// Async-signal-safe: passes the signal's number to the GUI thread through the pipe, which
// decides there what it does.
void onEndingSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

// Ends the program as `signalNumber` would have without our handler.
void dieOf(int signalNumber) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

}  // namespace

EndingSignals::EndingSignals() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    notifier_ = new QSocketNotifier(wakeRead, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::onSignal);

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

void EndingSignals::attach(QWidget& window) {
    window_ = &window;
    if (closePending_) {
        closePending_ = false;
        QMetaObject::invokeMethod(this, &EndingSignals::closeWindow, Qt::QueuedConnection);
    }
}

void EndingSignals::onSignal() {
    unsigned char byte = 0;
    int signalNumber = 0;
    while (::read(wakeRead, &byte, 1) == 1) signalNumber = byte;
    if (signalNumber == 0) return;
    if (closeLoopLevel_ >= 0) {
        // The close waits in a loop of its own only to report a save that failed: the close
        // is refused, and the program ends. In the close's pump, the save is still to come.
        if (QThread::currentThread()->loopLevel() > closeLoopLevel_) dieOf(signalNumber);
        return;
    }
    if (window_ == nullptr) {
        // A start-up message box holds the program: end its loop, close once there is a window.
        closePending_ = true;
        QCoreApplication::exit(0);
        return;
    }
    closeWindow();
}

void EndingSignals::closeWindow() {
    closeLoopLevel_ = QThread::currentThread()->loopLevel();
    const bool closed = window_->close();
    closeLoopLevel_ = -1;
    // A modal dialog keeps its own loop, and the program, running past the main window's
    // close: end every loop.
    if (closed) QCoreApplication::exit(0);
}

}  // namespace vo
