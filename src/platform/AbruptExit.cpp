#include "platform/AbruptExit.h"

#include <cstdlib>
#include <utility>

namespace vo {

namespace {

std::function<void()>& pendingAction() {
    static std::function<void()> action;
    return action;
}

void runPendingAction() {
    // Taken out first: an exit() called again from the action must not run it twice.
    const std::function<void()> action = std::exchange(pendingAction(), nullptr);
    if (action) action();
}

}  // namespace

AbruptExit::AbruptExit(std::function<void()> action) {
    // The action's holder is made before the handler is registered, so that it is destroyed
    // only after the handler has run.
    pendingAction() = std::move(action);
    static const bool registered = std::atexit(runPendingAction) == 0;
    (void)registered;
}

AbruptExit::~AbruptExit() { pendingAction() = nullptr; }

}  // namespace vo
