#pragma once

#include <functional>

namespace vo {

// The blocking loops of the game (deal, slide, victory) pause and then let the window
// system deliver whatever waits: a menu command, a key, a tick or a mouse event can run
// in the middle of them. Tests swap the pause for one that returns at once.
namespace Pump {

using Sleeper = std::function<void(int milliseconds)>;

// Pauses `milliseconds` through the current sleeper, then dispatches all waiting events.
void sleepAndDispatch(int milliseconds);

// Dispatches all waiting events once and returns.
void dispatch();

// The real pause: sleeps at least `milliseconds` and little more, to a deadline on the
// monotonic clock with the thread's timer slack cut to a nanosecond.
void realSleep(int milliseconds);

// Replaces the pause (an empty function restores the real sleep); returns the previous one.
Sleeper setSleeper(Sleeper sleeper);

}  // namespace Pump

}  // namespace vo
