// Where a released card goes, decided by the rules alone over hand-made tables.

#include "rules/MoveRules.h"
#include "support/ReleaseTable.h"

#include <QTest>

using namespace vo;

namespace {

// The slots a table starts with: those an ace lies on.
AceSlotFlags slotsHeldIn(const std::vector<LaidCard>& cards) {
    AceSlotFlags taken{};
    for (const LaidCard& card : cards) {
        for (int k = 0; k < SlotCount; ++k) {
            if (isAce(card.cardId) && card.home == AceSlots[k]) taken[k] = true;
        }
    }
    return taken;
}

}  // namespace

class MoveRulesTest : public QObject {
    Q_OBJECT

private slots:
    void release_data() { addReleaseRows(); }
    void release() {
        QFETCH(std::vector<LaidCard>, table);
        QFETCH(int, card);
        QFETCH(Point, drop);
        QFETCH(Point, home);
        QFETCH(int, layer);
        QFETCH(QVector<bool>, slotsTaken);

        TableCards cards = tableOf(table);
        for (TableCard& laid : cards) {
            if (laid.cardId == card) laid.position = drop;
        }
        AceSlotFlags taken = slotsHeldIn(table);
        const DropResult result = decideDrop(cards, card, drop, taken);
        if (result.freedSlot) taken[*result.freedSlot] = false;
        if (result.claimedSlot) taken[*result.claimedSlot] = true;

        QCOMPARE(result.home, home);
        QCOMPARE(result.layer, layer);
        QCOMPARE(QVector<bool>(taken.begin(), taken.end()), slotsTaken);
    }

    // A face-down card never moves, whatever lies under the drop point.
    void faceDownCardStays() {
        const std::vector<LaidCard> table{up(27, pile(1, 1, 4), 2), down(26, pile(3, 3), 0)};
        const DropResult result = decideDrop(tableOf(table), 26, pile(1, 1, 4), slotsHeldIn(table));
        QCOMPARE(result.home, pile(3, 3));
        QCOMPARE(result.layer, 0);
        QVERIFY(!result.freedSlot && !result.claimedSlot);
    }

    // An ace put back on its own slot frees and claims the same slot: it stays taken.
    void aceBackOnItsOwnSlot() {
        const std::vector<LaidCard> table{up(0, slot(3), 0)};
        const DropResult result = decideDrop(tableOf(table), 0, slot(3), slotsHeldIn(table));
        QCOMPARE(result.freedSlot, std::optional<int>(3));
        QCOMPARE(result.claimedSlot, std::optional<int>(3));
        QCOMPARE(result.home, slot(3));
    }
};

QTEST_GUILESS_MAIN(MoveRulesTest)
#include "tst_moverules.moc"
