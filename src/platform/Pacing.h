#pragma once

#include <optional>

namespace vo {

class Pacing;

// One running loop of the game (a deal, a slide, a victory): it pauses, lets the window
// system deliver whatever waits, and then asks the one question a loop asks: may I go on?
class PacedRun {
public:
    PacedRun(PacedRun&& other) noexcept;
    PacedRun& operator=(PacedRun&&) = delete;
    PacedRun(const PacedRun&) = delete;
    ~PacedRun();

    // Pauses `milliseconds`, dispatches the waiting events, and answers goesOn().
    bool pause(int milliseconds);

    // A table loop goes on while the table it started on is there; an animation, until it
    // is told to stop.
    bool goesOn() const;

private:
    friend class Pacing;
    PacedRun(Pacing* pacing, unsigned int table, bool animation);

    Pacing* pacing_;
    unsigned int table_;
    bool animation_;
};

// The pace of every blocking loop, and what they must know of each other: the table is gone
// (a new deal, the close), the animations are told to stop. Events dispatched inside a pause
// may start new loops, nested inside the running ones.
class Pacing {
public:
    // The most victory animations that run inside one another (a finish typed over and over);
    // one more does not start.
    static constexpr int MaxNestedAnimations = 32;

    // A loop over the cards on the table (the deal, a slide).
    PacedRun tableLoop();
    // A victory animation: it lowers StopAnimation, unless the window is closing, and runs
    // until it is raised. None while the nesting is at its bound.
    std::optional<PacedRun> animation();

    // The cards were taken off the table: every table loop ends at its next question.
    void tableCleared();
    // Raises StopAnimation: every running animation ends at its next question.
    void stopAnimations() { StopAnimation = true; }

    // The close has begun: every animation is stopped, also one that starts inside the
    // close's own pump or after it, until the close is withdrawn (refused, or the window
    // shown again).
    void closeBegun();
    void closeWithdrawn() { closing_ = false; }

    // Dispatches the waiting events once, with no pause.
    static void dispatch();

    bool StopAnimation = false;  // asks the running animations to end

private:
    friend class PacedRun;

    unsigned int table_ = 0;  // raised whenever the table is cleared; wraps by design
    int nestedAnimations_ = 0;
    bool closing_ = false;
};

}  // namespace vo
