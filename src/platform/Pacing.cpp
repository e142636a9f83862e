/*
 * Decides when a blocking loop must end. Each run sleeps, lets waiting events change the shared
 * Pacing, then asks whether it may go on. Table loops compare table numbers, while animations
 * watch one shared stop flag.
 */
#include "platform/Pacing.h"

#include "platform/Pump.h"

namespace vo {

PacedRun::PacedRun(Pacing* pacing, unsigned int table, bool animation)
    : pacing_(pacing), table_(table), animation_(animation) {
    if (animation_) ++pacing_->nestedAnimations_;
}

PacedRun::PacedRun(PacedRun&& other) noexcept
    : pacing_(other.pacing_), table_(other.table_), animation_(other.animation_) {
    // The moved-from run no longer lowers the count, so an animation is counted down once.
    other.pacing_ = nullptr;
}

PacedRun::~PacedRun() {
    if (pacing_ && animation_) --pacing_->nestedAnimations_;
}

bool PacedRun::pause(int milliseconds) {
    Pump::sleepAndDispatch(milliseconds);
    return goesOn();
}

bool PacedRun::goesOn() const {
    // A deal begun on table 4 ends once tableCleared makes it 5.
    return animation_ ? !pacing_->StopAnimation : pacing_->table_ == table_;
}

PacedRun Pacing::tableLoop() { return PacedRun(this, table_, false); }

std::optional<PacedRun> Pacing::animation() {
    if (nestedAnimations_ >= MaxNestedAnimations) return std::nullopt;
    // A closing window ends the animation it starts at its first question.
    StopAnimation = closing_;
    return PacedRun(this, table_, true);
}

void Pacing::tableCleared() { ++table_; }

void Pacing::closeBegun() {
    closing_ = true;
    stopAnimations();
}

void Pacing::dispatch() { Pump::dispatch(); }

}  // namespace vo
