#include "table/CardTable.h"

#include "core/GameModel.h"
#include "core/SlidePath.h"
#include "core/TableGeometry.h"
#include "core/Timings.h"
#include "platform/Pacing.h"
#include "platform/PictureList.h"
#include "platform/Shapes.h"
#include "table/TImageZund.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <utility>

namespace vo {

namespace {

QString cardSpriteName(int cardId) {
    return QStringLiteral("carta%1").arg(cardId, 2, 10, QLatin1Char('0'));
}

}  // namespace

CardTable::CardTable(BevelPanel& panel, const PictureList& cards, GameModel& model, Pacing& pacing)
    : QObject(&panel), panel_(panel), cards_(cards), model_(model), pacing_(pacing) {
    panel_.installEventFilter(this);
    connect(&model_, &GameModel::tableCleared, this, &CardTable::DestroyCardSprites);
    connect(&model_, &GameModel::cardDealt, this, &CardTable::CreateCardSprite);
    connect(&model_, &GameModel::cardMoved, this, &CardTable::followCard);
    connect(&model_, &GameModel::cardTurned, this, &CardTable::showFace);
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &panel_ && event->type() == QEvent::MouseButtonPress) emit mouseUsed();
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

void CardTable::CreateCardSprite(int cardId) {
    const TableCard& card = model_.card(cardId);
    auto* sprite = new TImageZund();
    sprite->setObjectName(cardSpriteName(cardId));
    sprite->CardId = cardId;
    showPicture(sprite, card.faceDown ? CardBackImage : cardId);
    sprite->move(card.position.x, card.position.y);
    sprite->setParent(&panel_);
    sprite->show();
    connect(sprite, &TImageZund::mousePressed, this, &CardTable::ImageMouseDown);
    connect(sprite, &TImageZund::mouseReleased, this, &CardTable::ImageMouseUp);
    connect(sprite, &TImageZund::mouseMoved, this, &CardTable::ImageMouseMove);
    connect(sprite, &TImageZund::clicked, this, &CardTable::ImageClick);
    connect(sprite, &TImageZund::doubleClicked, this, &CardTable::ImageDoubleClick);
    connect(sprite, &TImageZund::mouseLost, this, &CardTable::dragLost);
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
    pacing_.tableCleared();
    Dragging = false;
    turnedByClick_ = -1;
    toFoundation_ = -1;
}

void CardTable::followCard(int cardId) {
    const Point at = model_.card(cardId).position;
    if (TImageZund* sprite = FindCardSprite(cardId)) sprite->move(at.x, at.y);
}

void CardTable::showFace(int cardId) {
    // Turned face up, or face down again by an undo.
    if (TImageZund* sprite = FindCardSprite(cardId))
        showPicture(sprite, model_.card(cardId).faceDown ? CardBackImage : cardId);
}

bool CardTable::DealCards(Random& random) {
    PacedRun deal = pacing_.tableLoop();
    // The close can run inside any of these pumps and take the table away: the deal then
    // stops without touching a card.
    Pacing::dispatch();
    if (!deal.goesOn()) return false;
    while (model_.dealNextCard(random) >= 0) {
        if (!deal.pause(DealPauseMs)) return false;
    }
    return true;
}

TImageZund* CardTable::cardFrom(TImageZund* sprite) const {
    // While a deal lays out its cards the table waits; a card taken off the table by a new
    // deal or the close may still hear the end of a press that began before.
    return !model_.DealRunning() && sprite->parentWidget() == &panel_ ? sprite : nullptr;
}

void CardTable::ImageMouseDown(TImageZund* sprite, Qt::MouseButton, QPoint cursor) {
    TImageZund* card = cardFrom(sprite);
    if (card) emit mouseUsed();
    if (!card || !model_.canPickUp(card->CardId)) return;
    Dragging = true;
    card->raise();
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void CardTable::ImageMouseMove(TImageZund* sprite, QPoint cursor) {
    TImageZund* card = cardFrom(sprite);
    if (!Dragging || !card) return;
    const Point at = model_.card(card->CardId).position;
    model_.moveCard(card->CardId, {at.x + cursor.x() - DragLastX, at.y + cursor.y() - DragLastY});
    DragLastX = cursor.x();
    DragLastY = cursor.y();
}

void CardTable::ImageClick(TImageZund* sprite) {
    TImageZund* card = cardFrom(sprite);
    turnedByClick_ = card && model_.turnCard(card->CardId) ? card->CardId : -1;
}

void CardTable::ImageDoubleClick(TImageZund* sprite, Qt::MouseButton button, QPoint cursor) {
    TImageZund* card = cardFrom(sprite);
    // A card the first click turned stays where it is, as after two clicks.
    if (card && button == Qt::LeftButton && doubleClickToFoundation_ &&
        card->CardId != turnedByClick_ && model_.canPickUp(card->CardId) &&
        model_.foundationSlotFor(card->CardId)) {
        emit mouseUsed();
        // The second press, just before, picked the card up: it goes nowhere by hand.
        Dragging = false;
        toFoundation_ = card->CardId;
        return;
    }
    ImageMouseDown(sprite, button, cursor);
}

void CardTable::ImageMouseUp(TImageZund* sprite, Qt::MouseButton, QPoint) {
    TImageZund* card = cardFrom(sprite);
    if (!card) return;
    Dragging = false;
    if (std::exchange(toFoundation_, -1) == card->CardId) {
        sendToFoundation(card->CardId);
    } else {
        releaseWhereItLies(card->CardId);
    }
}

void CardTable::sendToFoundation(int cardId) {
    // Asked again at the release: the table may have changed since the double-click.
    if (const std::optional<int> slot = model_.foundationSlotFor(cardId))
        playGliding(moveStep(cardId, {Place::Kind::Foundation, *slot}));
}

void CardTable::dragLost(TImageZund* sprite) {
    TImageZund* card = cardFrom(sprite);
    if (!Dragging || !card) return;
    Dragging = false;
    // The dialog is still opening: the card glides once its event loop runs.
    QTimer::singleShot(0, this, [this, lost = QPointer<TImageZund>(card)] {
        if (lost && cardFrom(lost)) SlideToHome(lost->CardId);
    });
}

void CardTable::liftAboveTheOthers(int cardId) {
    if (TImageZund* sprite = FindCardSprite(cardId)) sprite->raise();
}

void CardTable::turnAndRecount(int cardId) {
    if (model_.turnCard(cardId)) model_.UpdateProgress();
}

void CardTable::releaseWhereItLies(int cardId) {
    const Point home = model_.card(cardId).home;
    const Point drop = model_.card(cardId).position;
    if (model_.releaseCard(cardId, drop).home != home) {
        emit moveMade(cardId);
    } else if (!IsNear(drop, home)) {
        emit moveRefused(cardId);
    }
    slideAndRecount(cardId);
}

bool CardTable::playGliding(const GameStep& step) {
    if (!model_.playStep(step, GameModel::Landing::LeftToView)) return false;
    if (step.kind == GameStep::Kind::Move) emit moveMade(step.cardId);
    glideHome(step.cardId);
    return true;
}

bool CardTable::glideHome(int cardId) {
    // A card taken back or played again may lie beneath cards raised since it last moved.
    liftAboveTheOthers(cardId);
    return slideAndRecount(cardId);
}

bool CardTable::slideAndRecount(int cardId) {
    const PacedRun glide = pacing_.tableLoop();
    // A release nested in the slide may give the card a home that the slide does not follow:
    // the card glides on until it rests at its home.
    do SlideToHome(cardId);
    while (glide.goesOn() && model_.card(cardId).position != model_.card(cardId).home);
    if (!glide.goesOn()) return false;
    model_.UpdateProgress();
    return true;
}

void CardTable::SlideToHome(int cardId) {
    PacedRun slide = pacing_.tableLoop();
    ++slides_;
    const Point home = model_.card(cardId).home;
    const Point start = model_.card(cardId).position;
    // The slide follows its own point: a drag or a new home given to the card meanwhile is
    // overridden by the next step.
    for (Point at = start; at != home;) {
        at = nextSlidePoint(at, start, home);
        model_.moveCard(cardId, at);
        // A new deal or the close inside the pump took the card away.
        if (!slide.pause(SlidePauseMs)) break;
    }
    --slides_;
}

}  // namespace vo
