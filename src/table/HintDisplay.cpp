#include "table/HintDisplay.h"

#include "look/TableLook.h"
#include "platform/Announcer.h"
#include "table/FocusFrame.h"
#include "table/TablePlaces.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLabel>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vo {

namespace {

const QString LabelStyle = QStringLiteral(
    "QLabel { background: black; color: yellow; border: 2px solid yellow; padding: 6px; }");
// The gap between the outlined card and how sure the hint is.
constexpr int CertaintyGap = 4;

// The middle of the grid of piles, where the message shows.
QPoint pilesCentre() {
    const Point first = PileSlots.front().front();
    const Point last = PileSlots.back().back();
    return QPoint((first.x + last.x + CardSize.width()) / 2,
                  (first.y + last.y + CardSize.height()) / 2);
}

std::optional<QRect> outlineOf(const FocusFrame* frame) {
    if (frame->isHidden()) return std::nullopt;
    return frame->geometry();
}

}  // namespace

HintDisplay::HintDisplay(QWidget& panel, const GameModel& model, Announcer& announcer)
    : QObject(&panel),
      panel_(panel),
      model_(model),
      announcer_(announcer),
      cardFrame_(new FocusFrame(&panel)),
      targetFrame_(new FocusFrame(&panel)) {
    timer_.setSingleShot(true);
    // Two seconds, not the coarse timer's "up to a tenth of a second early".
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(ShownMs);
    connect(&timer_, &QTimer::timeout, this, &HintDisplay::clear);
    connect(&model_, &GameModel::tableCleared, this, &HintDisplay::clear);
    for (auto changed : {&GameModel::cardDealt, &GameModel::cardMoved, &GameModel::cardTurned})
        connect(&model_, changed, this, &HintDisplay::clear);
}

void HintDisplay::ask(const SeenPosition& seen) {
    clear();
    const unsigned asked = asked_;
    auto* answer = new QFutureWatcher<Hint>(this);
    connect(answer, &QFutureWatcher<Hint>::finished, this, [this, answer, asked] {
        answer->deleteLater();
        if (asked == asked_) show(answer->result());
    });
    // The search works on its own copy of the table seen, and owes nothing to the window.
    answer->setFuture(QtConcurrent::run(BestHint, seen));
}

void HintDisplay::show(const Hint& hint) {
    clear();
    switch (hint.kind) {
        case Hint::Kind::NoMoves:
            showMessage();
            words_ = message();
            break;
        case Hint::Kind::Turn: {
            const Place pile{Place::Kind::Pile, hint.pile};
            cardFrame_->surround(cardRectOn(pile));
            cardFrame_->raise();
            words_ = QCoreApplication::translate("HintDisplay", "Hint: turn the card on %1")
                         .arg(placeTitle(pile));
            showCertainty(hint, cardFrame_->geometry());
            break;
        }
        case Hint::Kind::Move: {
            const Point home = model_.card(hint.move.card).home;
            cardFrame_->surround(QRect(QPoint(home.x, home.y), CardSize));
            const Place target = model_.stepOf(hint.move).to;
            targetFrame_->surround(cardRectOn(target));
            cardFrame_->raise();
            targetFrame_->raise();
            words_ = moveWords(hint.move.card, target);
            showCertainty(hint, cardFrame_->geometry());
            break;
        }
    }
    timer_.start();
    if (hint.kind != Hint::Kind::NoMoves) words_ += QStringLiteral(". ") + certainty();
    announcer_.announce(words_);
}

QString HintDisplay::moveWords(int cardId, Place target) const {
    const QString card = QCoreApplication::translate("HintDisplay", "the %1 on %2")
                             .arg(cardName(cardId), placeTitle(model_.placeOf(cardId)));
    const std::vector<TableCard> resting = model_.cardsOn(target);
    if (resting.empty())
        return QCoreApplication::translate("HintDisplay", "Hint: %1 to %2")
            .arg(card, placeTitle(target));
    return QCoreApplication::translate("HintDisplay", "Hint: %1 onto the %2 on %3")
        .arg(card, cardName(resting.back().cardId), placeTitle(target));
}

void HintDisplay::clear() {
    ++asked_;
    timer_.stop();
    cardFrame_->hide();
    targetFrame_->hide();
    if (message_) message_->hide();
    if (certainty_) certainty_->hide();
}

std::optional<QRect> HintDisplay::cardOutline() const { return outlineOf(cardFrame_); }

std::optional<QRect> HintDisplay::targetOutline() const { return outlineOf(targetFrame_); }

QString HintDisplay::message() const {
    return message_ && !message_->isHidden() ? message_->text() : QString();
}

QString HintDisplay::certainty() const {
    return certainty_ && !certainty_->isHidden() ? certainty_->text() : QString();
}

QString HintDisplay::certaintyText(const Hint& hint) {
    if (hint.winning == 0) return tr("The deal looks lost");
    // Rounded to tenths, yet never "10" while an arrangement loses, nor "0" while one wins.
    const int tenths =
        hint.winning == hint.arrangements
            ? 10
            : std::clamp((20 * hint.winning + hint.arrangements) / (2 * hint.arrangements), 1, 9);
    return tr("Wins in %1 of 10 ways the unseen cards may lie").arg(tenths);
}

void HintDisplay::showMessage() {
    // Made when first needed: laying out its text at start-up would delay the window.
    if (!message_) {
        message_ = new QLabel(QCoreApplication::translate("HintDisplay", "No moves left"), &panel_);
        message_->setObjectName(QStringLiteral("HintMessage"));
        // Presses go through to the cards beneath, as through the outlines.
        message_->setAttribute(Qt::WA_TransparentForMouseEvents);
        message_->setStyleSheet(LabelStyle);
        message_->adjustSize();
        QRect box = message_->rect();
        box.moveCenter(pilesCentre());
        message_->move(box.topLeft());
    }
    message_->show();
    message_->raise();
}

void HintDisplay::showCertainty(const Hint& hint, const QRect& besideCard) {
    if (!certainty_) {
        certainty_ = new QLabel(&panel_);
        certainty_->setObjectName(QStringLiteral("HintCertainty"));
        certainty_->setStyleSheet(LabelStyle);
        // It lies over the cards for a moment, and must not catch a click meant for them.
        certainty_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    certainty_->setText(certaintyText(hint));
    certainty_->adjustSize();
    // Below the outlined card, or above it at the foot of the table, always inside the table.
    QRect box = certainty_->rect();
    box.moveCenter(besideCard.center());
    box.moveTop(besideCard.bottom() + CertaintyGap);
    if (box.bottom() > panel_.height()) box.moveBottom(besideCard.top() - CertaintyGap);
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, panel_.width() - box.width())));
    certainty_->move(box.topLeft());
    certainty_->show();
    certainty_->raise();
}

QRect HintDisplay::cardRectOn(Place place) const {
    const Point spot = cardSpotOf(model_, place);
    return QRect(QPoint(spot.x, spot.y), CardSize);
}

}  // namespace vo
