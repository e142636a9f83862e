// Whole games through the game's model alone, with no window: a deal from its number, the
// solver's winning line played as the player's releases, the signals in their order and the
// statistics counted by listening.

#include "core/GameModel.h"
#include "core/Solver.h"
#include "storage/Statistics.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

using namespace vo;

namespace {

constexpr double DealtAt = 46371.4375;  // a fixed moment, in days

// What the model said, one line a signal, in order.
class SignalLog {
public:
    explicit SignalLog(GameModel& model) {
        QObject::connect(&model, &GameModel::tableCleared, [this] { lines << "cleared"; });
        QObject::connect(&model, &GameModel::cardDealt, [this] { add("dealt"); });
        QObject::connect(&model, &GameModel::cardMoved, [this] { add("moved"); });
        QObject::connect(&model, &GameModel::cardTurned, [this] { add("turned"); });
        QObject::connect(&model, &GameModel::progressChanged, [this](int placed, int faceDown) {
            lines << QStringLiteral("progress %1 %2").arg(placed).arg(faceDown);
        });
        QObject::connect(&model, &GameModel::gameBegun, [this] { lines << "begun"; });
        QObject::connect(&model, &GameModel::gameAbandoned, [this](int placed) {
            lines << QStringLiteral("abandoned %1").arg(placed);
        });
        QObject::connect(&model, &GameModel::gameWon, [this] { lines << "won"; });
    }

    // The lines, runs of the same card signal folded into one ("dealt x40").
    QStringList lines;

private:
    void add(const QString& line) {
        const QString last = lines.isEmpty() ? QString() : lines.last();
        if (last == line || last.startsWith(line + " x")) {
            const int count = last == line ? 1 : last.mid(line.size() + 2).toInt();
            lines.last() = QStringLiteral("%1 x%2").arg(line).arg(count + 1);
        } else {
            lines << line;
        }
    }
};

void deal(GameModel& model, std::uint32_t number) {
    Random random;
    random.seed(number);
    model.startDeal();
    while (model.dealNextCard(random) >= 0) {
    }
    model.finishDeal(DealtAt);
}

// Turns every uncovered face-down card, as the player's clicks would.
void turnWhatCanTurn(GameModel& model) {
    for (int id = 0; id < CardCount; ++id) {
        if (model.canTurn(id)) QVERIFY(model.turnCard(id));
    }
}

// Where a card is dropped to make `move`: on a free foundation slot for an ace, otherwise on
// the card below it in its suit on the foundation, or above it in its suit on a pile.
Point dropPointOf(const GameModel& model, const Move& move) {
    if (move.to != ToFoundation) return model.card(move.card + 1).position;
    if (!isAce(move.card)) return model.card(move.card - 1).position;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!model.AceSlotTaken()[size_t(slot)]) return AceSlots[size_t(slot)];
    }
    return {};
}

// One release as the table plays it: the card let go at the drop point, glided home, recounted.
void play(GameModel& model, const Move& move) {
    QVERIFY2(model.canPickUp(move.card), qPrintable(QString::number(move.card)));
    const Point drop = dropPointOf(model, move);
    model.moveCard(move.card, drop);
    model.releaseCard(move.card, drop);
    const TableCard& moved = model.card(move.card);
    if (move.to == ToFoundation) {
        QCOMPARE(int(placeAt(moved.home).kind), int(Place::Kind::Foundation));
    } else {
        QCOMPARE(moved.home, model.card(move.card + 1).home);
    }
    model.moveCard(move.card, moved.home);
    model.UpdateProgress();
}

}  // namespace

class GameModelTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameWonFromADealNumber() {
        constexpr std::uint32_t Number = 1;  // the solver proves it winnable
        const Solution solution = Solve(DealPosition(Number));
        QCOMPARE(int(solution.verdict), int(Verdict::Winnable));

        GameModel model;
        Statistics statistics{StartFolder()};
        statistics.listenTo(model);
        SignalLog log(model);
        deal(model, Number);
        QCOMPARE(log.lines, (QStringList{"cleared", "dealt x40", "begun"}));
        QCOMPARE(model.progress().faceDown, 24);
        QVERIFY(model.gameInPlay());

