#pragma once

#include "support/LaidCards.h"

#include <Qt>

#include <vector>

namespace vo {

class TForm1;
class TImageZund;

// Lays exactly these cards on a form's table as a game in progress: the aces lying on slots
// hold them, the game started at the fixture's moment. No deal runs, so the game clock is not
// started.
void layTable(TForm1& form, const std::vector<LaidCard>& cards);

// Lays builtTable(placed) and counts the progress, as the release that built it would: with
// forty placed the game is won.
void layBuiltTable(TForm1& form, int placed);

// Drags `card` with `button` so that its top-left lands on `topLeft`: a press at its middle,
// moves in a few steps, a release where the cursor ends. Real mouse events on the sprite.
void dragCard(TImageZund* card, Point topLeft, Qt::MouseButton button = Qt::LeftButton);

// A press and a release without a move in between (a left one is also a click).
void clickCard(TImageZund* card, Qt::MouseButton button = Qt::LeftButton);

// A double-click as the window system delivers it: press, release (a click), the second
// press, the double-click, the release.
void doubleClickCard(TImageZund* card, Qt::MouseButton button = Qt::LeftButton);

// Whether a pause of `ms` is the winning line's wait between two moves: every other loop
// pauses its own fixed length.
bool isLineBeat(int ms);

}  // namespace vo
