#include "table/HintDisplay.h"

#include "look/TableLook.h"
#include "table/FocusFrame.h"
#include "table/TablePlaces.h"

#include <QLabel>

namespace vo {

namespace {

const QString NoMovesText = QStringLiteral("No moves left");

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

HintDisplay::HintDisplay(QWidget& panel, const GameModel& model)
    : QObject(&panel),
      panel_(panel),
      model_(model),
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
            break;
        case Hint::Kind::Turn:
            cardFrame_->surround(cardRectOn({Place::Kind::Pile, hint.pile}));
            cardFrame_->raise();
            break;
        case Hint::Kind::Move: {
            const Point home = model_.card(hint.move.card).home;
            cardFrame_->surround(QRect(QPoint(home.x, home.y), CardSize));
            const Place target = hint.move.to == ToFoundation
                                     ? foundationFor(hint.move.card)
                                     : Place{Place::Kind::Pile, hint.move.to};
            targetFrame_->surround(cardRectOn(target));
            cardFrame_->raise();
            targetFrame_->raise();
            break;
        }
    }
    timer_.start();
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
        message_ = new QLabel(NoMovesText, &panel_);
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
