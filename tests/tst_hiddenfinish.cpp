// The hidden finish: the word typed on the main window in blocks of eight letters lays the
// aces on the foundations and plays the victory animation, and counts nothing.

#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "core/HiddenKeys.h"
#include "core/Timings.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QTest>

using namespace vo;

namespace {

// What a card sprite carries that the finish must leave alone (aces: all but their place).
struct CardState {
    // The position comes from the sprite, while the home, the face and the layer come from the
    // model's record, so a comparison also shows when the two no longer agree.
    QPoint pos;
    QPoint home;
    bool faceDown;
    int layer;
    bool operator==(const CardState& other) const {
        return pos == other.pos && home == other.home && faceDown == other.faceDown &&
               layer == other.layer;
    }
};

CardState stateOf(GameFixture& game, const TImageZund& card) {
    const TableCard& laid = game.cardOf(&card);
    return {card.pos(), {laid.home.x, laid.home.y}, laid.faceDown, laid.layer};
}

constexpr std::array<TForm1::StatusPanel, 3> StatusPanels{
    TForm1::PlacedPanel, TForm1::RemainsPanel, TForm1::TimePanel};

// The game flags and texts the finish must leave alone.
struct Untouched {
    // The members are copied from the game when this object is built, so it must be created after
    // the table is set up and before the word is typed.
    bool noGameYet;
    bool gameWon;
    int placedCount;
    AceSlotFlags aceSlotTaken;
    StatsCounters stats;
    QStringList status;
    explicit Untouched(GameFixture& game)
        : noGameYet(game.model().NoGameYet()),
          gameWon(game.model().GameWon()),
          placedCount(game.model().PlacedCount()),
          aceSlotTaken(game.model().AceSlotTaken()),
          stats(game.record()) {
        for (auto panel : StatusPanels) status << game.form().statusText(panel);
    }
    void verifyAgainst(GameFixture& game) const {
        // A failed QCOMPARE returns only from this helper. The calling test is marked as failed
        // but goes on with its next line.
        QCOMPARE(game.model().NoGameYet(), noGameYet);
        QCOMPARE(game.model().GameWon(), gameWon);
        QCOMPARE(game.model().PlacedCount(), placedCount);
        QCOMPARE(game.model().AceSlotTaken(), aceSlotTaken);
        QCOMPARE(game.record(), stats);
        for (size_t panel = 0; panel < StatusPanels.size(); ++panel) {
            QCOMPARE(game.form().statusText(StatusPanels[panel]), status[int(panel)]);
        }
    }
};

// Counts the frames of the victory animation (its pauses of 1 ms) into `frames`.
void countFrames(GameFixture& game, int& frames) {
    // The comparison adds 1 for a frame pause and 0 for any other. The counter is captured by
    // reference and must live as long as the game may pause, and setting onPause replaces the
    // handler that was there.
    game.onPause = [&frames](int ms) { frames += ms == FramePauseMs; };
}

}  // namespace

