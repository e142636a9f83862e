// The game's history in the model alone: steps recorded from the player's releases and
// clicks, played from a list as a kept game or a winning line plays them, taken back to the
// dealt table and played again, and refused where the table does not allow them.

#include "core/GameModel.h"
#include "storage/Statistics.h"
#include "support/LaidCards.h"
#include "support/SolverLine.h"

#include <QSignalSpy>
#include <QTest>

using namespace vo;

namespace {

constexpr double DealtAt = 46371.4375;
constexpr std::uint32_t WinnableDeal = 1;  // the solver proves it winnable

void deal(GameModel& model, std::uint32_t number,
          GameModel::Counting counting = GameModel::Counting::Counted) {
    Random random;
    random.seed(number);
    model.startDeal(counting);
    while (model.dealNextCard(random) >= 0) {
    }
    model.finishDeal(DealtAt);
}

// Everything the table holds: each card as it lies, the foundation slots and the counts.
struct TableState {
    TableCards cards;
    AceSlotFlags aceSlots{};
    int placed = 0;
    friend bool operator==(const TableState& a, const TableState& b) {
        if (a.aceSlots != b.aceSlots || a.placed != b.placed || a.cards.size() != b.cards.size())
            return false;
        for (size_t i = 0; i < a.cards.size(); ++i) {
            const TableCard &x = a.cards[i], &y = b.cards[i];
            if (x.cardId != y.cardId || x.position != y.position || x.home != y.home ||
                x.faceDown != y.faceDown || x.layer != y.layer)
                return false;
        }
        return true;
    }
};

TableState stateOf(const GameModel& model) {
    return {model.TableSnapshot(), model.AceSlotTaken(), model.PlacedCount()};
}

// Lets the card lie where the table's slide would leave it, and recounts.
void slideHome(GameModel& model, int cardId) {
    model.moveCard(cardId, model.card(cardId).home);
    model.UpdateProgress();
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    // A whole winning line played from its steps, taken back to the dealt table, and
    // played again to the last step before the win.
    void aWinningLineUndoneToTheDealAndRedone() {
        const std::vector<GameStep> line = winningSteps(WinnableDeal);
        QVERIFY(!line.empty());

        GameModel model;
        deal(model, WinnableDeal);
        const TableState dealt = stateOf(model);
        for (size_t i = 0; i + 1 < line.size(); ++i) QVERIFY(model.playStep(line[i]));
        const TableState beforeTheWin = stateOf(model);
        QCOMPARE(model.stepsDone(), line.size() - 1);
        QVERIFY(model.canUndo());
        QVERIFY(!model.canRedo());

        while (model.canUndo()) slideHome(model, model.undo());
        QVERIFY(stateOf(model) == dealt);
        QCOMPARE(model.stepsDone(), size_t(0));
        QCOMPARE(model.history().size(), line.size() - 1);
        QCOMPARE(model.undo(), -1);

        while (model.canRedo()) slideHome(model, model.redo());
        QVERIFY(stateOf(model) == beforeTheWin);
        for (size_t i = 0; i + 1 < line.size(); ++i) QVERIFY(sameStep(model.history()[i], line[i]));

        // The last step wins: the won table takes nothing back.
        QVERIFY(model.playStep(line.back()));
        QVERIFY(model.GameWon());
        QVERIFY(!model.canUndo());
        QCOMPARE(model.undo(), -1);
    }

    // The player's releases and clicks are the steps; a release back on the card's own
    // place, or an illegal one, is none.
    void releasesAndClicksAreRecorded() {
        GameModel model;
        // Pile 0: the 3 of coins face down under the ace of coins; pile 1: the 2 of coins.
        model.layTable(
            tableOf({down(2, pile(0, 0), 0), up(0, pile(0, 0, 4), 1), up(1, pile(0, 1), 0)}),
            DealtAt);
        QSignalSpy changed(&model, &GameModel::historyChanged);
        model.releaseCard(0, pile(0, 0, 4));  // back on its own place
        model.releaseCard(1, pile(1, 3));     // onto nothing it fits
        QCOMPARE(model.history().size(), size_t(0));
        QCOMPARE(changed.count(), 0);

        model.releaseCard(0, slot(2));
        slideHome(model, 0);
        QVERIFY(model.turnCard(2));
        model.releaseCard(1, slot(2));
        slideHome(model, 1);
        QCOMPARE(model.history().size(), size_t(3));
        QCOMPARE(changed.count(), 3);
        const GameStep& ace = model.history()[0];
        QVERIFY(sameStep(ace, moveStep(0, {Place::Kind::Foundation, 2})));
        QCOMPARE(ace.fromHome, pile(0, 0, 4));
        QCOMPARE(ace.fromLayer, 1);
        QCOMPARE(ace.claimedSlot, std::optional<int>(2));
        QVERIFY(sameStep(model.history()[1], turnStep(2)));
        QVERIFY(sameStep(model.history()[2], moveStep(1, {Place::Kind::Foundation, 2})));
    }

    void aNewStepAfterAnUndoDropsTheStepsUndone() {
        GameModel model;
        deal(model, WinnableDeal);
        const std::vector<GameStep> line = winningSteps(WinnableDeal);
        QVERIFY(line.size() > 3);
        for (int i = 0; i < 3; ++i) QVERIFY(model.playStep(line[size_t(i)]));
        slideHome(model, model.undo());
        slideHome(model, model.undo());
        QCOMPARE(model.stepsDone(), size_t(1));
        QCOMPARE(model.history().size(), size_t(3));
        QVERIFY(model.canRedo());

        QVERIFY(model.playStep(line[1]));
        QCOMPARE(model.stepsDone(), size_t(2));
        QCOMPARE(model.history().size(), size_t(2));
        QVERIFY(!model.canRedo());
        QCOMPARE(model.redo(), -1);
    }

    // An ace moved from slot to slot, and an ace sent back to a pile: an undo gives each
    // slot back to the ace it held.
    void undoGivesTheSlotsBack() {
        GameModel model;
        // The aces of coins and swords on slots 0 and 1, the 2 of swords on pile 5.
        model.layTable(tableOf({up(0, slot(0), 0), up(10, slot(1), 0), up(11, pile(1, 1), 0)}),
                       DealtAt);
        QVERIFY(model.playStep(moveStep(0, {Place::Kind::Foundation, 2})));
        QCOMPARE(model.AceSlotTaken(), (AceSlotFlags{false, true, true, false}));
        QVERIFY(model.playStep(moveStep(10, {Place::Kind::Pile, 5})));
        QCOMPARE(model.AceSlotTaken(), (AceSlotFlags{false, false, true, false}));
        QCOMPARE(model.PlacedCount(), 1);

        slideHome(model, model.undo());
        QCOMPARE(model.AceSlotTaken(), (AceSlotFlags{false, true, true, false}));
        QCOMPARE(model.card(10).home, slot(1));
        QCOMPARE(model.PlacedCount(), 2);
        slideHome(model, model.undo());
        QCOMPARE(model.AceSlotTaken(), (AceSlotFlags{true, true, false, false}));
        QCOMPARE(model.card(0).home, slot(0));
        QCOMPARE(model.card(0).layer, 0);
    }

    void stepsNotLegalChangeNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("placeKind");
        QTest::addColumn<int>("index");
        const int move = int(GameStep::Kind::Move), turn = int(GameStep::Kind::Turn);
        const int onPile = int(Place::Kind::Pile), onSlot = int(Place::Kind::Foundation);
        // On the table of stepsNotLegalChangeNothing().
        QTest::newRow("onto an empty pile") << move << 4 << onPile << 15;
        QTest::newRow("onto another suit") << move << 4 << onPile << 1;
        QTest::newRow("onto its suit two ranks up") << move << 4 << onPile << 2;
        QTest::newRow("a two onto an empty slot") << move << 1 << onSlot << 3;
        QTest::newRow("an ace onto another ace's slot") << move << 20 << onSlot << 0;
        QTest::newRow("a face-down card") << move << 5 << onPile << 2;
        QTest::newRow("a covered card") << move << 8 << onPile << 3;
        QTest::newRow("nowhere") << move << 4 << int(Place::Kind::Elsewhere) << 0;
        QTest::newRow("to the place it lies on") << move << 4 << onPile << 0;
        QTest::newRow("turning a face-up card") << turn << 4 << 0 << 0;
        QTest::newRow("turning a covered card") << turn << 2 << 0 << 0;
        QTest::newRow("no such card") << move << CardCount << onPile << 0;
        QTest::newRow("no card") << turn << -1 << 0 << 0;
    }

