#pragma once

#include <array>
#include <string>

// The state of the game in play, shared by the window, the table, the victory and the
// statistics. Everything runs on the GUI thread.

constexpr int CardCount = 40;
constexpr int SlotCount = 4;

extern bool NoGameYet;                            // no game has been dealt since start-up
extern bool GameWon;                              // the current game is won
extern int PlacedCount;                           // cards on the foundation slots at the last count
extern bool StopAnimation;                        // asks a running victory animation to end
extern std::array<bool, SlotCount> AceSlotTaken;  // an ace lies on that slot as its home
extern std::array<bool, CardCount> DealtFlags;    // dealt in the current deal
extern bool Dragging;                             // a card follows the cursor
extern int DragLastX;                             // screen cursor at the last drag event
extern int DragLastY;
extern double GameStartTime;   // local date-time of the current deal, in days
extern std::string KeyBuffer;  // letters typed on the main window

// Raised whenever the card sprites are destroyed (a new deal, the close), so that a deal or
// a slide interrupted by its own event pump learns that its cards are gone. Wraps by design.
extern unsigned int TableGeneration;

// A deal is laying out its cards; the table takes no mouse input meanwhile.
extern bool DealRunning;