class HiddenFinishTest : public QObject {
    Q_OBJECT

private slots:
    void lettersGoInBlocksOfEight_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("finishes");
        QTest::addColumn<QString>("left");
        QTest::newRow("the word") << "Quorvale" << 1 << "";
        QTest::newRow("twice") << "QuorvaleQuorvale" << 2 << "";
        // The first eight letters, xQuorval, fill a block that is not the word and are dropped
        // together, so only the e remains.
        QTest::newRow("after a stray letter") << "xQuorvale" << 0 << "e";
        // The blocks are xQuorval, ebcdefgh and Quorvale: the filling letters bring the word back
        // to the start of a block.
        QTest::newRow("stray letter, block filled, then the word")
            << "xQuorvalebcdefghQuorvale" << 1 << "";
        QTest::newRow("all small") << "quorvale" << 0 << "";
        QTest::newRow("all capitals") << "QUORVALE" << 0 << "";
        QTest::newRow("last letter capital") << "QuorvalE" << 0 << "";
        // Characters that are no letters are neither stored nor break the block. Backspace takes
        // no letter back either, and the escape at the end finds an empty buffer, so the finish is
        // not counted twice.
        QTest::newRow("non-letters in between") << "Q1u o-r.v!a?l\r\be\x1b" << 1 << "";
        QTest::newRow("an accented letter is no letter")
            << QString::fromUtf8("Quorv\u00e0ale") << 1 << "";
        QTest::newRow("a short start stays") << "Quor" << 0 << "Quor";
        QTest::newRow("nine letters") << "Quorvales" << 1 << "s";
    }

    void lettersGoInBlocksOfEight() {
        QFETCH(QString, typed);
        QFETCH(int, finishes);
        QFETCH(QString, left);
        std::string buffer;
        int finished = 0;
        for (const QChar key : typed) {
            // Collecting a key reports whether the word is complete but leaves the full block in
            // the buffer; the second call empties it. In the game the finish runs between the two,
            // which is what keysTypedDuringTheFinish relies on.
            finished += collectHiddenKey(buffer, key.unicode());
            endHiddenKeyBlock(buffer);
        }
        QCOMPARE(finished, finishes);
        QCOMPARE(QString::fromStdString(buffer), left);
    }

    void theWordMidGameLaysTheAcesAndPlaysTheAnimation() {
        GameFixture game;
        TForm1& form = game.form();
        // A game under way: the aces of swords and batons already on slots 1 and 3.
        layTable(form, tableWith({up(10, slot(1), 0), up(30, slot(3), 0)}));
        // The recount brings the placed count, the taken slots and the status text up to date with
        // the hand-laid table, so it has to come before the snapshot.
        game.model().UpdateProgress();
        QCOMPARE(form.statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 2"));
        const Untouched flags(game);
        QCOMPARE(flags.aceSlotTaken, (AceSlotFlags{false, true, false, true}));
        std::map<int, CardState> before;
        // Keyed by card number, so the later comparison does not depend on the order of the
        // sprites.
        for (TImageZund* card : game.cards()) before[card->CardId] = stateOf(game, *card);
        int frames = 0;
        countFrames(game, frames);

        QTest::keyClicks(&form, "Quorvale");

        // The shortest flight, with a step of 11, draws 50 frames. Forty of them come to 2000, and
        // the limit of 1960 leaves room for one pause less in each.
        QVERIFY(frames > 40 * 49);  // all forty cards flew
        QVERIFY(form.victoryView()->isVisible());
        QVERIFY(!form.clockRunning());
        QVERIFY(game.victory().KeyBuffer.empty());
        flags.verifyAgainst(game);
        for (TImageZund* card : game.cards()) {
            CardState expected = before[card->CardId];
            // An ace's number is a multiple of ten, and the tens digit chooses its slot: ace 20
            // goes to AceSlots[2]. Aces 10 and 30 already lie on theirs. Only the place may
            // change, so face and layer are still compared with their old values.
            if (card->CardId % 10 == 0) {
                const Point slot = AceSlots[card->CardId / 10];
                expected.pos = expected.home = QPoint(slot.x, slot.y);
            }
            QCOMPARE(stateOf(game, *card), expected);
        }
    }

    void afterAWinItPlaysAgainAndCountsNothing() {
        GameFixture game;
        TForm1& form = game.form();
        // A won game: every card face down, the clock stopped, the win counted.
        layBuiltTable(form, 40);
        QVERIFY(game.model().GameWon());
        QCOMPARE(game.record().GamesWon, 1);
        const Untouched flags(game);
        int frames = 0;
        countFrames(game, frames);
        QTest::keyClicks(&form, "Quorvale");
        QVERIFY(frames > 0);
        // The record in the snapshot already holds the one win, so a second count would show here.
        flags.verifyAgainst(game);
        for (TImageZund* card : game.cards()) QVERIFY(game.cardOf(card).faceDown);
    }

    void beforeTheFirstDealNothingHappens() {
        GameFixture game;
        TForm1& form = game.form();
        const Untouched flags(game);
        int frames = 0;
        countFrames(game, frames);
        QTest::keyClicks(&form, "Quorvale");
        QCOMPARE(frames, 0);
        QVERIFY(form.victoryView()->isHidden());
        // The word is used up although nothing is played, so the next letter typed starts a new
        // block.
        QVERIFY(game.victory().KeyBuffer.empty());
        flags.verifyAgainst(game);
    }

    void theWordInTheOtherCaseDoesNothing() {
        GameFixture game;
        game.deal();
        int frames = 0;
        countFrames(game, frames);
        QTest::keyClicks(&game.form(), "quorvalE");
        QCOMPARE(frames, 0);
        QVERIFY(game.form().victoryView()->isHidden());
        // A finish stops the clock, so a running clock is further evidence that none took place.
        QVERIFY(game.form().clockRunning());
    }

    void keysTypedDuringTheFinish_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("left");
        // The first letter makes nine and empties the buffer: it opens no block.
        QTest::newRow("the word alone") << "Quorvale" << 1 << "uorvale";
        // Here the x is the letter that is lost, so the whole word fits into the next block and
        // starts a second, nested run.
        QTest::newRow("a letter, then the word") << "xQuorvale" << 2 << "";
        // Any other character finds the eight letters still there: the finish runs again,
        // nested, and the buffer is emptied after it.
        QTest::newRow("a digit runs it again") << "5" << 2 << "";
        QTest::newRow("a space runs it again") << " " << 2 << "";
    }

    void keysTypedDuringTheFinish() {
        QFETCH(QString, typed);
        QFETCH(int, runs);
        QFETCH(QString, left);
        GameFixture game;
        TForm1& form = game.form();
        game.deal();
        int frames = 0;
        game.onPause = [&](int ms) {
            // The count goes up only for frame pauses, and the equality holds once, so the keys
            // are sent a single time even though nested runs go on counting.
            if (ms == FramePauseMs && ++frames == 10) {
                // The queued call types the keys when the animation next handles events, as a
                // player's keys would arrive, and not from inside this pause handler.
                QMetaObject::invokeMethod(
                    &form, [&] { QTest::keyClicks(&form, typed); }, Qt::QueuedConnection);
            }
        };
        QTest::keyClicks(&form, "Quorvale");
        // Each run of the animation leaves one layer on the view, so the layers count the runs.
        QCOMPARE(form.victoryView()->layerCount(), runs);
        QCOMPARE(QString::fromStdString(game.victory().KeyBuffer), left);
    }

    void duringADealWithAnAceNotYetDealt() {
        GameFixture game;
        TForm1& form = game.form();
        bool typed = false;
        game.onPause = [&](int ms) {
            // A card not yet dealt has no sprite. The word is held back until card 39 lies on the
            // table, and typed guards against sending it twice.
            if (ms != DealPauseMs || typed || !form.table().FindCardSprite(39)) return;
            for (int suit = 0; suit < 4; ++suit) {
                // One missing ace is enough. If all four were already laid, typed would stay false
                // and the check after the deal would fail.
                if (!form.table().FindCardSprite(suit * 10)) typed = true;
            }
            if (typed) QTest::keyClicks(&form, "Quorvale");
            QVERIFY(form.victoryView()->isHidden());
        };
        game.deal();
        QVERIFY(typed);  // the fixed clock deals card 39 before one of the aces
        QVERIFY(form.victoryView()->isHidden());
        QVERIFY(game.victory().KeyBuffer.empty());
        QCOMPARE(game.cards().size(), size_t(40));
        for (int suit = 0; suit < 4; ++suit) {
            const TImageZund* ace = form.table().FindCardSprite(suit * 10);
            const Point home = game.cardOf(ace).home;
            // The sprite still lies at its dealt home, and that home is near no foundation slot,
            // so the word moved no ace.
            QCOMPARE(ace->pos(), QPoint(home.x, home.y));
            for (Point slot : AceSlots) QVERIFY(!IsNear(slot, home));
        }
    }

    void duringADealTheWordWaitsForTheDealtTable() {
        GameFixture game;
        TForm1& form = game.form();
        int typedAt = 0;
        int frames = 0;
        game.onPause = [&](int ms) {
            // Counted before the early return, so that a frame played inside the deal would not go
            // unnoticed.
            frames += ms == FramePauseMs;
            if (ms != DealPauseMs || typedAt) return;
            // The counterpart of the case before: all four aces and card 39 are laid, yet the deal
            // is still running.
            for (int id : {0, 10, 20, 30, 39}) {
                if (!form.table().FindCardSprite(id)) return;
            }
            // Set before the keys are sent, so that a pause during the typing cannot send them
            // again. It also keeps the number of cards laid at that moment.
            typedAt = int(game.cards().size());
            QTest::keyClicks(&form, "Quorvale");
        };
        game.deal();
        // Below 40 means that the word really came in the middle of the deal. Had the five cards
        // been complete only with the last one, this case would check nothing.
        QVERIFY(typedAt > 0 && typedAt < 40);
        // Nothing was finished inside the deal: the new game is shown, its clock running, its
        // aces where the deal laid them.
        QCOMPARE(frames, 0);
        QCOMPARE(game.cards().size(), size_t(40));
        QVERIFY(form.victoryView()->isHidden());
        QVERIFY(form.clockRunning());
        for (int suit = 0; suit < 4; ++suit) {
            for (Point slot : AceSlots) QVERIFY(!IsNear(slot, game.model().card(suit * 10).home));
        }
        // Typed again on the dealt table, the word finishes it.
        QTest::keyClicks(&form, "Quorvale");
        // The word typed during the deal left no letters behind, otherwise this second one would
        // not have filled a block of its own.
        QVERIFY(frames > 0);
        QVERIFY(form.victoryView()->isVisible());
    }

    // Space held down during a finish nests one run per repeat, up to a bound.
    void nestedFinishesStopAtTheirBound() {
        GameFixture game;
        TForm1& form = game.form();
        game.deal();
        int repeats = 0;
        game.onPause = [&](int ms) {
            if (ms != FramePauseMs) return;
            // Twice the bound is asked for, so the bound is what limits the nesting and not the
            // number of key presses.
            if (repeats < 2 * Pacing::MaxNestedAnimations) {
                // Counted before the key is sent, because the key can start a nested run that
                // enters this handler again before keyClick returns.
                ++repeats;
                QTest::keyClick(&form, Qt::Key_Space);
            } else {
                // Once all repeats are sent, the animations are stopped so that the nested runs
                // need not play to their ends.
                form.pacing().stopAnimations();
            }
        };
        QTest::keyClicks(&form, "Quorvale");
        // The outermost run counts towards the bound as well, since it has a layer of its own.
        QCOMPARE(form.victoryView()->layerCount(), Pacing::MaxNestedAnimations);
        QVERIFY(game.victory().KeyBuffer.empty());
    }
};

QTEST_MAIN(HiddenFinishTest)
#include "tst_hiddenfinish.moc"
