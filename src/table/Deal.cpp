// Dealing a new game: the cards go one at a time onto the sixteen piles.

#include "app/TForm1.h"
#include "platform/BevelPanel.h"
#include "platform/Clock.h"
#include "platform/ImgView32.h"
#include "platform/Pump.h"
#include "platform/Random.h"
#include "stats/Statistics.h"
#include "table/CardId.h"
#include "table/DealLayout.h"
#include "util/GameState.h"

#include <QTimer>

namespace {

constexpr int DealPauseMs = 75;

}  // namespace

void TForm1::Nuovapartita1Click() {
    // A deal is already laying out its cards further down the stack: it carries on.
    if (DealRunning) return;

    StopAnimation = true;
    ImgView->hide();
    Random::randomize();
    CountAbandonedGame();
    PlacedCount = 0;
    DealtFlags.fill(false);
    AceSlotTaken.fill(false);
    TimerTempo->stop();
    for (int panel = 0; panel < 3; ++panel) setStatusText(panel, QString());
    PanelGioco->setDoubleBuffered(false);
    DestroyCardSprites();
    const unsigned int deal = TableGeneration;
    DealRunning = true;

    // The close can run inside any of these pumps and take the table away: the deal then
    // stops without touching a card.
    Pump::dispatch();
    if (TableGeneration != deal) return;
    for (const DealPlacement& place : DealPlacements()) {
        const int id = DrawRandomCard(DealtFlags);
        CreateCardSprite(id, place.faceDown ? CardBackImage : id, place.position.x,
                         place.position.y, place.faceDown, place.layer);
        Pump::sleepAndDispatch(DealPauseMs);
        if (TableGeneration != deal) return;
    }
    DealRunning = false;

    setStatusText(0, QStringLiteral(" Placed: 0"));
    setStatusText(1, QStringLiteral(" Remains: 24"));
    setStatusText(2, QStringLiteral(" Time: 0.00.00"));
    GameStartTime = Clock::now();
    TimerTempo->start();
    NoGameYet = false;
    GameWon = false;
    PanelGioco->setDoubleBuffered(true);
}
