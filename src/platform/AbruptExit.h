#pragma once

#include <functional>

namespace vo {

// Runs an action, once and on the GUI thread, when Qt ends the program because the window
// system went away while the object lives: through exit() when the X server goes away, and
// through _exit(), which runs no exit handler, right after its warning when the Wayland
// compositor goes away. An object destroyed first (the program returning from main) runs
// nothing. One object at a time.
class AbruptExit {
public:
    explicit AbruptExit(std::function<void()> action);
    ~AbruptExit();
    AbruptExit(const AbruptExit&) = delete;
    AbruptExit& operator=(const AbruptExit&) = delete;
};

}  // namespace vo
