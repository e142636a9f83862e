#include "core/CardNames.h"

#include "core/CardId.h"

#include <QCoreApplication>

#include <array>

namespace vo {

namespace {

// A name is the rank's word, a space, then the suit's words with their "of", whole, so that a
// language can write them as it does ("d'épées").
const std::array<const char*, RanksPerSuit> RankWords{
    //: A card's name is this, a space and its suit's words: "ace" "of coins".
    QT_TRANSLATE_NOOP("CardName", "ace"),    QT_TRANSLATE_NOOP("CardName", "two"),
    QT_TRANSLATE_NOOP("CardName", "three"),  QT_TRANSLATE_NOOP("CardName", "four"),
    QT_TRANSLATE_NOOP("CardName", "five"),   QT_TRANSLATE_NOOP("CardName", "six"),
    QT_TRANSLATE_NOOP("CardName", "seven"),  QT_TRANSLATE_NOOP("CardName", "jack"),
    QT_TRANSLATE_NOOP("CardName", "knight"), QT_TRANSLATE_NOOP("CardName", "king")};
const std::array<const char*, SlotCount> SuitWords{
    //: The end of a card's name, after its rank's word and a space: "four" "of coins".
    QT_TRANSLATE_NOOP("CardName", "of coins"), QT_TRANSLATE_NOOP("CardName", "of swords"),
    QT_TRANSLATE_NOOP("CardName", "of cups"), QT_TRANSLATE_NOOP("CardName", "of batons")};

QString nameOf(const QString& rank, int cardId) {
    return rank + QLatin1Char(' ') +
           QCoreApplication::translate("CardName", SuitWords[size_t(suitOf(cardId))]);
}

}  // namespace

QString cardName(int cardId) {
    return nameOf(QCoreApplication::translate("CardName", RankWords[size_t(rankOf(cardId))]),
                  cardId);
}

QString cardNameInDigits(int cardId) {
    const int rank = rankOf(cardId);
    constexpr int Two = 1, Seven = 6;
    return rank >= Two && rank <= Seven ? nameOf(QString::number(rank + 1), cardId)
                                        : cardName(cardId);
}

}  // namespace vo
