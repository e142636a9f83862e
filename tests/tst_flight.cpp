// The flight of a card in the victory animation, worked out without a window: the path of
// a falling and of a rising card, the floor, the turn, the right edge, the start of a flight,
// and which cards fly from which foundation in what order.

#include "core/Flight.h"
#include "core/TableGeometry.h"
#include "core/VictoryPlan.h"

#include <QTest>

#include <optional>

using namespace vo;

namespace {

// The points at which a flight draws its card, from its first frame to its last.
std::vector<Point> framesOf(Flight flight) {
    std::vector<Point> frames;
    // The point is drawn before the flight advances, so the starting place is the first frame and
    // even a flight that ends at once yields one frame. The flight is taken by value, so the
    // caller's copy stays at its start.
    do {
        frames.push_back(flightPoint(flight));
    } while (advanceFlight(flight));
    return frames;
}

std::vector<int> ysOf(const std::vector<Point>& frames, size_t count) {
    std::vector<int> ys;
    // Stopping at the shorter length turns a flight that ends too early into a failed comparison
    // instead of a read past the end.
    for (size_t i = 0; i < count && i < frames.size(); ++i) ys.push_back(frames[i].y);
    return ys;
}

// A random source that hands out the given numbers and notes the ranges asked for.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<int> asked;
    RandomBelow source() {
        // The returned function holds a pointer to this object, so the object must outlive every
        // use of it.
        return [this](int n) {
            asked.push_back(n);
            // The range was noted first, so asked.size() - 1 is the index of this draw. A draw
            // beyond the scripted answers makes at() throw.
            const int answer = answers.at(asked.size() - 1);
            return answer;
        };
    }
};

Flight flightOf(int slot, int step, int speedDraw) {
    // The launch adds 2 to its first draw, so a wanted step of 5 is scripted as 3. Slot 0 makes no
    // second draw and leaves speedDraw unused.
    ScriptedRandom random{{step - 2, speedDraw}, {}};
    return launchFlight(slot, {51, 50 + 112 * slot}, random.source());
}

using Homes = std::array<std::optional<Point>, SlotCount>;

}  // namespace

Q_DECLARE_METATYPE(Homes)
Q_DECLARE_METATYPE(SlotSuits)

class FlightTest : public QObject {
    Q_OBJECT

private slots:
    void slotOneCardFallsBouncesAndRises() {
        const auto frames = framesOf(flightOf(0, 2, 0));
        // The fall begins at speed 1 and each frame multiplies the speed by 1.3: 50, 51, 52.3,
        // 53.99, rounded when drawn. From about 421.5 the next fall of 112.5 would pass the floor,
        // so the card lies at 440. The speed still grows to about 146.2 there, which gives the
        // first rise to 294; after that each frame divides it by 1.8.
        const std::vector<int> expected{50,  51,  52,  54,  56,  59,  63,  68,  74,
                                        82,  93,  106, 124, 148, 178, 217, 268, 335,
                                        422, 440, 294, 213, 167, 142, 128};
        QCOMPARE(ysOf(frames, expected.size()), expected);
        for (size_t i = 0; i < frames.size(); ++i) QCOMPARE(frames[i].x, 51 + 2 * int(i));
    }

    void slotFourCardAtFullSpeedRises() {
        const auto frames = framesOf(flightOf(3, 5, 99));
        // The draw of 99 gives speed 150, so the card rises from 386 to 236. The next rise is 150
        // / 1.8 = 83.3, to 152.7, drawn at 153.
        QCOMPARE(ysOf(frames, 6), (std::vector<int>{386, 236, 153, 106, 81, 66}));
    }

    void floorAndTurn_data() {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("dir");
        QTest::addColumn<double>("nextY");
        QTest::addColumn<int>("nextDir");
        QTest::newRow("landing exactly on 439 does not bounce") << 438.0 << 1.0 << 1 << 439.0 << 1;
        // The floor test is strict: a sum of 439 stays as it is, while anything above it is set to
        // 440 and the direction becomes -1, however far the fall went.
        QTest::newRow("just below the floor bounces") << 438.0 << 1.0000001 << 1 << 440.0 << -1;
        QTest::newRow("far below the floor lies on it") << 300.0 << 500.0 << 1 << 440.0 << -1;
        // The rise itself is still made in full. Only then is the speed divided, and 1.5 / 1.8 =
        // 0.83 is below 1, so the next frame falls.
        QTest::newRow("a slow rise turns down") << 200.0 << 1.5 << -1 << 198.5 << 1;
        // 1.8 / 1.8 is exactly 1.0, which is not below the limit, so the card keeps rising.
        QTest::newRow("a rise at 1.8 goes on at 1.0") << 200.0 << 1.8 << -1 << 198.2 << -1;
    }

