#pragma once

#include "core/GameState.h"
#include "core/Random.h"
#include "core/TableGeometry.h"

#include <QObject>
#include <QPoint>

namespace vo {

class BevelPanel;
class PictureList;
class TImageZund;

// The cards on the table panel: it makes, finds and destroys their sprites, lays out a deal,
// takes the player's mouse on them, glides them home and counts the progress. It changes
// the game in play it is given, and tells its owner what happened through signals.
class CardTable : public QObject {
    Q_OBJECT

public:
    // Cards go on `panel`, drawn from `cards` (faces by card id, then the back).
    CardTable(BevelPanel& panel, const PictureList& cards, GameState& game);

    // The sprite of card `cardId`, null when it is not on the table.
    TImageZund* FindCardSprite(int cardId) const;
    // Makes the sprite of card `cardId` showing picture `imageIndex`, at rest at (x, y).
    TImageZund* CreateCardSprite(int cardId, int imageIndex, int x, int y, bool faceDown,
                                 int layer);
    // Takes every card off the table; a loop running further down the stack notices.
    void DestroyCardSprites();

    // The table's queries over what lies on it now.
    TableCards TableSnapshot() const;
    TImageZund* FindTargetCard(TImageZund* card) const;
    bool IsCovered(TImageZund* card) const;
    void AssignLayer(TImageZund* card) const;

    // Clears the table and the game's counts and deals forty cards drawn from `random` onto
    // the piles, one at a time with a pause. False when the close or a new deal took the table away
    // meanwhile.
    bool DealCards(Random& random);
    // A deal is laying out its cards; the table takes no mouse input meanwhile.
    bool DealRunning() const { return DealRunning_; }

    // The player's mouse on the cards: press to pick up, move to drag, release to drop,
    // click to turn.
    void ImageMouseDown(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    void ImageMouseMove(TImageZund* card, QPoint cursor);
    void ImageMouseUp(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    void ImageClick(TImageZund* card);
    bool isDragging() const { return Dragging; }
    // Counts the times the cards were taken off the table (wraps by design).
    unsigned int tableGeneration() const { return TableGeneration; }

    // Glides `card` in steps from where it lies to its home.
    void SlideToHome(TImageZund* card);

    // Recounts the placed and the face-down cards; with all forty placed the table freezes
    // (every card face down, so none can be dragged) and the game is won.
    void UpdateProgress();

protected:
    // A table moved to a screen of another density shows its cards from that density's set.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void progressChanged(int placed, int faceDown);
    // Emitted once the won table is frozen; the winning release returns after its handlers.
    void gameWon();

private:
    bool TakesMouseInput(const TImageZund* card) const;
    // Shows picture `index` on `card`, drawn for the screen the table is on.
    void showPicture(TImageZund* card, int index) const;

    BevelPanel& panel_;
    const PictureList& cards_;
    GameState& game_;

    bool Dragging = false;  // a card follows the cursor
    int DragLastX = 0;      // screen cursor at the last drag event
    int DragLastY = 0;
    bool DealRunning_ = false;
    // Raised whenever the sprites are destroyed (a new deal, the close), so that a deal or a
    // slide interrupted by its own event pump learns that its cards are gone. Wraps by design.
    unsigned int TableGeneration = 0;
};

}  // namespace vo
