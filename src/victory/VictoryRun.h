#pragma once

#include "core/Random.h"

#include <QObject>

#include <string>

namespace vo {

class BevelPanel;
class GameModel;
class ImgView32;
class Pacing;
class PictureList;

// The end of a game: the victory animation over the table, and the hidden finish that the
// hidden word typed on the main window starts.
class VictoryRun : public QObject {
    Q_OBJECT

public:
    // The animation covers `panel` inside its border with `view`, drawing the foundations of
    // `model` from `cards` and the banner from `banners`, at the pace of `pacing`; flights
    // draw from `random`.
    VictoryRun(BevelPanel& panel, ImgView32& view, GameModel& model, Pacing& pacing,
               const PictureList& cards, const PictureList& banners, Random& random);

    // Covers the table with the won picture and flies the forty cards off the foundations;
    // returns when the last has flown or the animations are told to stop. The view stays
    // shown. Starts nothing while the window closes or too many runs are nested already.
    void PlayVictoryAnimation();

    // Collects one character typed on the main window; the hidden word calls ForceFinish.
    void FormKeyPress(char32_t key);

    // Lays the four aces on the foundations and plays the victory animation, counting nothing;
    // does nothing while a deal runs or card 39 or an ace is not on the table.
    void ForceFinish();

    std::string KeyBuffer;       // letters typed on the main window

signals:
    // The hidden finish ends the game in play: the game clock stops.
    void finishStarted();

private:
    BevelPanel& panel_;
    ImgView32& view_;
    GameModel& model_;
    Pacing& pacing_;
    const PictureList& cards_;
    const PictureList& banners_;
    Random& random_;
};

}  // namespace vo
