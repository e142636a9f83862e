// The slide's path and pacing, the progress count and the game clock.

#include "platform/Shapes.h"
#include "core/Progress.h"
#include "core/SlidePath.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QRegularExpression>
#include <QTest>

using namespace vo;

// Checks four parts of the game: the points a sliding card passes, the pauses between them, the
// counts of placed and face-down cards, and the clock's text. Pure functions are tested from
// tables of rows, while the slide and the timer run on a whole game built by GameFixture. The
// slide tests act through the fixture's pause hook, which runs in the middle of SlideToHome, and
// the timer test swaps the clock's source. The metatype declarations let the row types travel
// through QTest's data columns.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(std::vector<Point>)
Q_DECLARE_METATYPE(TableCards)

namespace {

// Collects each point after `start`, up to and including `home`, so the list is empty when the two
// are equal. The loop ends only when nextSlidePoint lands exactly on `home`. It gets `start` on
// every call, not just the current point.
std::vector<Point> slidePath(Point start, Point home) {
    std::vector<Point> path;
    for (Point at = start; at != home;) path.push_back(at = nextSlidePoint(at, start, home));
    return path;
}

// A double, so that whole milliseconds divided by it give a fraction of a day: 3723000 ms is 1 h,
// 2 min and 3 s.
constexpr double MsPerDay = 86400000.0;

}  // namespace

class SlideAndClockTest : public QObject {
    Q_OBJECT

private slots:
    void path_data() {
        QTest::addColumn<Point>("start");
        QTest::addColumn<Point>("home");
        QTest::addColumn<std::vector<Point>>("points");
        QTest::newRow("already home") << Point{193, 56} << Point{193, 56} << std::vector<Point>{};
        QTest::newRow("diagonal steps along y")
            << Point{100, 100} << Point{0, 0} << std::vector<Point>{{60, 60}, {0, 0}};
        QTest::newRow("level start moves on one axis")
            << Point{193, 300} << Point{193, 56}
            << std::vector<Point>{{193, 260}, {193, 220}, {193, 180},
                                  {193, 140}, {193, 100}, {193, 56}};
        // The longer axis, y with 244 to go, moves 40 a step, and x moves 207 * 40 / 244, about
        // 33.9, hence 366 after 400. From (230, 100) another 40 would leave only 4, so that step
        // goes straight home.
        QTest::newRow("general path") << Point{400, 300} << Point{193, 56}
                                      << std::vector<Point>{{366, 260}, {332, 220}, {298, 180},
                                                            {264, 140}, {230, 100}, {193, 56}};
        // x has 1 to go while y has 80, so one step of 40 brings x to 100.5, which becomes 100; in
        // the next row 101.5 becomes 102.
        QTest::newRow("half rounds down to even")
            << Point{101, 180} << Point{100, 100} << std::vector<Point>{{100, 140}, {100, 100}};
        QTest::newRow("half rounds up to even")
            << Point{102, 180} << Point{101, 100} << std::vector<Point>{{102, 140}, {101, 100}};
        QTest::newRow("within one step: the step overshoots, the snap lands")
            << Point{110, 90} << Point{100, 100} << std::vector<Point>{{100, 100}};
        QTest::newRow("79 takes one step")
            << Point{0, 79} << Point{0, 0} << std::vector<Point>{{0, 0}};
        // A step that leaves exactly 40 is still taken as it is; with 79 it would leave 39, and
        // the card goes home at once.
        QTest::newRow("80 takes two")
            << Point{0, 80} << Point{0, 0} << std::vector<Point>{{0, 40}, {0, 0}};
        QTest::newRow("leading x, leftwards")
            << Point{0, 0} << Point{100, 30} << std::vector<Point>{{40, 12}, {100, 30}};
    }
    void path() {
        QFETCH(Point, start);
        QFETCH(Point, home);
        QFETCH(std::vector<Point>, points);
        QCOMPARE(slidePath(start, home), points);
    }

    void slideMovesTheCardStepByStepWithPauses() {
        GameFixture game;
        layTable(game.form(), {up(5, {193, 56}, 2)});
        TImageZund* card = game.form().table().FindCardSprite(5);
        game.model().moveCard(5, {400, 300});
        QCOMPARE(card->pos(), QPoint(400, 300));
        std::vector<Point> seen;
        // Each pause records where the card stands, so the comparison below also demands a pause
        // after the last step, at home. A failed QCOMPARE in here leaves only the lambda.
        game.onPause = [&](int ms) {
            QCOMPARE(ms, 10);
            seen.push_back({card->x(), card->y()});
        };
        game.form().table().SlideToHome(5);
        QCOMPARE(seen, slidePath({400, 300}, {193, 56}));
        QCOMPARE(card->pos(), QPoint(193, 56));
    }

