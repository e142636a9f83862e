/*
 * Defines the shared game state with its start-up values: no game dealt, none won, no slot taken.
 */
#include "util/GameState.h"

bool NoGameYet = true;
bool GameWon = false;
int PlacedCount = 0;
bool StopAnimation = false;
std::array<bool, SlotCount> AceSlotTaken{};
std::array<bool, CardCount> DealtFlags{};
bool Dragging = false;
int DragLastX = 0;
int DragLastY = 0;
double GameStartTime = 0.0;
std::string KeyBuffer;
unsigned int TableGeneration = 0;
bool DealRunning = false;
