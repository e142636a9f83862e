#include "victory/VictoryRun.h"

#include "look/TableLook.h"
#include "platform/ColorKey.h"
#include "platform/ImgView32.h"
#include "platform/PictureList.h"
#include "platform/Pump.h"
#include "platform/Shapes.h"
#include "core/CardId.h"
#include "core/Flight.h"
#include "core/HiddenKeys.h"
#include "core/Timings.h"
#include "core/VictoryPlan.h"
#include "table/CardTable.h"
#include "table/TImageZund.h"

#include <QPainter>

namespace vo {

namespace {

constexpr int EnglishBanner = 1;
const QRectF BannerLocation(QPointF(200, 254), QPointF(398, 291));
constexpr int KingOfBatons = 39;

// The view lies inside the table's border: a table point is drawn 2 pixels up and left.
Point onView(Point table, int border) { return {table.x - border, table.y - border}; }

// A logical view point on a surface of `ratio` device pixels to each, at the nearest one.
QPoint onDevice(Point view, qreal ratio) {
    return {qRound(view.x * ratio), qRound(view.y * ratio)};
}

}  // namespace

VictoryRun::VictoryRun(BevelPanel& panel, ImgView32& view, const CardTable& table,
                       const PictureList& cards, const PictureList& banners, Random& random)
    : QObject(&panel),
      panel_(panel),
      view_(view),
      table_(table),
      cards_(cards),
      banners_(banners),
      random_(random) {}

void VictoryRun::PlayVictoryAnimation() {
    StopAnimation = false;
    const int border = panel_.penWidth();
    view_.setGeometry(panel_.rect().adjusted(border, border, -border, -border));
    view_.raise();
    view_.show();
    // The picture is drawn at the screen's density, from the pictures drawn for it; the
    // flights are worked out in logical pixels all the same.
    const qreal ratio = view_.devicePixelRatioF();
    view_.resetSurface(ratio, TableGreen);

    // The foundations' outlines, where the table shows them.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QRect outline = FoundationOutline(slot).translated(-border, -border);
        view_.paintSurface(outline, [&outline](QPainter& painter) {
            paintFramed(painter, outline, OutlineGreen, OutlinePenWidth, TableGreen);
        });
    }

    // Every run lays its own banner over the earlier ones, at the same place.
    view_.addLayer(withColorKey(banners_.image(EnglishBanner, ratio), ratio), BannerLocation);

    // The aces' homes are the last thing read of the card sprites: a deal or the close may
    // destroy them inside any frame's pump.
    std::array<std::optional<Point>, SlotCount> aceHomes;
    for (int suit = 0; suit < SlotCount; ++suit) {
        if (const TImageZund* ace = table_.FindCardSprite(cardIdOf(suit, 0))) {
            aceHomes[suit] = Point{ace->HomeX, ace->HomeY};
        }
    }
    const SlotSuits suits = slotSuitsOf(aceHomes);

    for (int slot = 0; slot < SlotCount; ++slot) {
        if (suits[slot] == NoSuit) continue;
        const QImage king = cards_.image(cardIdOf(suits[slot], KingRank), ratio);
        view_.drawPicture(onDevice(onView(AceSlots[slot], border), ratio),
                          withColorKey(king, ratio));
    }

    const RandomBelow below = [this](int n) { return random_.below(n); };
    for (const PlannedFlight& planned : flightPlan(suits)) {
        const QImage sprite = withColorKey(cards_.image(planned.cardId, ratio), ratio);
        Flight flight = launchFlight(planned.slot, onView(AceSlots[planned.slot], border), below);
        bool flying = true;
        while (flying) {
            view_.drawPicture(onDevice(flightPoint(flight), ratio), sprite);
            Pump::sleepAndDispatch(FramePauseMs);
            flying = advanceFlight(flight) && !StopAnimation;
        }
        if (StopAnimation) return;
    }
}

void VictoryRun::FormKeyPress(char32_t key) {
    // The buffer keeps its eight letters while the finish they started runs.
    if (collectHiddenKey(KeyBuffer, key)) ForceFinish();
    endHiddenKeyBlock(KeyBuffer);
}

void VictoryRun::ForceFinish() {
    // No game on the table yet.
    if (!table_.FindCardSprite(KingOfBatons)) return;
    // A deal still laying out its cards may not have made every ace yet: the finish needs all
    // four, so it waits for the player to type the word again.
    std::array<TImageZund*, SlotCount> aces{};
    for (int suit = 0; suit < SlotCount; ++suit) {
        aces[suit] = table_.FindCardSprite(cardIdOf(suit, 0));
        if (!aces[suit]) return;
    }

    emit finishStarted();
    for (int suit = 0; suit < SlotCount; ++suit) {
        aces[suit]->HomeX = AceSlots[suit].x;
        aces[suit]->HomeY = AceSlots[suit].y;
        aces[suit]->move(aces[suit]->HomeX, aces[suit]->HomeY);
    }
    PlayVictoryAnimation();
}

}  // namespace vo
