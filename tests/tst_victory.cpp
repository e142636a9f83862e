// The victory animation on the real window: the won table drawn on the view, the forty
// flights, the stop from a new game or the close inside a frame's pump, and a nested run
// started by the hidden word.

#include "core/Random.h"
#include "core/Timings.h"
#include "core/VictoryPlan.h"
#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/NamedChild.h"
#include "support/PlainCards.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QAction>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace vo;

namespace {

constexpr QRgb Cloth = 0xff008000;
const QRect BannerArea(200, 254, 198, 37);

// One frame of the animation: the area of the view it drew (empty when the card lay wholly
// off the view) and the card it showed (-1 for none).
struct Frame {
    QRect area;
    int cardId = -1;
};

// One card's flight as the frames show it.
struct SeenFlight {
    int cardId = -1;
    std::vector<QPoint> points;  // top-left of each frame that drew something
    int frames = 0;
};

// Watches the victory view through the frames of the game's pauses; `atFrame` runs inside
// the pause of each frame, before its pump.
class FrameRecorder {
public:
    explicit FrameRecorder(GameFixture& game) : game_(game) {
        QObject::connect(game.form().victoryView(), &ImgView32::surfaceChanged,
                         [this](const QRect& area) { lastArea_ = area; });
        game.onPause = [this](int ms) {
            if (ms != FramePauseMs) return;
            frames.push_back({lastArea_, cardShownIn(lastArea_)});
            lastArea_ = QRect();
            if (atFrame) atFrame(int(frames.size()));
        };
    }

    std::vector<Frame> frames;
    std::function<void(int frame)> atFrame;

    // The frames split into flights: a flight starts at the foundations' x or with another card.
    std::vector<SeenFlight> flights() const {
        std::vector<SeenFlight> seen;
        for (const Frame& frame : frames) {
            const bool startsAFlight = frame.cardId >= 0 && (seen.empty() || frame.area.x() == 51 ||
                                                             frame.cardId != seen.back().cardId);
            if (startsAFlight) seen.push_back({frame.cardId, {}, 0});
            if (frame.cardId >= 0) seen.back().points.push_back(frame.area.topLeft());
            ++seen.back().frames;
        }
        return seen;
    }

private:
    int cardShownIn(const QRect& area) const {
        if (area.isEmpty()) return -1;
        const QPoint centre = area.center();
        const QRgb shown = game_.form().victoryView()->surface().pixel(centre.x(), centre.y());
        for (int id = 0; id < 40; ++id) {
            if (PlainCards::cardColour(id) == shown) return id;
        }
        return -1;
    }

    GameFixture& game_;
    QRect lastArea_;
};

// A table whose aces rest on the foundations, as a win leaves them: each suit's ace on the
// slot `slotOfSuit`[suit]; the other cards on the piles.
std::vector<LaidCard> acesOnSlots(std::array<int, 4> slotOfSuit) {
    std::vector<LaidCard> aces;
    for (int suit = 0; suit < 4; ++suit) aces.push_back(up(suit * 10, slot(slotOfSuit[suit]), 0));
    return tableWith(aces);
}

// Suits 0 to 3 on these slots: cups, coins, batons, swords from the top; or in suit order.
constexpr std::array<int, 4> MixedSlots{1, 3, 0, 2};
constexpr std::array<int, 4> SuitOrder{0, 1, 2, 3};

// A game whose aces have their homes on the foundations, as a win leaves them: the ace of
// each suit on the slot `slotOfSuit`[suit]. The cards show the test pictures.
class WonGame : public GameFixture {
public:
    explicit WonGame(std::array<int, 4> slotOfSuit) : pictures_(form()) {
        layTable(form(), acesOnSlots(slotOfSuit));
    }

private:
    PlainCards pictures_;
};

// The cards in the order they fly when slots 1 to 4 hold the suits `suits`.
std::vector<int> expectedOrder(SlotSuits suits) {
    std::vector<int> order;
    for (const PlannedFlight& flight : flightPlan(suits)) order.push_back(flight.cardId);
    return order;
}

// Runs `action` inside the next pump, as a menu command or a key would arrive.
template <typename Action>
void duringThePump(TForm1& form, Action action) {
    QMetaObject::invokeMethod(&form, action, Qt::QueuedConnection);
}

// Frees at once whatever was given to deleteLater, so that a use of it afterwards is caught.
void freeDestroyedSprites() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool isCloth(QRgb pixel) { return pixel == Cloth; }

}  // namespace

