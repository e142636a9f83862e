/*
 * Plays a deal out with FollowHint and turns the recorded steps into text. hintPlayReport plays
 * the game once and hands it to words or json, which both tell a turn from a move by the step's
 * kind and leave the moves to moveWords and moveJson.
 */
#include "app/HintPlayReport.h"

#include "app/MoveWords.h"
#include "core/HintFollower.h"

#include <QCoreApplication>
#include <QStringList>

namespace vo {

namespace {

QString words(std::uint32_t number, const FollowedGame& game) {
    QString text =
        QCoreApplication::translate("HintPlayReport", "Deal %1 played by the hint:\n").arg(number);
    for (size_t s = 0; s < game.steps.size(); ++s) {
        const Hint& step = game.steps[s];
        const QString what =
            step.kind == Hint::Kind::Turn
                ? QCoreApplication::translate("HintPlayReport", "turn the card of pile %1")
                      .arg(step.pile + 1)
                : moveWords(step.move);
        // The number is padded to three columns, so steps 1 to 999 line up: s = 0 gives "  1. ".
        text += QStringLiteral("%1. %2\n").arg(s + 1, 3).arg(what);
    }
    text += game.won ? QCoreApplication::translate("HintPlayReport", "Won in %1 steps.\n")
                           .arg(game.steps.size())
                     : QCoreApplication::translate("HintPlayReport",
                                                   "Lost after %1 steps: no moves left.\n")
                           .arg(game.steps.size());
    return text;
}

QString json(std::uint32_t number, const FollowedGame& game) {
    QStringList steps;
    for (const Hint& step : game.steps) {
        // The pile stays counted from 0 here: a turn on pile 3 is "turn the card of pile 4" in
        // words.
        steps.append(step.kind == Hint::Kind::Turn ? QStringLiteral("{\"turn\": %1}").arg(step.pile)
                                                   : moveJson(step.move));
    }
    // The deal number fills %1 by itself; the two strings then take the lowest places left, %2 and
    // %3.
    return QStringLiteral("{\"deal\": %1, \"won\": %2, \"steps\": [%3]}\n")
        .arg(number)
        .arg(game.won ? QStringLiteral("true") : QStringLiteral("false"),
             steps.join(QStringLiteral(", ")));
}

}  // namespace

QString hintPlayReport(std::uint32_t number, bool asJson) {
    const FollowedGame game = FollowHint(number);
    return asJson ? json(number, game) : words(number, game);
}

}  // namespace vo
