#pragma once

#include "core/GameModel.h"
#include "core/Hint.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

class QLabel;

namespace vo {

class Announcer;
class FocusFrame;

// The hint on the table: the card to play (or the card to turn) and the place it goes
// outlined, or "No moves left" over the middle of the piles, for two seconds, and the same
// said in words. It changes no card; any change on the table takes it away.
class HintDisplay : public QObject {
public:
    static constexpr int ShownMs = 2000;

    // Shows on `panel`, which carries `model`'s cards, and says it through `announcer`.
    HintDisplay(QWidget& panel, const GameModel& model, Announcer& announcer);

    // Shows `hint`, taken on the table as it lies now, in place of any shown before.
    void show(const Hint& hint);
    // Takes the hint off the table.
    void clear();

    // What is shown: the outline around the card, the one around its target, the message.
    std::optional<QRect> cardOutline() const;
    std::optional<QRect> targetOutline() const;
    QString message() const;
    // What is shown, in words: the card to play and where it goes, the card to turn, or the
    // message.
    QString words() const { return words_; }
    // Ends the showing when it times out.
    const QTimer& timer() const { return timer_; }

private:
    // The rectangle of a card put on `place` now.
    QRect cardRectOn(Place place) const;
    // The foundation slot a card going to its foundation lands on.
    Place foundationFor(int cardId) const;
    void showMessage();
    // The hinted move of card `cardId` to `target`, in words.
    QString moveWords(int cardId, Place target) const;

    QWidget& panel_;
    const GameModel& model_;
    Announcer& announcer_;
    FocusFrame* cardFrame_;
    FocusFrame* targetFrame_;
    QLabel* message_ = nullptr;  // made at the first "No moves left"
    QTimer timer_;
    QString words_;
};

}  // namespace vo
