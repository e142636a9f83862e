#pragma once

#include "core/GameModel.h"
#include "core/Hint.h"
#include "core/Position.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

class QLabel;

namespace vo {

class Announcer;
class FocusFrame;

// The hint on the table: the card to play (or the card to turn) and the place it goes
// outlined, with how sure the hint is beside it, or "No moves left" over the middle of the
// piles, for two seconds, and the same said in words. It changes no card; any change on the
// table takes it away.
class HintDisplay : public QObject {
    Q_OBJECT

public:
    static constexpr int ShownMs = 2000;

    // Shows on `panel`, which carries `model`'s cards, and says it through `announcer`.
    HintDisplay(QWidget& panel, const GameModel& model, Announcer& announcer);

    // Takes what shows off the table and works out the hint for `seen`, the table as the player
    // sees it now, beside the window; shows it when ready, unless the hint was asked again, or
    // the table changed, or the hint was taken off in the meantime.
    void ask(const SeenPosition& seen);
    // Shows `hint`, taken on the table as it lies now, in place of any shown before.
    void show(const Hint& hint);
    // Takes the hint off the table, and drops one still being worked out.
    void clear();

    // What is shown: the outline around the card, the one around its target, the message, and
    // how sure the hint is.
    std::optional<QRect> cardOutline() const;
    std::optional<QRect> targetOutline() const;
    QString message() const;
    // What is shown, in words: the card to play and where it goes, the card to turn, or the
    // message.
    QString words() const { return words_; }
    QString certainty() const;

    // How sure `hint` is, in words: in how many of ten ways the unseen cards may lie its step
    // still wins, or that the deal looks lost.
    static QString certaintyText(const Hint& hint);
    // Ends the showing when it times out.
    const QTimer& timer() const { return timer_; }

private:
    // The rectangle of a card put on `place` now.
    QRect cardRectOn(Place place) const;
    void showMessage();
    // The hinted move of card `cardId` to `target`, in words.
    QString moveWords(int cardId, Place target) const;
    void showCertainty(const Hint& hint, const QRect& besideCard);

    QWidget& panel_;
    const GameModel& model_;
    Announcer& announcer_;
    FocusFrame* cardFrame_;
    FocusFrame* targetFrame_;
    QLabel* message_ = nullptr;    // made at the first "No moves left"
    QLabel* certainty_ = nullptr;  // made at the first hint that names a step
    QTimer timer_;
    QString words_;
    unsigned asked_ =
        0;  // counts the hints asked and taken off: an answer for an older count is stale
};

}  // namespace vo
