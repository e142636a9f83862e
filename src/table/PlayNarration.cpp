#include "table/PlayNarration.h"

#include "core/GameModel.h"
#include "platform/Announcer.h"
#include "table/CardTable.h"
#include "table/TablePlaces.h"

#include <QStringList>

#include <utility>

namespace vo {

namespace {

QString capitalized(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

PlayNarration::PlayNarration(const GameModel& model, const CardTable& table, Announcer& announcer)
    : QObject(&announcer), model_(model), announcer_(announcer) {
    connect(&table, &CardTable::moveMade, this, &PlayNarration::cardMoved);
    connect(&table, &CardTable::moveRefused, this, &PlayNarration::moveRefused);
    connect(&model_, &GameModel::cardTurned, this, &PlayNarration::cardTurned);
    connect(&model_, &GameModel::progressChanged, this, &PlayNarration::countsChanged);
    // The counts start from the table as dealt or laid.
    connect(&model_, &GameModel::cardDealt, this, [this] { counts_ = model_.progress(); });
    connect(&model_, &GameModel::tableCleared, this, [this] { move_.clear(); });
    connect(&model_, &GameModel::gameWon, this,
            [this] { announcer_.announce(tr("The game is won!")); });
}

void PlayNarration::cardMoved(int cardId) {
    const Place place = model_.placeOf(cardId);
    const QString card = capitalized(cardName(cardId));
    if (place.kind == Place::Kind::Foundation) {
        move_ = tr("%1 to foundation %2").arg(card).arg(place.index + 1);
        return;
    }
    const std::vector<TableCard> resting = model_.cardsOn(place);
    // The card rests on top of its new pile, face up on a face-up card.
    move_ = resting.size() < 2
                ? card
                : tr("%1 on the %2").arg(card, cardName(resting[resting.size() - 2].cardId));
}

void PlayNarration::moveRefused(int cardId) {
    move_ = tr("Not allowed; the %1 goes back").arg(cardName(cardId));
}

void PlayNarration::cardTurned(int cardId) {
    // An undo turns a card face down again: it is not named, and the undo says what happened.
    if (!model_.card(cardId).faceDown) move_ = tr("Turned: %1").arg(cardName(cardId));
}

void PlayNarration::stepTaken(int cardId, bool undone) {
    if (!undone) {
        // The model has played the step again: a turn was told by cardTurned, a move is told now.
        if (model_.history().at(model_.stepsDone() - 1).kind == GameStep::Kind::Move)
            cardMoved(cardId);
        move_ = tr("Redone: %1").arg(move_);
        return;
    }
    const QString place = placeTitle(model_.placeOf(cardId));
    move_ = model_.card(cardId).faceDown
                ? tr("Undone: the card on %1 is face down again").arg(place)
                : tr("Undone: the %1 goes back to %2").arg(cardName(cardId), place);
}

void PlayNarration::countsChanged(int placed, int faceDown) {
    QStringList said;
    if (!move_.isEmpty()) said << std::exchange(move_, QString());
    if (placed != counts_.placed) said << tr("%n placed", nullptr, placed);
    if (faceDown != counts_.faceDown) said << tr("%n face down", nullptr, faceDown);
    counts_ = {placed, faceDown};
    if (!said.isEmpty()) announcer_.announce(said.join(QStringLiteral(". ")));
}

}  // namespace vo