    void floorAndTurn() {
        QFETCH(double, y);
        QFETCH(double, v);
        QFETCH(int, dir);
        QFETCH(double, nextY);
        QFETCH(int, nextDir);
        Flight flight{51.0, y, v, dir, 2, FlightBudget};
        QVERIFY(advanceFlight(flight));
        QCOMPARE(flight.y, nextY);
        QCOMPARE(flight.dir, nextDir);
        // The sideways step is the same in every row: 51 + 2, whether the card falls, bounces or
        // turns.
        QCOMPARE(flight.x, 53.0);
    }

    void aTurnedCardFallsFromItsSmallSpeed() {
        Flight flight{51.0, 200.0, 1.5, -1, 2, FlightBudget};
        advanceFlight(flight);  // rises by 1.5, slows to 1.5 / 1.8 and turns
        const double slow = flight.v;
        QVERIFY(slow < 1.0);
        advanceFlight(flight);
        // The fall starts from the speed left by the rise, about 0.83, and is not reset to 1.
        QCOMPARE(flight.y, 198.5 + slow);
        QCOMPARE(flight.v, double(slow * 1.3L));
        QCOMPARE(flight.dir, 1);
    }

    void framesUpToTheRightEdge_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("speedDraw");
        QTest::addColumn<int>("frames");
        for (int slot = 0; slot < SlotCount; ++slot) {
            // A frame is drawn while x is at most 600. With step 2 the last one is at 51 + 2 * 274
            // = 599, which makes 275 frames; with step 11 it is at 51 + 11 * 49 = 590, which makes
            // 50. The speed draw differs between the rows because it must not change the count.
            QTest::addRow("slot %d, step 2", slot + 1) << slot << 2 << 49 << 275;
            QTest::addRow("slot %d, step 11", slot + 1) << slot << 11 << 0 << 50;
            // 549 is the way from 51 to 600. Whole steps of 7 fit 78 times, ending at 597, and the
            // starting frame adds one.
            QTest::addRow("slot %d, step 7", slot + 1) << slot << 7 << 20 << 549 / 7 + 1;
        }
    }

    void framesUpToTheRightEdge() {
        QFETCH(int, slot);
        QFETCH(int, step);
        QFETCH(int, speedDraw);
        QFETCH(int, frames);
        const auto drawn = framesOf(flightOf(slot, step, speedDraw));
        QCOMPARE(int(drawn.size()), frames);
        QVERIFY(drawn.back().x >= 590 && drawn.back().x <= 600);
    }

    void theBudgetEndsAFlightThatNeverReachesTheEdge() {
        // With a step of 0 the card bounces at x 51 for ever, so only the budget can end the
        // flight. One frame is drawn before each advance, hence exactly as many frames as the
        // budget.
        Flight stuck{51.0, 50.0, 1.0, 1, 0, FlightBudget};
        QCOMPARE(int(framesOf(stuck).size()), FlightBudget);
    }

    void positionsRoundHalfToEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        // A half goes to the even neighbour: 52.5 down to 52 but 53.5 up to 54. The same holds
        // below zero, where -0.5 gives 0 and -2.5 gives -2.
        QTest::newRow("halves") << 52.5 << 53.5 << 52 << 54;
        QTest::newRow("above the top") << 10.49 << -0.5 << 10 << 0;
        QTest::newRow("below a half") << 7.4999 << -2.5 << 7 << -2;
    }

    void positionsRoundHalfToEven() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, px);
        QFETCH(int, py);
        QCOMPARE(flightPoint(Flight{x, y, 1.0, 1, 2, 1}), (Point{px, py}));
    }

    void launchDrawsTheStepFirst_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<std::vector<int>>("answers");
        QTest::addColumn<std::vector<int>>("asked");
        QTest::addColumn<int>("dx");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("dir");
        // Only the step is drawn here, 2 + 9 = 11. A second draw would find no scripted answer.
        QTest::newRow("slot 1 falls from speed 1")
            << 0 << std::vector<int>{9} << std::vector<int>{10} << 11 << 1.0 << 1;
        // The speed is the second draw plus an offset that depends on the slot: 49 gives 50 here,
        // 0 gives 11 in slot 3 and 99 gives 150 in slot 4.
        QTest::newRow("slot 2") << 1 << std::vector<int>{0, 49} << std::vector<int>{10, 50} << 2
                                << 50.0 << -1;
        QTest::newRow("slot 3") << 2 << std::vector<int>{3, 0} << std::vector<int>{10, 50} << 5
                                << 11.0 << -1;
        QTest::newRow("slot 4") << 3 << std::vector<int>{4, 99} << std::vector<int>{10, 100} << 6
                                << 150.0 << -1;
    }

    void launchDrawsTheStepFirst() {
        QFETCH(int, slot);
        QFETCH(std::vector<int>, answers);
        QFETCH(std::vector<int>, asked);
        QFETCH(int, dx);
        QFETCH(double, v);
        QFETCH(int, dir);
        ScriptedRandom random{answers, {}};
        const Flight flight = launchFlight(slot, {51, 162}, random.source());
        // Comparing the whole list checks the number of draws, their order and their ranges at
        // once.
        QCOMPARE(random.asked, asked);
        QCOMPARE(flight.dx, dx);
        QCOMPARE(flight.v, v);
        QCOMPARE(flight.dir, dir);
        QCOMPARE(flight.x, 51.0);
        QCOMPARE(flight.y, 162.0);
        QCOMPARE(flight.budget, FlightBudget);
    }

    void slotSuits_data() {
        QTest::addColumn<Homes>("aceHomes");
        QTest::addColumn<SlotSuits>("suits");
        const Homes inSuitOrder{AceSlots[0], AceSlots[1], AceSlots[2], AceSlots[3]};
        QTest::newRow("suit order") << inSuitOrder << SlotSuits{0, 1, 2, 3};
        // The homes are indexed by suit and the result by slot. Suit 1 lies on slot 0, suit 3 on
        // slot 1, suit 0 on slot 2 and suit 2 on slot 3, so the result reads 1, 3, 0, 2.
        QTest::newRow("mixed") << Homes{AceSlots[2], AceSlots[0], AceSlots[3], AceSlots[1]}
                               << SlotSuits{1, 3, 0, 2};
        QTest::newRow("near a slot")
            << Homes{Point{73, 32}, AceSlots[1], AceSlots[2], AceSlots[3]} << SlotSuits{0, 1, 2, 3};
        QTest::newRow("too far from it")
            << Homes{Point{74, 52}, AceSlots[1], AceSlots[2], AceSlots[3]}
            << SlotSuits{NoSuit, 1, 2, 3};
        QTest::newRow("an ace missing")
            << Homes{AceSlots[0], std::nullopt, AceSlots[2], AceSlots[3]}
            << SlotSuits{0, NoSuit, 2, 3};
        QTest::newRow("two aces on one slot: the later suit")
            << Homes{AceSlots[0], AceSlots[0], AceSlots[2], AceSlots[3]}
            << SlotSuits{1, NoSuit, 2, 3};
    }

    void slotSuits() {
        QFETCH(Homes, aceHomes);
        QFETCH(SlotSuits, suits);
        QCOMPARE(slotSuitsOf(aceHomes), suits);
    }

    void kingsFirstAndTopSlotFirst() {
        const auto plan = flightPlan({2, 0, 3, 1});
        QCOMPARE(plan.size(), size_t(40));
        // A card's number is its suit times ten plus its rank, so the king of suit 2 is 29. The
        // plan goes through all slots at one rank before it steps down to the next.
        QCOMPARE(plan.front(), (PlannedFlight{0, 29}));
        QCOMPARE(plan[1], (PlannedFlight{1, 9}));
        QCOMPARE(plan[3], (PlannedFlight{3, 19}));
        QCOMPARE(plan[4], (PlannedFlight{0, 28}));
        QCOMPARE(plan.back(), (PlannedFlight{3, 10}));
        for (size_t i = 0; i < plan.size(); ++i) {
            QCOMPARE(plan[i].slot, int(i % 4));
            // For example, i = 5 is the second slot's card of rank 8.
            QCOMPARE(plan[i].cardId % 10, 9 - int(i / 4));
        }
    }

    void aSlotWithoutASuitSendsNoCard() {
        const auto plan = flightPlan({0, NoSuit, 2, 3});
        // The empty slot leaves no gap in the plan: its ten cards are missing and the card of slot
        // 2 follows directly on that of slot 0.
        QCOMPARE(plan.size(), size_t(30));
        for (const PlannedFlight& flight : plan) QVERIFY(flight.slot != 1);
        QCOMPARE(plan.front(), (PlannedFlight{0, 9}));
        QCOMPARE(plan[1], (PlannedFlight{2, 29}));
    }
};

QTEST_GUILESS_MAIN(FlightTest)
#include "tst_flight.moc"
