#pragma once

#include "core/Progress.h"

#include <QObject>
#include <QString>

namespace vo {

class Announcer;
class CardTable;
class GameModel;

// What a player hears after each move on the table, by the mouse or by the keys: a card
// gone onto another or to a foundation, a move refused, a card turned, the counts that
// changed and the win, each move said once when the card has come to rest. A face-down card
// is never named.
class PlayNarration : public QObject {
    Q_OBJECT

public:
    // Tells through `announcer` what happens on `table`, which plays `model`.
    PlayNarration(const GameModel& model, const CardTable& table, Announcer& announcer);

    // A step of the history was taken back (`undone`) or played again on card `cardId`; it is
    // said with the counts once the card rests.
    void stepTaken(int cardId, bool undone);

private:
    void cardMoved(int cardId);
    void moveRefused(int cardId);
    void cardTurned(int cardId);
    void countsChanged(int placed, int faceDown);

    const GameModel& model_;
    Announcer& announcer_;
    QString move_;  // the move made, said with the counts once its card rests
    ProgressCount counts_;
};

}  // namespace vo
