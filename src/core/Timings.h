#pragma once

namespace vo {

// Every pause and tick of the game, in milliseconds: the one place to change its pace.

constexpr int DealPauseMs = 75;    // after each card laid by a deal
constexpr int SlidePauseMs = 10;   // after each step of a card gliding home
constexpr int FramePauseMs = 1;    // after each frame of the victory animation
constexpr int ClockTickMs = 1000;  // between two updates of the game clock
constexpr int LineMoveMs = 400;    // from one move of a winning line played out to the next

}  // namespace vo