class VictoryTest : public QObject {
    Q_OBJECT

private slots:
    void theViewShowsTheWonTable() {
        WonGame game(MixedSlots);
        TForm1& form = game.form();
        FrameRecorder recorder(game);
        recorder.atFrame = [&](int frame) {
            if (frame != 1) return;
            QVERIFY(!game.form().pacing().StopAnimation);
            QCOMPARE(form.victoryView()->geometry(), QRect(2, 2, 594, 540));
            QVERIFY(form.victoryView()->isVisible());
            const QImage& view = form.victoryView()->surface();
            QCOMPARE(view.rect(), QRect(0, 0, 594, 540));
            QCOMPARE(view.pixel(300, 10), Cloth);
            QCOMPARE(view.pixel(593, 539), Cloth);
            const std::array<int, 4> kings{29, 9, 39, 19};
            for (int slot = 0; slot < 4; ++slot) {
                QCOMPARE(view.pixel(51 + 28, 50 + 112 * slot + 50),
                         PlainCards::cardColour(kings[slot]));
                // The outline is drawn as the table draws it, 2 pixels up and left.
                const QImage shape = form.slotOutline(slot)->grab().toImage();
                const QRect king(3, 3, 57, 103);
                for (int y = 0; y < shape.height(); ++y) {
                    for (int x = 0; x < shape.width(); ++x) {
                        if (king.contains(x, y)) continue;
                        QCOMPARE(view.pixel(48 + x, 47 + 112 * slot + y), shape.pixel(x, y));
                    }
                }
            }
            QCOMPARE(form.victoryView()->layerCount(), 1);
            const ImgView32::Layer& banner = form.victoryView()->layer(0);
            QCOMPARE(banner.location, QRectF(BannerArea));
            QCOMPARE(banner.picture.size(), QSize(198, 37));
            QCOMPARE(qAlpha(banner.picture.pixel(0, 0)), 0);
            QCOMPARE(banner.picture.pixel(100, 18), PlainBannerOrange);
            game.form().pacing().stopAnimations();
        };
        form.victory().PlayVictoryAnimation();
        QCOMPARE(recorder.frames.size(), size_t(1));
    }