        for (const Move& move : solution.moves) {
            turnWhatCanTurn(model);
            play(model, move);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(model.GameWon());
        QCOMPARE(model.PlacedCount(), CardCount);
        QCOMPARE(log.lines.mid(log.lines.size() - 2), (QStringList{"progress 40 0", "won"}));
        QCOMPARE(log.lines.count("won"), 1);
        QCOMPARE(statistics.StatsRecord.GamesWon, 1);
        QCOMPARE(statistics.StatsRecord.PlacedTally[CardCount], 1);
        // The won table is frozen: every card lies face down, so none can be picked up.
        for (int id = 0; id < CardCount; ++id) QVERIFY(!model.canPickUp(id));

        // A recount of the won table, or a deal after it, counts nothing more.
        model.UpdateProgress();
        deal(model, 2);
        QCOMPARE(log.lines.count("won"), 1);
        QCOMPARE(statistics.StatsRecord.GamesWon, 1);
        QCOMPARE(statistics.StatsRecord.GamesLost, 0);
    }

    void aGameLeftIsCountedWithItsPlacedCards() {
        GameModel model;
        Statistics statistics{StartFolder()};
        statistics.listenTo(model);
        const Solution solution = Solve(DealPosition(3));
        QCOMPARE(int(solution.verdict), int(Verdict::Winnable));
        deal(model, 3);
        // Play until the first three cards lie on the foundations.
        for (const Move& move : solution.moves) {
            if (model.PlacedCount() == 3) break;
            turnWhatCanTurn(model);
            play(model, move);
        }
        QCOMPARE(model.PlacedCount(), 3);
        SignalLog log(model);
        deal(model, 4);
        QCOMPARE(log.lines, (QStringList{"cleared", "abandoned 3", "dealt x40", "begun"}));
        QCOMPARE(statistics.StatsRecord.GamesLost, 1);
        QCOMPARE(statistics.StatsRecord.PlacedTally[3], 1);

        // The close counts the new game once, even when asked again after a refused save.
        model.closeGame();
        model.closeGame();
        QCOMPARE(statistics.StatsRecord.GamesLost, 2);
        QCOMPARE(statistics.StatsRecord.PlacedTally[0], 1);
        QVERIFY(model.TableSnapshot().empty());
    }

    void theFirstDealCountsNothingAndTheDealMayBeLeftHalfWay() {
        GameModel model;
        Statistics statistics{StartFolder()};
        statistics.listenTo(model);
        Random random;
        random.seed(7);
        model.startDeal();
        for (int card = 0; card < 12; ++card) model.dealNextCard(random);
        QVERIFY(model.DealRunning());
        QCOMPARE(model.TableSnapshot().size(), size_t(12));
        // The close during the first deal: nothing was dealt whole, nothing is counted.
        model.closeGame();
        QVERIFY(!model.DealRunning());
        QCOMPARE(statistics.StatsRecord, StatsCounters());
    }

    void aDealNotDealtWholeIsNeverCounted_data() {
        QTest::addColumn<bool>("endedByADeal");  // else by the close
        QTest::newRow("close") << false;
        QTest::newRow("new deal") << true;
    }
    void aDealNotDealtWholeIsNeverCounted() {
        QFETCH(bool, endedByADeal);
        GameModel model;
        Statistics statistics{StartFolder()};
        statistics.listenTo(model);
        deal(model, 3);
        // A second deal, left with twelve cards laid: the first game counts, it does not.
        Random random;
        random.seed(7);
        model.startDeal();
        for (int card = 0; card < 12; ++card) model.dealNextCard(random);
        QVERIFY(!model.gameInPlay());
        if (endedByADeal) {
            model.startDeal();
            QVERIFY(model.DealRunning());
        } else {
            model.closeGame();
        }
        QCOMPARE(statistics.StatsRecord.GamesLost, 1);
        QCOMPARE(statistics.StatsRecord.PlacedTally[0], 1);
    }
};

QTEST_GUILESS_MAIN(GameModelTest)
#include "tst_gamemodel.moc"
