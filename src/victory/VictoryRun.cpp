#include "victory/VictoryRun.h"

#include "look/TableLook.h"
#include "platform/ColorKey.h"
#include "platform/ImgView32.h"
#include "platform/PictureList.h"
#include "platform/Pacing.h"
#include "platform/Shapes.h"
#include "core/CardId.h"
#include "core/Flight.h"
#include "core/GameModel.h"
#include "core/HiddenKeys.h"
#include "core/Timings.h"
#include "core/VictoryPlan.h"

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

VictoryRun::VictoryRun(BevelPanel& panel, ImgView32& view, GameModel& model, Pacing& pacing,
                       const PictureList& cards, const PictureList& banners, Random& random)
    : QObject(&panel),
      panel_(panel),
      view_(view),
      model_(model),
      pacing_(pacing),
      cards_(cards),
      banners_(banners),
      random_(random) {}

void VictoryRun::PlayVictoryAnimation() {
    std::optional<PacedRun> run = pacing_.animation();
    if (!run || !run->goesOn()) return;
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

    // The aces' homes are the last thing read of the table: a deal or the close may clear it
    // inside any frame's pump.
    std::array<std::optional<Point>, SlotCount> aceHomes;
    for (int suit = 0; suit < SlotCount; ++suit) {
        const int ace = cardIdOf(suit, 0);
        if (model_.isOnTable(ace)) aceHomes[size_t(suit)] = model_.card(ace).home;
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
            const bool goesOn = run->pause(FramePauseMs);
            flying = advanceFlight(flight) && goesOn;
        }
        if (!run->goesOn()) return;
    }
}

void VictoryRun::FormKeyPress(char32_t key) {
    // The buffer keeps its eight letters while the finish they started runs.
    if (collectHiddenKey(KeyBuffer, key)) ForceFinish();
    endHiddenKeyBlock(KeyBuffer);
}

void VictoryRun::ForceFinish() {
    // No game on the table yet.
    if (!model_.isOnTable(KingOfBatons)) return;
    // A deal still lays out its cards: finished inside its pauses, the new game would be shown
    // under the victory once dealt, or with aces on slots it does not hold. The finish waits
    // for the word to be typed again.
    if (model_.DealRunning() || !model_.placeAcesOnFoundations()) return;
    emit finishStarted();
    PlayVictoryAnimation();
}

}  // namespace vo