    void fortyCardsFlyKingsFirst() {
        WonGame game(MixedSlots);
        TForm1& form = game.form();
        const std::vector<TImageZund*> sprites = game.cards();
        std::vector<QPoint> placesBefore;
        for (TImageZund* card : sprites) placesBefore.push_back(card->pos());
        FrameRecorder recorder(game);
        form.random().seed(2024);
        form.victory().PlayVictoryAnimation();

        const auto flights = recorder.flights();
        const std::vector<int> order = expectedOrder({2, 0, 3, 1});
        QCOMPARE(flights.size(), order.size());
        const std::vector<int> slotOneYs{50,  51,  52,  54,  56,  59,  63,  68,  74,
                                         82,  93,  106, 124, 148, 178, 217, 268, 335,
                                         422, 440, 294, 213, 167, 142, 128};
        int framesSeen = 0;
        std::set<int> steps;
        for (size_t i = 0; i < flights.size(); ++i) {
            const SeenFlight& flight = flights[i];
            const int slot = int(i % 4);
            QCOMPARE(flight.cardId, order[i]);
            QCOMPARE(flight.points.front(), QPoint(51, 50 + 112 * slot));
            const int dx = flight.points[1].x() - flight.points[0].x();
            QVERIFY(dx >= 2 && dx <= 11);
            steps.insert(dx);
            QCOMPARE(flight.frames, 549 / dx + 1);
            for (size_t f = 0; f < flight.points.size(); ++f) {
                QCOMPARE(flight.points[f].x(), 51 + dx * int(f));
                if (slot == 0 && f < slotOneYs.size()) QCOMPARE(flight.points[f].y(), slotOneYs[f]);
            }
            framesSeen += flight.frames;
        }
        QCOMPARE(framesSeen, int(recorder.frames.size()));
        QVERIFY(steps.size() > 3);  // the steps are drawn at random

        // The run is over; the view keeps its picture and covers the table.
        QVERIFY(!game.form().pacing().StopAnimation);
        QVERIFY(form.victoryView()->isVisible());
        const QImage& view = form.victoryView()->surface();
        const std::array<int, 4> aces{20, 0, 30, 10};
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(view.pixel(51, 50 + 112 * slot + 50), PlainCards::cardColour(aces[slot]));
        }
        // The banner lies above every trail that passed beneath it.
        const QImage shown = form.victoryView()->grab().toImage();
        int trailsBeneath = 0;
        for (int y = 254 + 8; y < 254 + 29; ++y) {
            for (int x = 200 + 20; x < 200 + 178; ++x) {
                QCOMPARE(shown.pixel(x, y), PlainBannerOrange);
                trailsBeneath += !isCloth(view.pixel(x, y));
            }
        }
        QVERIFY(trailsBeneath > 0);
        // No card sprite was moved.
        for (size_t i = 0; i < sprites.size(); ++i) QCOMPARE(sprites[i]->pos(), placesBefore[i]);

