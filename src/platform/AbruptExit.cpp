#include "platform/AbruptExit.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <utility>

namespace vo {

namespace {

// Longer than a save waits for the folder's lock, so that a save the GUI thread has begun ends.
constexpr int GuiThreadActionWaitMs = 10000;

std::function<void()>& pendingAction() {
    static std::function<void()> action;
    return action;
}

QtMessageHandler previousMessageHandler = nullptr;

void runPendingAction() {
    // Taken out first: an exit() called again from the action must not run it twice.
    const std::function<void()> action = std::exchange(pendingAction(), nullptr);
    if (action) action();
}

// Qt's Wayland client gives one of these warnings and then calls _exit(), from the GUI thread
// or from its event thread, whichever notices the broken connection first.
bool announcesWaylandEnd(const QString& message) {
    return message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void runBeforeWaylandEnd() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        runPendingAction();
        return;
    }
    // The action touches the game, which lives on the GUI thread: that thread runs it at its
    // next event while this one holds Qt's _exit() back, for a bounded time so that a GUI
    // thread that never gets there cannot keep a windowless program alive.
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        application,
        [done] {
            runPendingAction();
            done->release();
        },
        Qt::QueuedConnection);
    done->tryAcquire(1, GuiThreadActionWaitMs);
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    previousMessageHandler(type, context, message);
    if (type == QtWarningMsg && announcesWaylandEnd(message)) runBeforeWaylandEnd();
}

}  // namespace

AbruptExit::AbruptExit(std::function<void()> action) {
    // The action's holder is made before the handler is registered, so that it is destroyed
    // only after the handler has run.
    pendingAction() = std::move(action);
    static const bool registered = std::atexit(runPendingAction) == 0;
    (void)registered;
    previousMessageHandler = qInstallMessageHandler(onMessage);
}

AbruptExit::~AbruptExit() {
    qInstallMessageHandler(previousMessageHandler);
    pendingAction() = nullptr;
}

}  // namespace vo