    void slideOfACardAtHomeTakesNoPause() {
        GameFixture game;
        layTable(game.form(), {up(5, {193, 56}, 2)});
        game.form().table().SlideToHome(5);
        QCOMPARE(game.pauses, 0);
    }

    void slideEndsOnTheHomeReadAtItsStart() {
        GameFixture game;
        // The six of coins may go onto the seven of coins on the pile at (489, 388).
        layTable(game.form(), {up(5, {193, 56}, 2), up(6, {489, 388}, 2)});
        TImageZund* card = game.form().table().FindCardSprite(5);
        game.model().moveCard(5, {193, 300});
        game.onPause = [&](int) {
            if (game.pauses > 1) return;
            // A new home given meanwhile is not followed, nor is a drag.
            game.model().releaseCard(5, {489, 388});
            // Makes sure the release really changed the home; otherwise the final position would
            // prove nothing.
            QCOMPARE(game.model().card(5).home, (Point{489, 388}));
            game.model().moveCard(5, {0, 0});
        };
        game.form().table().SlideToHome(5);
        QCOMPARE(card->pos(), QPoint(193, 56));
    }

    void progressCounts_data() {
        QTest::addColumn<TableCards>("cards");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("faceDown");
        QTest::newRow("empty") << TableCards{} << 0 << 0;
        // A card on a slot stays out of the face-down count even when its flag is set.
        QTest::newRow("face down on a slot counts as placed")
            << TableCards{{0, AceSlots[1], AceSlots[1], true, 0}} << 1 << 0;
        QTest::newRow("near a slot by where it lies, not its home")
            << TableCards{{0, {73, 72}, {189, 52}, false, 0}, {1, {74, 52}, AceSlots[0], false, 1}}
            << 1 << 0;
        QTest::newRow("face-up tableau card counts in neither")
            << TableCards{{3, {193, 56}, {193, 56}, false, 2}, {4, {189, 52}, {189, 52}, true, 0}}
            << 0 << 1;
    }
    void progressCounts() {
        QFETCH(TableCards, cards);
        QFETCH(int, placed);
        QFETCH(int, faceDown);
        const ProgressCount count = countProgress(cards);
        QCOMPARE(count.placed, placed);
        QCOMPARE(count.faceDown, faceDown);
    }

    void clockText_data() {
        QTest::addColumn<double>("elapsedDays");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << " Time: 0.00.00";
        QTest::newRow("1.02.03") << 3723000 / MsPerDay << " Time: 1.02.03";
        QTest::newRow("0.09.05") << 545000 / MsPerDay << " Time: 0.09.05";
        QTest::newRow("milliseconds are cut off") << 59999 / MsPerDay << " Time: 0.00.59";
        // 24.0 keeps the division in floating point; 25 / 24 would be exactly one day and lose the
        // hour.
        QTest::newRow("25 hours drop the day") << 25 / 24.0 << " Time: 1.00.00";
        QTest::newRow("clock set back shows the size") << -3723000 / MsPerDay << " Time: 1.02.03";
        QTest::newRow("23.59.59") << 86399000 / MsPerDay << " Time: 23.59.59";
    }
    void clockText() {
        QFETCH(double, elapsedDays);
        QFETCH(QString, text);
        // The leading :: is needed because this test slot has the same name and would hide the
        // function under test.
        QCOMPARE(::clockText(elapsedDays), text);
    }

    void absurdElapsedTimeStillShowsATime() {
        // In milliseconds all three exceed what a 64-bit integer holds, so only the shape of the
        // text is checked, not its value.
        for (double days : {1e300, -1e300, 1e15}) {
            QVERIFY(QRegularExpression(QStringLiteral("^ Time: \\d+\\.\\d\\d\\.\\d\\d$"))
                        .match(::clockText(days))
                        .hasMatch());
        }
    }

    void millisecondsRoundHalfToEven() {
        // 2^-11 days is 42187.5 ms exactly, three times that 126562.5 ms.
        QCOMPARE(elapsedMilliseconds(1.0 / 2048), 42188LL);
        // Rounding halves away from zero would pass the check above but give 126563 here.
        QCOMPARE(elapsedMilliseconds(3.0 / 2048), 126562LL);
        QCOMPARE(elapsedMilliseconds(-3.0 / 2048), -126562LL);
    }

    void timerTickShowsTimeSinceTheDeal() {
        GameFixture game;
        game.deal();
        QVERIFY(game.form().clockRunning());
        // Set after the deal, so that the game's start keeps the earlier time and the difference
        // is 1 h, 2 min and 3 s.
        Clock::setSource([] { return GameFixture::fixedNow() + 3723000 / MsPerDay; });
        // The clock's next tick, a second after the deal at most, shows the time since.
        QTRY_COMPARE(game.form().statusText(TForm1::TimePanel), QStringLiteral(" Time: 1.02.03"));
    }
};

QTEST_MAIN(SlideAndClockTest)
#include "tst_slide_and_clock.moc"
