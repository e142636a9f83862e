#include "table/CardTable.h"

#include "platform/PictureList.h"
#include "platform/Pump.h"
#include "platform/Shapes.h"
#include "core/CardId.h"
#include "core/DealLayout.h"
#include "core/MoveRules.h"
#include "core/Progress.h"
#include "core/SlidePath.h"
#include "core/Timings.h"
#include "table/TImageZund.h"

#include <QEvent>

namespace vo {

namespace {

QString cardSpriteName(int cardId) {
    return QStringLiteral("carta%1").arg(cardId, 2, 10, QLatin1Char('0'));
}

TableCard tableCardOf(const TImageZund& sprite) {
    return {sprite.CardId,
            {sprite.x(), sprite.y()},
            {sprite.HomeX, sprite.HomeY},
            sprite.FaceDown,
            sprite.Layer};
}

}  // namespace

CardTable::CardTable(BevelPanel& panel, const PictureList& cards, GameState& game)
    : QObject(&panel), panel_(panel), cards_(cards), game_(game) {
    panel_.installEventFilter(this);
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &panel_ && event->type() == QEvent::ScreenChangeInternal) {
        for (int id = 0; id < CardCount; ++id) {
            if (TImageZund* card = FindCardSprite(id)) showPicture(card, card->PictureIndex);
        }
    }
    return QObject::eventFilter(watched, event);
}

void CardTable::showPicture(TImageZund* card, int index) const {
    card->PictureIndex = index;
    card->setPicture(cards_.image(index, panel_.devicePixelRatioF()));
}

TImageZund* CardTable::FindCardSprite(int cardId) const {
    return panel_.findChild<TImageZund*>(cardSpriteName(cardId), Qt::FindDirectChildrenOnly);
}

TImageZund* CardTable::CreateCardSprite(int cardId, int imageIndex, int x, int y, bool faceDown,
                                        int layer) {
    auto* sprite = new TImageZund();
    sprite->setObjectName(cardSpriteName(cardId));
    showPicture(sprite, imageIndex);
    sprite->move(x, y);
    sprite->setParent(&panel_);
    sprite->show();
    connect(sprite, &TImageZund::mousePressed, this, &CardTable::ImageMouseDown);
    connect(sprite, &TImageZund::mouseReleased, this, &CardTable::ImageMouseUp);
    connect(sprite, &TImageZund::mouseMoved, this, &CardTable::ImageMouseMove);
    connect(sprite, &TImageZund::clicked, this, &CardTable::ImageClick);
    sprite->CardId = cardId;
    sprite->HomeX = x;
    sprite->HomeY = y;
    sprite->FaceDown = faceDown;
    sprite->Layer = layer;
    return sprite;
}

void CardTable::DestroyCardSprites() {
    for (int id = 0; id < CardCount; ++id) {
        if (TImageZund* sprite = FindCardSprite(id)) {
            // The sprite may be the one whose mouse handler is further down the stack, inside
            // a slide's event pump: take it off the table at once, free it once that is over.
            sprite->hide();
            sprite->setObjectName(QString());
            sprite->setParent(nullptr);
            sprite->deleteLater();
        }
    }
    ++TableGeneration;
    Dragging = false;
    DealRunning_ = false;
}

TableCards CardTable::TableSnapshot() const {
    // One pass over the table's children finds every card; a lookup by name per card id
    // would walk them forty times.
    std::array<const TImageZund*, CardCount> byId{};
    for (const QObject* child : panel_.children()) {
        if (const auto* sprite = qobject_cast<const TImageZund*>(child))
            byId[sprite->CardId] = sprite;
    }
    TableCards cards;
    cards.reserve(CardCount);
    // A deal in progress has made only some of the cards; the others are passed over.
    for (const TImageZund* sprite : byId) {
        if (sprite) cards.push_back(tableCardOf(*sprite));
    }
    return cards;
}

