/*
 * Deals a numbered table, has it solved and formats both as text. solveReport passes the same
 * Position to Solve and to the formatter, so the piles printed are the ones the verdict and the
 * moves refer to. words and json only read these results; the moves are written by moveWords and
 * moveJson.
 */
#include "app/SolveReport.h"

#include "app/MoveWords.h"
#include "core/CardNames.h"
#include "core/Position.h"
#include "core/Solver.h"

#include <QCoreApplication>
#include <QStringList>

namespace vo {

namespace {

// Piles are counted from 1 in words, from 0 in JSON.
QString pileWords(const Pile& pile) {
    QStringList cards;
    for (size_t i = 0; i < pile.cards.size(); ++i) {
        const QString name = cardNameInDigits(pile.cards[i]);
        // The face-down cards are the first ones of the pile, from the bottom: with faceDown at 2,
        // the cards at 0 and 1 get brackets and the rest do not.
        cards.append(static_cast<int>(i) < pile.faceDown
                         ? QLatin1Char('[') + name + QLatin1Char(']')
                         : name);
    }
    return cards.join(QStringLiteral(", "));
}

QString words(std::uint32_t number, const Position& deal, const Solution& solution) {
    QString text = QCoreApplication::translate(
                       "SolveReport",
                       "Deal %1\n"
                       "Piles from bottom to top, row by row from the top, left to right; "
                       "face-down cards in brackets:\n")
                       .arg(number);
    // Each pile has its own line, even an empty one, so the line numbers match the pile numbers
    // used in the moves.
    for (size_t p = 0; p < deal.piles.size(); ++p) {
        text += QStringLiteral("%1: %2\n").arg(p + 1, 3).arg(pileWords(deal.piles[p]));
    }
    switch (solution.verdict) {
        case Verdict::Winnable:
            text += QCoreApplication::translate(
                        "SolveReport", "Winnable in %1 moves, turning every card uncovered:\n")
                        .arg(solution.moves.size());
            // The moves are numbered from 1 and played in this order; turns have no line of their
            // own, as the heading tells.
            for (size_t m = 0; m < solution.moves.size(); ++m) {
                text += QStringLiteral("%1. %2\n").arg(m + 1, 3).arg(moveWords(solution.moves[m]));
            }
            break;
        case Verdict::NotWinnable:
            text += QCoreApplication::translate("SolveReport", "Not winnable.\n");
            break;
        case Verdict::Unknown:
            // Giving up is worded apart from "Not winnable", since it proves nothing about the
            // deal.
            text += QCoreApplication::translate(
                        "SolveReport", "Undecided: the search gave up after %1 positions.\n")
                        .arg(solution.positions);
            break;
    }
    return text;
}

QString json(std::uint32_t number, const Position& deal, const Solution& solution) {
    QStringList piles;
    for (const Pile& pile : deal.piles) {
        QStringList cards;
        // Cards are written as their bare numbers, in the pile's own order and without a mark for
        // the face-down ones.
        for (int card : pile.cards) cards.append(QString::number(card));
        piles.append(QLatin1Char('[') + cards.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    QStringList moves;
    for (const Move& move : solution.moves) moves.append(moveJson(move));
    // An undecided deal, which the cap makes possible, is neither true nor false.
    const QString winnable = solution.verdict == Verdict::Winnable      ? QStringLiteral("true")
                             : solution.verdict == Verdict::NotWinnable ? QStringLiteral("false")
                                                                        : QStringLiteral("null");
    // The deal number fills %1, then one call fills %2 to %4 with the joined lists and the
    // verdict; an empty list leaves "[]", which is still valid JSON.
    return QStringLiteral("{\"deal\": %1, \"piles\": [%2], \"winnable\": %3, \"moves\": [%4]}\n")
        .arg(number)
        .arg(piles.join(QStringLiteral(", ")), winnable, moves.join(QStringLiteral(", ")));
}

}  // namespace

QString solveReport(std::uint32_t number, bool asJson) {
    const Position deal = DealPosition(number);
    // The search runs before any text is made, so nothing is returned until it has ended with one
    // of the three verdicts.
    const Solution solution = Solve(deal);
    return asJson ? json(number, deal, solution) : words(number, deal, solution);
}

}  // namespace vo
