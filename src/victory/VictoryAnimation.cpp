// The victory animation: the won table is drawn afresh on the victory view, then the forty
// cards leave the foundations one at a time and bounce to the right edge, leaving trails.

#include "app/TForm1.h"
#include "platform/BevelPanel.h"
#include "platform/Canvas32.h"
#include "platform/ImgView32.h"
#include "platform/Pump.h"
#include "platform/Random.h"
#include "platform/ShapeRect.h"
#include "table/CardId.h"
#include "table/TImageZund.h"
#include "util/GameState.h"
#include "victory/Flight.h"
#include "victory/VictoryPlan.h"

namespace {

constexpr QRgb ClothColor = 0x00008000;  // the table's green; the view shows it opaque
const QColor OutlinePen(0, 100, 0);
const QColor OutlineBrush(0, 128, 0);
constexpr int OutlinePenWidth = 2;
constexpr int EnglishBanner = 1;
const QRectF BannerLocation(QPointF(200, 254), QPointF(398, 291));
constexpr int FramePauseMs = 1;

// The view lies inside the table's border: a table point is drawn 2 pixels up and left.
Point onView(Point table, int border) { return {table.x - border, table.y - border}; }

}  // namespace

void TForm1::PlayVictoryAnimation() {
    StopAnimation = false;
    const int border = PanelGioco->borderWidth();
    ImgView->setGeometry(PanelGioco->rect().adjusted(border, border, -border, -border));
    ImgView->raise();
    ImgView->show();
    Bitmap32& surface = ImgView->bitmap();
    surface.setSize(ImgView->width(), ImgView->height());
    surface.clear(ClothColor);

    Canvas32 canvas(surface);
    canvas.setPenWidth(OutlinePenWidth);
    canvas.setPenColor(OutlinePen);
    canvas.setBrushColor(OutlineBrush);
    for (const ShapeRect* shape : ShapeAsso) {
        const QRect bounds = shape->geometry();
        canvas.rectangle(bounds.left() - 1, bounds.top() - 1, bounds.left() + bounds.width() - 2,
                         bounds.top() + bounds.height() - 2);
    }

    // Every run lays its own banner over the earlier ones, at the same place.
    BitmapLayer* banner = ImgView->addBitmapLayer();
    banner->bitmap().setDrawMode(DrawMode::Blend);
    banner->bitmap().assignKeyed(ImageList2.image(EnglishBanner));
    banner->setLocation(BannerLocation);

    // The aces' homes are the last thing read of the card sprites: a deal or the close may
    // destroy them inside any frame's pump.
    std::array<std::optional<Point>, SlotCount> aceHomes;
    for (int suit = 0; suit < SlotCount; ++suit) {
        if (const TImageZund* ace = FindCardSprite(cardIdOf(suit, 0))) {
            aceHomes[suit] = Point{ace->HomeX, ace->HomeY};
        }
    }
    const SlotSuits suits = slotSuitsOf(aceHomes);

    for (int slot = 0; slot < SlotCount; ++slot) {
        if (suits[slot] == NoSuit) continue;
        const Point at = onView(AceSlots[slot], border);
        canvas.drawTransparent(at.x, at.y, ImageList.image(cardIdOf(suits[slot], KingRank)));
    }

    Bitmap32 sprite;
    for (const PlannedFlight& planned : flightPlan(suits)) {
        sprite.assignKeyed(ImageList.image(planned.cardId));
        sprite.setDrawMode(DrawMode::Blend);
        Flight flight =
            launchFlight(planned.slot, onView(AceSlots[planned.slot], border), Random::below);
        bool flying = true;
        while (flying) {
            const Point at = flightPoint(flight);
            sprite.drawTo(surface, at.x, at.y);
            Pump::sleepAndDispatch(FramePauseMs);
            flying = advanceFlight(flight) && !StopAnimation;
        }
        if (StopAnimation) return;
    }
}
