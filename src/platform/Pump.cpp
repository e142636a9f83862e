#include "platform/Pump.h"

#include <QCoreApplication>

#include <sys/prctl.h>
#include <cerrno>
#include <ctime>

namespace vo {

namespace Pump {
namespace {

Sleeper& currentSleeper() {
    static Sleeper sleeper = realSleep;
    return sleeper;
}

}  // namespace

void realSleep(int milliseconds) {
    // The default slack of 50 us lets each 1 ms pause of a victory frame run a tenth long.
    thread_local const bool slackCut = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)slackCut;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += long(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    // A signal's interruption sleeps on to the same deadline.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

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
