// Where a released card goes, decided by the rules alone over hand-made tables.

#include "core/MoveRules.h"
#include "support/ReleaseTable.h"

#include <QTest>

using namespace vo;

namespace {}  // namespace

class MoveRulesTest : public QObject {
    Q_OBJECT

private slots:
    void release_data() { addReleaseRows(); }
    void release() {
        QFETCH(ReleaseCase, release);
        TableCards cards = tableOf(release.table);
        for (TableCard& laid : cards) {
            if (laid.cardId == release.card) laid.position = release.drop;
        }
        AceSlotFlags taken = aceSlotsHeldIn(release.table);
        const DropResult result = decideDrop(cards, release.card, release.drop, taken);
        if (result.freedSlot) taken[*result.freedSlot] = false;
        if (result.claimedSlot) taken[*result.claimedSlot] = true;

        QCOMPARE(result.home, release.home);
        QCOMPARE(result.layer, release.layer);
        QCOMPARE(QVector<bool>(taken.begin(), taken.end()), release.slotsTaken);
    }

    // A face-down card never moves, whatever lies under the drop point.
    void faceDownCardStays() {
        const std::vector<LaidCard> table{up(27, pile(1, 1, 4), 2), down(26, pile(3, 3), 0)};
        const DropResult result =
            decideDrop(tableOf(table), 26, pile(1, 1, 4), aceSlotsHeldIn(table));
        QCOMPARE(result.home, pile(3, 3));
        QCOMPARE(result.layer, 0);
        QVERIFY(!result.freedSlot && !result.claimedSlot);
    }

    // An ace put back on its own slot frees and claims the same slot: it stays taken.
    void aceBackOnItsOwnSlot() {
        const std::vector<LaidCard> table{up(0, slot(3), 0)};
        const DropResult result = decideDrop(tableOf(table), 0, slot(3), aceSlotsHeldIn(table));
        QCOMPARE(result.freedSlot, std::optional<int>(3));
        QCOMPARE(result.claimedSlot, std::optional<int>(3));
        QCOMPARE(result.home, slot(3));
    }
};

QTEST_GUILESS_MAIN(MoveRulesTest)
#include "tst_moverules.moc"
