// A card glides to its home in steps, with a pause and the events pumped after each.

#include "app/TForm1.h"
#include "platform/BevelPanel.h"
#include "platform/Pump.h"
#include "table/SlidePath.h"
#include "table/TImageZund.h"
#include "util/GameState.h"

namespace {

constexpr int SlidePauseMs = 10;

}  // namespace

void TForm1::SlideToHome(TImageZund* card) {
    PanelGioco->setDoubleBuffered(false);
    const Point home{card->HomeX, card->HomeY};
    const Point start{card->x(), card->y()};
    const unsigned int table = TableGeneration;
    // The slide follows its own point: a drag or a new home given to the card meanwhile is
    // overridden by the next step.
    for (Point at = start; at != home;) {
        at = nextSlidePoint(at, start, home);
        card->move(at.x, at.y);
        Pump::sleepAndDispatch(SlidePauseMs);
        // A new deal or the close inside the pump took the card away.
        if (TableGeneration != table) break;
    }
    PanelGioco->setDoubleBuffered(true);
}