        game.deal();
        QVERIFY(form.victoryView()->isHidden());
    }

    void theViewCoversTheCardsAndTakesTheMouse() {
        WonGame game(SuitOrder);
        TForm1& form = game.form();
        FrameRecorder recorder(game);
        recorder.atFrame = [&](int) { game.form().pacing().stopAnimations(); };
        form.victory().PlayVictoryAnimation();

        int presses = 0;
        for (TImageZund* card : game.cards()) {
            QObject::connect(card, &TImageZund::mousePressed, [&] { ++presses; });
            const QPoint centre = card->geometry().center();
            QCOMPARE(form.tableSurface()->childAt(centre), form.victoryView());
            const QPoint inWindow = form.tableSurface()->mapTo(&form, centre);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow);
        }
        QCOMPARE(presses, 0);
        // A card made while the view is shown goes beneath it too.
        layTable(form, {up(5, {189, 52}, 2)});
        TImageZund* late = form.table().FindCardSprite(5);
        QCOMPARE(form.tableSurface()->childAt(late->geometry().center()), form.victoryView());
    }

    void aStopInsideAFramesPumpEndsTheRun_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("stop flag") << "flag";
        QTest::newRow("new game") << "deal";
        QTest::newRow("close") << "close";
    }

    void aStopInsideAFramesPumpEndsTheRun() {
        QFETCH(QString, how);
        WonGame game(SuitOrder);
        TForm1& form = game.form();
        FrameRecorder recorder(game);
        constexpr int StopFrame = 120;
        QImage pictureAtStop;
        recorder.atFrame = [&](int frame) {
            if (frame != StopFrame) return;
            pictureAtStop = form.victoryView()->surface().copy();
            duringThePump(form, [&] {
                if (how == "flag") game.form().pacing().stopAnimations();
                if (how == "deal") namedChild<QAction>(form, "Nuovapartita1").trigger();
                if (how == "close") form.close();
                freeDestroyedSprites();
            });
        };
        form.victory().PlayVictoryAnimation();

        QCOMPARE(int(recorder.frames.size()), StopFrame);
        QVERIFY(game.form().pacing().StopAnimation);
        if (how == "deal") {
            QVERIFY(form.victoryView()->isHidden());
            QCOMPARE(game.cards().size(), size_t(40));
        } else {
            QVERIFY(!form.victoryView()->isHidden());
            QCOMPARE(form.victoryView()->surface(), pictureAtStop);
        }
        if (how == "close") {
            QVERIFY(!form.isVisible());
            QVERIFY(game.cards().empty());
        }
    }

    void theHiddenWordDuringARunStartsANestedOne() {
        WonGame game(MixedSlots);
        TForm1& form = game.form();
        FrameRecorder recorder(game);
        constexpr int TypedAt = 100;
        recorder.atFrame = [&](int frame) {
            if (frame == TypedAt) duringThePump(form, [&] { QTest::keyClicks(&form, "Quorvale"); });
        };
        form.victory().PlayVictoryAnimation();

        // The outer run's flights up to the word, the nested run's forty in suit order, then
        // the outer run's card in flight goes on from where it was, and its other cards.
        const auto flights = recorder.flights();
        const std::vector<int> outer = expectedOrder({2, 0, 3, 1});
        const std::vector<int> nested = expectedOrder({0, 1, 2, 3});
        int framesBefore = 0;
        size_t interrupted = 0;
        while (framesBefore + flights[interrupted].frames < TypedAt) {
            framesBefore += flights[interrupted++].frames;
        }
        QCOMPARE(flights.size(), outer.size() + nested.size() + 1);
        for (size_t i = 0; i <= interrupted; ++i) QCOMPARE(flights[i].cardId, outer[i]);
        for (size_t i = 0; i < nested.size(); ++i) {
            QCOMPARE(flights[interrupted + 1 + i].cardId, nested[i]);
            QCOMPARE(flights[interrupted + 1 + i].points.front().x(), 51);
        }
        const SeenFlight& before = flights[interrupted];
        const SeenFlight& after = flights[interrupted + 1 + nested.size()];
        QCOMPARE(after.cardId, before.cardId);
        const int dx = before.points[1].x() - before.points[0].x();
        QCOMPARE(after.points.front().x(), before.points.back().x() + dx);
        QCOMPARE(before.frames + after.frames, 549 / dx + 1);
        for (size_t i = interrupted + 1; i < outer.size(); ++i) {
            QCOMPARE(flights[nested.size() + 1 + i].cardId, outer[i]);
        }
        QCOMPARE(form.victoryView()->layerCount(), 2);
        QVERIFY(!game.form().pacing().StopAnimation);
        QVERIFY(game.victory().KeyBuffer.empty());
    }

    void aStopDuringTheNestedRunEndsBoth() {
        WonGame game(SuitOrder);
        TForm1& form = game.form();
        FrameRecorder recorder(game);
        recorder.atFrame = [&](int frame) {
            if (frame == 60) duringThePump(form, [&] { QTest::keyClicks(&form, "Quorvale"); });
            if (frame == 90) {
                duringThePump(form, [&] {
                    namedChild<QAction>(form, "Nuovapartita1").trigger();
                    freeDestroyedSprites();
                });
            }
        };
        form.victory().PlayVictoryAnimation();
        QCOMPARE(recorder.frames.size(), size_t(90));
        QCOMPARE(form.victoryView()->layerCount(), 2);
        QVERIFY(game.form().pacing().StopAnimation);
        QVERIFY(form.victoryView()->isHidden());
        QCOMPARE(game.cards().size(), size_t(40));
    }

    // A key that waits behind the close finds the hidden word still in its buffer: the run it
    // would start inside the close's pump stops at once, and the close goes on.
    void aKeyBehindTheCloseStartsNoVictory() {
        GameFixture game;
        TForm1& form = game.form();
        game.deal();
        int frames = 0;
        int framesAfterClose = 0;
        bool closed = false;
        game.onPause = [&](int ms) {
            if (ms != FramePauseMs) return;
            ++frames;
            if (closed) ++framesAfterClose;
            if (frames != 10) return;
            QCoreApplication::postEvent(
                &form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
            closed = true;
            form.close();
        };
        QTest::keyClicks(&form, "Quorvale");
        QVERIFY(!form.isVisible());
        QCOMPARE(form.victoryView()->layerCount(), 1);  // no second run laid its banner
        QVERIFY(framesAfterClose <= 1);
    }
};

QTEST_MAIN(VictoryTest)
#include "tst_victory.moc"