TImageZund* CardTable::FindTargetCard(TImageZund* card) const {
    const int target = targetCardAt(TableSnapshot(), card->CardId, {card->x(), card->y()});
    return target < 0 ? nullptr : FindCardSprite(target);
}

bool CardTable::IsCovered(TImageZund* card) const {
    return isCoveredAt(TableSnapshot(), {card->HomeX, card->HomeY}, card->Layer);
}

void CardTable::AssignLayer(TImageZund* card) const {
    card->Layer = nextLayerAt(TableSnapshot(), card->CardId, {card->HomeX, card->HomeY});
}

bool CardTable::DealCards(Random& random) {
    game_.PlacedCount = 0;
    game_.DealtFlags.fill(false);
    game_.AceSlotTaken.fill(false);
    panel_.setDoubleBuffered(false);
    DestroyCardSprites();
    const unsigned int deal = TableGeneration;
    DealRunning_ = true;

    // The close can run inside any of these pumps and take the table away: the deal then
    // stops without touching a card.
    Pump::dispatch();
    if (TableGeneration != deal) return false;
    for (const DealPlacement& place : DealPlacements()) {
        const int id = DrawRandomCard(game_.DealtFlags, random);
        CreateCardSprite(id, place.faceDown ? CardBackImage : id, place.position.x,
                         place.position.y, place.faceDown, place.layer);
        Pump::sleepAndDispatch(DealPauseMs);
        if (TableGeneration != deal) return false;
    }
    DealRunning_ = false;
    panel_.setDoubleBuffered(true);
    return true;
}

bool CardTable::TakesMouseInput(const TImageZund* card) const {
    // While a deal lays out its cards the table waits; a card taken off the table by a new
    // deal or the close may still hear the end of a press that began before.
    return !DealRunning_ && card->parentWidget() == &panel_;
}

void CardTable::ImageMouseDown(TImageZund* card, Qt::MouseButton, QPoint cursor) {
    if (!TakesMouseInput(card) || card->FaceDown || IsCovered(card)) return;
    Dragging = true;
    card->raise();
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void CardTable::ImageMouseMove(TImageZund* card, QPoint cursor) {
    if (!Dragging || !TakesMouseInput(card)) return;
    card->move(card->x() + cursor.x() - DragLastX, card->y() + cursor.y() - DragLastY);
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void CardTable::ImageClick(TImageZund* card) {
    if (!TakesMouseInput(card) || !card->FaceDown || IsCovered(card)) return;
    showPicture(card, card->CardId);
    card->FaceDown = false;
}

void CardTable::ImageMouseUp(TImageZund* card, Qt::MouseButton, QPoint) {
    if (!TakesMouseInput(card)) return;
    Dragging = false;
    const DropResult drop =
        decideDrop(TableSnapshot(), card->CardId, {card->x(), card->y()}, game_.AceSlotTaken);
    if (drop.freedSlot) game_.AceSlotTaken[*drop.freedSlot] = false;
    if (drop.claimedSlot) game_.AceSlotTaken[*drop.claimedSlot] = true;
    card->HomeX = drop.home.x;
    card->HomeY = drop.home.y;
    card->Layer = drop.layer;

    const unsigned int table = TableGeneration;
    SlideToHome(card);
    if (TableGeneration != table) return;
    UpdateProgress();
}

void CardTable::SlideToHome(TImageZund* card) {
    panel_.setDoubleBuffered(false);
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
    panel_.setDoubleBuffered(true);
}

void CardTable::UpdateProgress() {
    const ProgressCount count = countProgress(TableSnapshot());
    game_.PlacedCount = count.placed;
    emit progressChanged(count.placed, count.faceDown);
    if (count.placed != CardCount) return;

    // Won: nothing can be dragged any more; the pictures stay as they are.
    for (int id = 0; id < CardCount; ++id) {
        if (TImageZund* card = FindCardSprite(id)) card->FaceDown = true;
    }
    emit gameWon();
}

}  // namespace vo
