// The cards on the table: making, finding and destroying their sprites, and the table's
// queries asked of them.

#include "app/TForm1.h"
#include "platform/BevelPanel.h"
#include "table/TImageZund.h"
#include "util/GameState.h"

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

TImageZund* TForm1::FindCardSprite(int cardId) const {
    return PanelGioco->findChild<TImageZund*>(cardSpriteName(cardId), Qt::FindDirectChildrenOnly);
}

TImageZund* TForm1::CreateCardSprite(int cardId, int imageIndex, int x, int y, bool faceDown,
                                     int layer) {
    auto* sprite = new TImageZund();
    sprite->setObjectName(cardSpriteName(cardId));
    sprite->setPicture(ImageList.image(imageIndex));
    sprite->move(x, y);
    sprite->setParent(PanelGioco);
    sprite->show();
    connect(sprite, &TImageZund::mousePressed, this, &TForm1::ImageMouseDown);
    connect(sprite, &TImageZund::mouseReleased, this, &TForm1::ImageMouseUp);
    connect(sprite, &TImageZund::mouseMoved, this, &TForm1::ImageMouseMove);
    connect(sprite, &TImageZund::clicked, this, &TForm1::ImageClick);
    sprite->CardId = cardId;
    sprite->HomeX = x;
    sprite->HomeY = y;
    sprite->FaceDown = faceDown;
    sprite->Layer = layer;
    return sprite;
}

void TForm1::DestroyCardSprites() {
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
    DealRunning = false;
}

TableCards TForm1::TableSnapshot() const {
    // One pass over the table's children finds every card; a lookup by name per card id
    // would walk them forty times.
    std::array<const TImageZund*, CardCount> byId{};
    for (const QObject* child : PanelGioco->children()) {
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

TImageZund* TForm1::FindTargetCard(TImageZund* card) const {
    const int target = targetCardAt(TableSnapshot(), card->CardId, {card->x(), card->y()});
    return target < 0 ? nullptr : FindCardSprite(target);
}

bool TForm1::IsCovered(TImageZund* card) const {
    return isCoveredAt(TableSnapshot(), {card->HomeX, card->HomeY}, card->Layer);
}

void TForm1::AssignLayer(TImageZund* card) const {
    card->Layer = nextLayerAt(TableSnapshot(), card->CardId, {card->HomeX, card->HomeY});
}
