/*
 * Formats one move for the reports, as a translated phrase or a JSON object, with the foundation
 * as the special case in both.
 */
#include "app/MoveWords.h"

#include "core/CardNames.h"

#include <QCoreApplication>

namespace vo {

QString moveWords(const Move& move) {
    if (move.to == ToFoundation)
        return QCoreApplication::translate("MoveWords", "%1 to its foundation")
            .arg(cardNameInDigits(move.card));
    // The card underneath is worked out, not stored: card 6 goes onto card 7.
    return QCoreApplication::translate("MoveWords", "%1 onto the %2 (pile %3)")
        .arg(cardNameInDigits(move.card), cardNameInDigits(move.card + 1))
        .arg(move.to + 1);
}

QString moveJson(const Move& move) {
    const QString to =
        move.to == ToFoundation ? QStringLiteral("\"foundation\"") : QString::number(move.to);
    return QStringLiteral("{\"card\": %1, \"to\": %2}").arg(move.card).arg(to);
}

}  // namespace vo
