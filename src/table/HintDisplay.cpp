#include "table/HintDisplay.h"

#include "look/TableLook.h"
#include "platform/Announcer.h"
#include "table/FocusFrame.h"
#include "table/TablePlaces.h"

#include <QCoreApplication>
#include <QLabel>

namespace vo {

namespace {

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
    timer_.setInterval(ShownMs);
    connect(&timer_, &QTimer::timeout, this, &HintDisplay::clear);
    connect(&model_, &GameModel::tableCleared, this, &HintDisplay::clear);
    for (auto changed : {&GameModel::cardDealt, &GameModel::cardMoved, &GameModel::cardTurned})
        connect(&model_, changed, this, &HintDisplay::clear);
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
            break;
        }
        case Hint::Kind::Move: {
            const Point home = model_.card(hint.move.card).home;
            cardFrame_->surround(QRect(QPoint(home.x, home.y), CardSize));
            const Place target = hint.move.to == ToFoundation
                                     ? foundationFor(hint.move.card)
                                     : Place{Place::Kind::Pile, hint.move.to};
            targetFrame_->surround(cardRectOn(target));
            cardFrame_->raise();
            targetFrame_->raise();
            words_ = moveWords(hint.move.card, target);
            break;
        }
    }
    timer_.start();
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
    timer_.stop();
    cardFrame_->hide();
    targetFrame_->hide();
    if (message_) message_->hide();
}

std::optional<QRect> HintDisplay::cardOutline() const { return outlineOf(cardFrame_); }

std::optional<QRect> HintDisplay::targetOutline() const { return outlineOf(targetFrame_); }

QString HintDisplay::message() const {
    return message_ && !message_->isHidden() ? message_->text() : QString();
}

void HintDisplay::showMessage() {
    // Made when first needed: laying out its text at start-up would delay the window.
    if (!message_) {
        message_ = new QLabel(QCoreApplication::translate("HintDisplay", "No moves left"), &panel_);
        message_->setObjectName(QStringLiteral("HintMessage"));
        // Presses go through to the cards beneath, as through the outlines.
        message_->setAttribute(Qt::WA_TransparentForMouseEvents);
        message_->setStyleSheet(
            QStringLiteral("QLabel { background: black; color: yellow; border: 2px solid yellow; "
                           "padding: 6px; }"));
        message_->adjustSize();
        QRect box = message_->rect();
        box.moveCenter(pilesCentre());
        message_->move(box.topLeft());
    }
    message_->show();
    message_->raise();
}

QRect HintDisplay::cardRectOn(Place place) const {
    const Point spot = cardSpotOf(model_, place);
    return QRect(QPoint(spot.x, spot.y), CardSize);
}

Place HintDisplay::foundationFor(int cardId) const {
    // The slot its suit is built on; an ace takes the first free slot from the top.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::vector<TableCard> resting = model_.cardsOn({Place::Kind::Foundation, slot});
        if (!resting.empty() && sameSuit(resting.back().cardId, cardId))
            return {Place::Kind::Foundation, slot};
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!model_.AceSlotTaken()[size_t(slot)]) return {Place::Kind::Foundation, slot};
    }
    return {Place::Kind::Foundation, 0};
}

}  // namespace vo
