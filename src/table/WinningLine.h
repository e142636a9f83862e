#pragma once

#include "core/Position.h"

#include <QObject>

#include <vector>

namespace vo {

class CardTable;
class GameModel;
class Pacing;

// A winning line played out on the table: one move about every LineMoveMs, each card
// gliding as a move does, each face-down card turned as soon as a move uncovers it. Any key
// or mouse press stops it, and does nothing else, until the game is won.
class WinningLine : public QObject {
public:
    // Plays on `table`, which shows `model`, at the pace of `pacing`.
    WinningLine(CardTable& table, GameModel& model, Pacing& pacing);

    // Plays `moves` from the table as it lies; returns once they are played, a move is not
    // legal, the player stopped the line or the table went.
    void play(const std::vector<Move>& moves);
    bool isPlaying() const { return playing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Plays `move` and turns the card it uncovered; false when the line cannot go on.
    bool playMove(const Move& move);

    CardTable& table_;
    GameModel& model_;
    Pacing& pacing_;
    bool playing_ = false;
    bool stopped_ = false;
};

}  // namespace vo
