#include "platform/Pump.h"

#include <QCoreApplication>
#include <QThread>

namespace vo {

namespace Pump {
namespace {

void realSleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

Sleeper& currentSleeper() {
    static Sleeper sleeper = realSleep;
    return sleeper;
}

}  // namespace

void sleepAndDispatch(int milliseconds) {
    currentSleeper()(milliseconds);
    dispatch();
}

void dispatch() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

Sleeper setSleeper(Sleeper sleeper) {
    Sleeper previous = currentSleeper();
    currentSleeper() = sleeper ? std::move(sleeper) : Sleeper(realSleep);
    return previous;
}

}  // namespace Pump

}  // namespace vo
