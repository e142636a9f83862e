// The status bar's counts after every move, the win, and the game clock.

#include "app/TForm1.h"
#include "platform/Clock.h"
#include "stats/Statistics.h"
#include "table/Progress.h"
#include "table/TImageZund.h"
#include "util/GameState.h"

#include <QTimer>

void TForm1::UpdateProgress() {
    const ProgressCount count = countProgress(TableSnapshot());
    PlacedCount = count.placed;
    setStatusText(0, QStringLiteral(" Placed: %1").arg(count.placed));
    setStatusText(1, QStringLiteral(" Remains: %1").arg(count.faceDown));
    if (PlacedCount != CardCount) return;

    // Won: nothing can be dragged any more; the pictures stay as they are.
    for (int id = 0; id < CardCount; ++id) {
        if (TImageZund* card = FindCardSprite(id)) card->FaceDown = true;
    }
    TimerTempo->stop();
    CountWonGame();
    PlayVictoryAnimation();
}

void TForm1::TimerTempoTimer() { setStatusText(2, clockText(Clock::now() - GameStartTime)); }
