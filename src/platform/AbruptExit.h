#pragma once

#include <functional>

namespace vo {

// Runs an action when the program ends through exit() while the object lives, as Qt ends it
// when the connection to the X server breaks; an object destroyed
// first (the program returning from main) runs nothing. One object at a time.
class AbruptExit {
public:
    explicit AbruptExit(std::function<void()> action);
    ~AbruptExit();
    AbruptExit(const AbruptExit&) = delete;
    AbruptExit& operator=(const AbruptExit&) = delete;
};

}  // namespace vo
