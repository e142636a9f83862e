// What the hint is given of the game in play: the model's table as the player sees it, with
// the face-down cards counted and never named.

#include "core/DealLayout.h"
#include "core/GameModel.h"
#include "core/Hint.h"
#include "core/Position.h"
#include "core/SeenTable.h"
#include "support/LaidCards.h"

#include <QTest>

#include <algorithm>
#include <utility>

using namespace vo;

namespace {

bool operator==(const SeenPosition& a, const SeenPosition& b) {
    for (size_t p = 0; p < a.piles.size(); ++p) {
        if (a.piles[p].faceDown != b.piles[p].faceDown || a.piles[p].faceUp != b.piles[p].faceUp)
            return false;
    }
    return a.foundations == b.foundations;
}

// The same step, and as sure of it.
bool operator==(const Hint& a, const Hint& b) {
    return a.kind == b.kind && a.move == b.move && a.pile == b.pile && a.winning == b.winning &&
           a.arrangements == b.arrangements;
}

// Deal `number` as the model holds it once dealt, with the cards of places `swap` exchanged.
TableCards dealtTable(std::uint32_t number, std::pair<int, int> swap = {0, 0}) {
    std::array<int, CardCount> cards = DealtCards(number);
    std::swap(cards[size_t(swap.first)], cards[size_t(swap.second)]);
    TableCards table;
    for (size_t i = 0; i < cards.size(); ++i) {
        const DealPlacement& place = DealPlacements()[i];
        table.push_back({cards[i], place.position, place.position, place.faceDown, place.layer});
    }
    std::sort(table.begin(), table.end(),
              [](const TableCard& a, const TableCard& b) { return a.cardId < b.cardId; });
    return table;
}

SeenPosition seenOf(const TableCards& table) {
    GameModel model;
    model.layTable(table, 0.0);
    return seenTable(model);
}

}  // namespace

class SeenTableTest : public QObject {
    Q_OBJECT

private slots:
    void aDealtTableIsSeenAsItsDeal_data() {
        QTest::addColumn<std::uint32_t>("number");
        for (std::uint32_t number : {0u, 1u, 37'245'118u, 4'294'967'295u})
            QTest::addRow("%u", number) << number;
    }
    void aDealtTableIsSeenAsItsDeal() {
        QFETCH(std::uint32_t, number);
        QVERIFY(seenOf(dealtTable(number)) == Seen(DealPosition(number)));
    }

    // Places 0 and 1 are the face-down bottoms of the first two piles, 16 and 17 the second
    // face-down cards of two corner piles; 24 and 25 are face up.
    void hiddenCardsChangeNeitherTheTableSeenNorTheHint_data() {
        QTest::addColumn<std::uint32_t>("number");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("two bottoms") << 5u << 0 << 1;
        QTest::newRow("bottom and second back") << 812u << 3 << 17;
        QTest::newRow("two second backs") << 99'000u << 16 << 23;
    }
    void hiddenCardsChangeNeitherTheTableSeenNorTheHint() {
        QFETCH(std::uint32_t, number);
        QFETCH(int, first);
        QFETCH(int, second);
        const TableCards dealt = dealtTable(number);
        const TableCards swapped = dealtTable(number, {first, second});
        QVERIFY(DealPlacements()[size_t(first)].faceDown);
        QVERIFY(DealPlacements()[size_t(second)].faceDown);
        QVERIFY(seenOf(dealt) == seenOf(swapped));
        QVERIFY(BestHint(seenOf(dealt)) == BestHint(seenOf(swapped)));
    }

    void aFaceUpCardChangesTheTableSeen() {
        // The check above would pass on a function that sees nothing at all.
        QVERIFY(!(seenOf(dealtTable(5)) == seenOf(dealtTable(5, {24, 25}))));
    }

    void foundationsAreCountedBySuitAndPilesReadBottomUp() {
        // Coins' ace and two on slot 2, swords' ace on slot 0; pile 5 holds a back under two
        // face-up cards laid out of id order.
        const std::vector<LaidCard> fixed = {up(0, slot(2), 0),        up(1, slot(2), 1),
                                             up(10, slot(0), 0),       down(39, pile(1, 1), 0),
                                             up(27, pile(1, 1, 4), 2), up(28, pile(1, 1, 2), 1)};
        const SeenPosition seen = seenOf(tableOf(fixed));
        QCOMPARE(seen.foundations, (Foundations{2, 1, 0, 0}));
        QCOMPARE(seen.piles[5].faceDown, 1);
        QCOMPARE(seen.piles[5].faceUp, (std::vector<int>{28, 27}));
    }
};

QTEST_MAIN(SeenTableTest)
#include "tst_seentable.moc"