    void stepsNotLegalChangeNothing() {
        QFETCH(int, kind);
        QFETCH(int, card);
        QFETCH(int, placeKind);
        QFETCH(int, index);
        GameModel model;
        // Coins: the 5 on pile 0, the 7 on pile 2, the king on pile 3, the 6 face down on
        // pile 4, the jack on the knight on pile 7, the 2 on pile 14, the ace on slot 0.
        // The 2 of swords on pile 1, the 3 of swords on the 3 of coins face down on pile 5,
        // the ace of cups on pile 8; pile 15 is empty.
        model.layTable(
            tableOf({up(4, pile(0, 0), 0), up(11, pile(0, 1), 0), up(6, pile(0, 2), 0),
                     up(9, pile(0, 3), 0), down(5, pile(1, 0), 0), down(2, pile(1, 1), 0),
                     up(12, pile(1, 1, 4), 1), up(8, pile(1, 3), 0), up(7, pile(1, 3), 1),
                     up(20, pile(2, 0), 0), up(1, pile(3, 2), 0), up(0, slot(0), 0)}),
            DealtAt);
        const TableState before = stateOf(model);
        const GameStep step = kind == int(GameStep::Kind::Turn)
                                  ? turnStep(card)
                                  : moveStep(card, {Place::Kind(placeKind), index});
        QVERIFY(!model.playStep(step));
        QVERIFY(stateOf(model) == before);
        QCOMPARE(model.history().size(), size_t(0));
    }

