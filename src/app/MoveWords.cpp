#include "app/MoveWords.h"

#include <array>

namespace vo {

QString cardWords(int card) {
    static const std::array<const char*, RanksPerSuit> ranks{"ace", "2", "3",    "4",      "5",
                                                             "6",   "7", "jack", "knight", "king"};
    static const std::array<const char*, SlotCount> suits{"coins", "swords", "cups", "batons"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1StringView(ranks[static_cast<size_t>(rankOf(card))]),
             QLatin1StringView(suits[static_cast<size_t>(suitOf(card))]));
}

QString moveWords(const Move& move) {
    if (move.to == ToFoundation) return cardWords(move.card) + QStringLiteral(" to its foundation");
    return QStringLiteral("%1 onto the %2 (pile %3)")
        .arg(cardWords(move.card), cardWords(move.card + 1))
        .arg(move.to + 1);
}

QString moveJson(const Move& move) {
    const QString to =
        move.to == ToFoundation ? QStringLiteral("\"foundation\"") : QString::number(move.to);
    return QStringLiteral("{\"card\": %1, \"to\": %2}").arg(move.card).arg(to);
}

}  // namespace vo
