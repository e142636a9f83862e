// The hidden finish: the hidden word typed on the main window lays the four aces on the
// foundations and plays the victory animation, counting nothing.

#include "app/TForm1.h"
#include "table/CardId.h"
#include "table/TImageZund.h"
#include "util/GameState.h"
#include "victory/HiddenKeys.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr int KingOfBatons = 39;

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    for (const QChar key : typed) FormKeyPress(key);
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormKeyPress(QChar key) {
    // The buffer keeps its eight letters while the finish they started runs.
    if (collectHiddenKey(KeyBuffer, key.unicode())) ForceFinish();
    endHiddenKeyBlock(KeyBuffer);
}

void TForm1::ForceFinish() {
    // No game on the table yet.
    if (!FindCardSprite(KingOfBatons)) return;
    // A deal still laying out its cards may not have made every ace yet: the finish needs all
    // four, so it waits for the player to type the word again.
    std::array<TImageZund*, SlotCount> aces{};
    for (int suit = 0; suit < SlotCount; ++suit) {
        aces[suit] = FindCardSprite(cardIdOf(suit, 0));
        if (!aces[suit]) return;
    }

    TimerTempo->stop();
    for (int suit = 0; suit < SlotCount; ++suit) {
        aces[suit]->HomeX = AceSlots[suit].x;
        aces[suit]->HomeY = AceSlots[suit].y;
        aces[suit]->move(aces[suit]->HomeX, aces[suit]->HomeY);
    }
    PlayVictoryAnimation();
}