    void nothingIsPlayedWithoutAGameInPlay() {
        GameModel model;
        QVERIFY(!model.playStep(turnStep(0)));
        deal(model, WinnableDeal);
        const GameStep first = winningSteps(WinnableDeal).front();
        model.closeGame();
        QVERIFY(!model.playStep(first));
        QVERIFY(!model.canUndo());
    }

    // A new deal and a hand-laid table start an empty history; the hidden finish ends it.
    void aNewTableStartsAnEmptyHistory() {
        GameModel model;
        deal(model, WinnableDeal);
        const std::vector<GameStep> line = winningSteps(WinnableDeal);
        QVERIFY(model.playStep(line[0]));
        deal(model, WinnableDeal);
        QCOMPARE(model.history().size(), size_t(0));
        QVERIFY(model.playStep(line[0]));
        QVERIFY(model.placeAcesOnFoundations());
        QCOMPARE(model.history().size(), size_t(0));
        QVERIFY(!model.canUndo());
    }

    // A table the game played itself counts nothing, won or abandoned; the next deal counts
    // again.
    void anUncountedTableCountsNothing() {
        const std::vector<GameStep> line = winningSteps(WinnableDeal);
        GameModel model;
        Statistics statistics{StartFolder()};
        statistics.listenTo(model);
        deal(model, WinnableDeal, GameModel::Counting::Uncounted);
        QVERIFY(!model.countsInStatistics());
        for (const GameStep& step : line) QVERIFY(model.playStep(step));
        QVERIFY(model.GameWon());
        QCOMPARE(statistics.StatsRecord, StatsCounters());

        deal(model, WinnableDeal, GameModel::Counting::Uncounted);
        QVERIFY(model.playStep(line[0]));
        deal(model, WinnableDeal);
        QCOMPARE(statistics.StatsRecord, StatsCounters());
        QVERIFY(model.countsInStatistics());
        model.closeGame();
        QCOMPARE(statistics.StatsRecord.GamesLost, 1);
        QCOMPARE(statistics.StatsRecord.PlacedTally[0], 1);
    }
};

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"
