#pragma once

#include "core/Random.h"

#include <QObject>

#include <string>

namespace vo {

class BevelPanel;
class CardTable;
class ImgView32;
class PictureList;

// The end of a game: the victory animation over the table, and the hidden finish that the
// hidden word typed on the main window starts.
class VictoryRun : public QObject {
    Q_OBJECT

public:
    // The animation covers `panel` inside its border with `view`, drawing the cards of
    // `table` from `cards` and the banner from `banners`; flights draw from `random`.
    VictoryRun(BevelPanel& panel, ImgView32& view, const CardTable& table, const PictureList& cards,
               const PictureList& banners, Random& random);

    // Covers the table with the won picture and flies the forty cards off the foundations;
    // returns when the last has flown or StopAnimation is raised. The view stays shown.
    void PlayVictoryAnimation();

    // Collects one character typed on the main window; the hidden word calls ForceFinish.
    void FormKeyPress(char32_t key);

    // Lays the four aces on the foundations and plays the victory animation, counting nothing;
    // does nothing while card 39 or an ace is not on the table.
    void ForceFinish();

    bool StopAnimation = false;  // asks a running animation to end
    std::string KeyBuffer;       // letters typed on the main window

signals:
    // The hidden finish ends the game in play: the game clock stops.
    void finishStarted();

private:
    BevelPanel& panel_;
    ImgView32& view_;
    const CardTable& table_;
    const PictureList& cards_;
    const PictureList& banners_;
    Random& random_;
};

}  // namespace vo
