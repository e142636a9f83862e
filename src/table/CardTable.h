#pragma once

#include "core/CardId.h"
#include "core/GameHistory.h"
#include "core/Random.h"

#include <QObject>
#include <QPoint>

namespace vo {

class BevelPanel;
class GameModel;
class Pacing;
class PictureList;
class TImageZund;

// The view of the cards on the table panel: a sprite per card of the model, kept where the
// model says the card lies and showing its face or back. The player's mouse on a sprite
// becomes the model's commands; the deal's pace and the slide home are played here.
class CardTable : public QObject {
    Q_OBJECT

public:
    // Cards go on `panel`, drawn from `cards` (faces by card id, then the back); the deal and
    // the slide keep to `pacing`.
    CardTable(BevelPanel& panel, const PictureList& cards, GameModel& model, Pacing& pacing);

    // The sprite of card `cardId`, null when it is not on the table.
    TImageZund* FindCardSprite(int cardId) const;

    // Deals forty cards drawn from `random` onto the piles, one at a time with a pause, on a
    // table the model has just cleared. False when the close or a new deal took the table
    // away meanwhile.
    bool DealCards(Random& random);

    // The player's mouse on the cards: press to pick up, move to drag, release to drop,
    // click to turn.
    void ImageMouseDown(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    void ImageMouseMove(TImageZund* card, QPoint cursor);
    void ImageMouseUp(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    // A dialog took the mouse from a drag: the card glides home as after a refused drop.
    void dragLost(TImageZund* card);
    void ImageClick(TImageZund* card);
    // A double-click, after the press that began it: with the choice on, it sends a card that
    // lay face up before the first click to its foundation, when it may go there, at the
    // release; otherwise it is one more press, as it always was.
    void ImageDoubleClick(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    bool isDragging() const { return Dragging; }
    // The player's choice that a double-click sends a card to its foundation.
    void setDoubleClickToFoundation(bool on) { doubleClickToFoundation_ = on; }

    // Lays card `cardId` above every other card, as a card picked up lies.
    void liftAboveTheOthers(int cardId);
    // Turns card `cardId` face up, where it may be turned, and recounts the progress: a click
    // and its release, by the keys.
    void turnAndRecount(int cardId);

    // Lets card `cardId` go where it lies: the move rules give it its home, it glides there
    // and the progress is recounted. The end of every drop, by the mouse or by the keys.
    void releaseWhereItLies(int cardId);
    // Plays `step` on the table: the card glides to its new home as a move does (a turned
    // card shows its face) and the progress is recounted. False, changing nothing, when the
    // step is not legal now.
    bool playGliding(const GameStep& step);
    // Raises card `cardId` over the others, glides it to its home and recounts: the end of
    // every move, undo and redo. False when a new deal or the close took the table meanwhile.
    bool glideHome(int cardId);

    // Glides card `cardId` in steps from where it lies to its home.
    void SlideToHome(int cardId);
    // A slide is under way (also one further down the stack).
    bool isSliding() const { return slides_ > 0; }

signals:
    // The player pressed the mouse on the table or on a card.
    void mouseUsed();
    // Card `cardId` was let go away from its place, and the rules sent it back there.
    void moveRefused(int cardId);
    // Card `cardId` was let go, and the rules gave it a new place, where it glides now.
    void moveMade(int cardId);

protected:
    // A table moved to a screen of another density shows its cards from that density's set.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The model's changes, mirrored on the sprites.
    void CreateCardSprite(int cardId);
    void DestroyCardSprites();
    void followCard(int cardId);
    void showFace(int cardId);
    void sendToFoundation(int cardId);
    // Slides card `cardId` home and recounts; false when the table went meanwhile.
    bool slideAndRecount(int cardId);

    TImageZund* cardFrom(TImageZund* sprite) const;
    // Shows picture `index` on `card`, drawn for the screen the table is on.
    void showPicture(TImageZund* card, int index) const;

    BevelPanel& panel_;
    const PictureList& cards_;
    GameModel& model_;
    Pacing& pacing_;

    bool Dragging = false;  // a card follows the cursor
    int DragLastX = 0;      // screen cursor at the last drag event
    int DragLastY = 0;
    int slides_ = 0;  // slides running, nested in one another's pumps
    bool doubleClickToFoundation_ = true;
    int turnedByClick_ = -1;  // the card the last click turned, if it turned one
    int toFoundation_ = -1;   // the card a double-click sends to its foundation at the release
};

}  // namespace vo
