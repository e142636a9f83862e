#pragma once

#include "platform/Pump.h"

#include <QElapsedTimer>

// What one of the game's loops cost with its real pauses: the wall time, the pauses it asked
// for (its floor) and the time those pauses actually slept.
struct PausedRun {
    double wallMs = 0;
    double floorMs = 0;
    double asleepMs = 0;
};

// Runs `loop` with the real pauses, timing each of them.
template <typename Loop>
PausedRun timeWithRealPauses(Loop loop) {
    PausedRun run;
    const vo::Pump::Sleeper previous = vo::Pump::setSleeper([&run](int ms) {
        run.floorMs += ms;
        QElapsedTimer asleep;
        asleep.start();
        vo::Pump::realSleep(ms);
        run.asleepMs += double(asleep.nsecsElapsed()) / 1e6;
    });
    QElapsedTimer wall;
    wall.start();
    loop();
    run.wallMs = double(wall.nsecsElapsed()) / 1e6;
    vo::Pump::setSleeper(previous);
    return run;
}
