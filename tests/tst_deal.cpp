// Dealing: the random draw, the layout of a finished deal, and what may happen while the
// cards are being laid out.

#include "platform/Shapes.h"
#include "core/CardId.h"
#include "core/DealLayout.h"
#include "core/Random.h"
#include "support/GameFixture.h"
#include "table/TImageZund.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace vo;

// Checks dealing at three depths: the bare draw over an array of dealt flags, the table a finished
// deal leaves, and deals disturbed while they run. The draw tests need no window, while the others
// build a new GameFixture and call its deal(), which returns once the deal has finished or been
// abandoned. Interruptions go in through the fixture's onPause callback, which runs inside deal()
// after a card is laid, with game.pauses telling which pause it is. Model, form and card widgets
// are then compared with one another, so a change to one of them alone shows up.
class DealTest : public QObject {
    Q_OBJECT

private slots:
    void drawWithAllDealtReturnsNone() {
        std::array<bool, CardCount> flags;
        flags.fill(true);
        Random random;
        // With no card free the draw has to give up with -1 instead of searching on, and the flags
        // must come out unchanged.
        QCOMPARE(DrawRandomCard(flags, random), -1);
        QVERIFY(std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }));
    }

    void drawWithOneLeftReturnsIt() {
        // First id, one in the middle and last: ids run from 0 to 39. Random is left unseeded
        // because with a single free card the result may not depend on its numbers.
        for (int left : {0, 17, 39}) {
            std::array<bool, CardCount> flags;
            flags.fill(true);
            flags[left] = false;
            Random random;
            QCOMPARE(DrawRandomCard(flags, random), left);
            // The draw itself marks the card as dealt; the caller does not. Repeated draws on one
            // array rely on this to avoid duplicates.
            QVERIFY(flags[left]);
        }
    }

    void fortyDrawsGiveEveryCardOnce() {
        Random random;
        random.seed(12345);
        // The braces set every flag to false; without them the array would start with
        // indeterminate values.
        std::array<bool, CardCount> flags{};
        QSet<int> drawn;
        for (int i = 0; i < CardCount; ++i) drawn.insert(DrawRandomCard(flags, random));
        QCOMPARE(drawn.size(), CardCount);
        // The size alone is not enough: 39 different cards and one -1 would also make 40 entries.
        QVERIFY(!drawn.contains(-1));
    }

    void finishedDealLaysOutTheTable() {
        GameFixture game;
        game.deal();
        const auto cards = game.cards();
        QCOMPARE(cards.size(), size_t(CardCount));

        std::map<std::pair<int, int>, std::vector<TImageZund*>> piles;
        int faceDown = 0;
        for (TImageZund* card : cards) {
            const TableCard& laid = game.cardOf(card);
            // The id is padded to two digits, so card 7 is named carta07.
            QCOMPARE(card->objectName(),
                     QStringLiteral("carta%1").arg(card->CardId, 2, 10, QChar('0')));
            QCOMPARE(QPoint(laid.home.x, laid.home.y), card->pos());
            QCOMPARE(card->size(), QSize(57, 103));
            faceDown += laid.faceDown;
            // Every card lies at a pile position plus 2 pixels per layer.
            const int offset = 2 * laid.layer;
            // Taking the offset off gives all cards of a pile one key: a layer 2 card at (x + 4, y
            // + 4) is filed under (x, y), as a layer 0 card there would be.
            piles[{laid.home.x - offset, laid.home.y - offset}].push_back(card);
            QCOMPARE(laid.faceDown, laid.layer < 2);
            for (Point slot : AceSlots) QVERIFY(!IsNear(slot, {card->x(), card->y()}));
        }
        // One face-up card on each of the 16 piles leaves 40 - 16 = 24 face down.
        QCOMPARE(faceDown, 24);
        // This has to come before the loop, because looking up a missing pile with [] adds an
        // empty one and would change the count.
        QCOMPARE(piles.size(), size_t(16));
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const Point slot = PileSlots[row][column];
                const auto& pile = piles[{slot.x, slot.y}];
                // True when row and column are both outer (a corner) or both inner (the centre).
                // Row 0, column 0 and row 1, column 2 hold three cards; row 0, column 1 holds two.
                // That makes 8 * 3 + 8 * 2 = 40.
                const bool cornerOrCentre = (row == 0 || row == 3) == (column == 0 || column == 3);
                QCOMPARE(int(pile.size()), cornerOrCentre ? 3 : 2);
                // The face-up card has layer 2 and is the only one nothing covers.
                for (TImageZund* card : pile) {
                    QCOMPARE(game.model().IsCovered(card->CardId), game.cardOf(card).layer != 2);
                }
            }
        }

        QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 0"));
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 24"));
        QCOMPARE(game.form().statusText(TForm1::TimePanel), QStringLiteral(" Time: 0.00.00"));
        QVERIFY(game.form().clockRunning());
        QCOMPARE(game.model().GameStartTime(), GameFixture::fixedNow());
        QVERIFY(!game.model().NoGameYet());
        QVERIFY(!game.model().GameWon());
        QCOMPARE(game.model().PlacedCount(), 0);
        const auto& dealt = game.model().DealtFlags();
        QVERIFY(std::all_of(dealt.begin(), dealt.end(), [](bool f) { return f; }));
        const auto& taken = game.model().AceSlotTaken();
        QVERIFY(std::none_of(taken.begin(), taken.end(), [](bool f) { return f; }));
    }

    void faceUpCardsShowTheirFaceAndBacksTheBack() {
        GameFixture game;
        game.deal();
        for (TImageZund* card : game.cards()) {
            // A face-up card's id is also its picture's index, while face-down cards share one
            // back image.
            const int image = game.cardOf(card).faceDown ? CardBackImage : card->CardId;
            QCOMPARE(card->picture(), game.form().cardPictures().image(image));
        }
    }

    void everyCardPausesThenPumps() {
        GameFixture game;
        std::vector<int> pauses;
        std::vector<size_t> cardsAtPause;
        // A failed QVERIFY in here leaves only the lambda: the failure is recorded, but the deal
        // carries on.
        game.onPause = [&](int ms) {
            pauses.push_back(ms);
            cardsAtPause.push_back(game.cards().size());
            // While the cards go down the status bar is empty and the clock stands still.
            for (auto panel : {TForm1::PlacedPanel, TForm1::RemainsPanel, TForm1::TimePanel})
                QVERIFY(game.form().statusText(panel).isEmpty());
            QVERIFY(!game.form().clockRunning());
        };
        game.deal();
        QCOMPARE(pauses, std::vector<int>(CardCount, 75));
        // The pause follows the laying of its card, so the first pause already sees one card and
        // the last sees 40.
        for (size_t i = 0; i < cardsAtPause.size(); ++i) QCOMPARE(cardsAtPause[i], i + 1);
    }

    void dealDependsOnlyOnTheClock() {
        GameFixture game;
        game.deal();
        std::vector<QPoint> first;
        for (TImageZund* card : game.cards()) first.push_back(card->pos());
        // Puts the form's generator in a different state, so a second deal that simply drew on
        // from it would not start from the same numbers. Both deals run at the fixture's fixed
        // time.
        game.form().random().seed(999);  // draws made in between do not matter
        game.deal();
        std::vector<QPoint> second;
        for (TImageZund* card : game.cards()) second.push_back(card->pos());
        QCOMPARE(first, second);
    }

    void twoDealsInARowLeaveFortyCards() {
        GameFixture game;
        game.deal();
        game.deal();
        QCOMPARE(game.cards().size(), size_t(CardCount));
        // Searches the widget tree as well as the fixture's list, so a card of the first deal that
        // was dropped from the list but not destroyed would still be counted.
        const auto all = game.form().tableSurface()->findChildren<TImageZund*>();
        QCOMPARE(all.size(), CardCount);
        QSet<QString> names;
        for (TImageZund* card : all) names.insert(card->objectName());
        QCOMPARE(names.size(), CardCount);
    }

    void newGameDuringADealIsIgnored() {
        GameFixture game;
        const QSignalSpy cleared(&game.model(), &GameModel::tableCleared);
        game.onPause = [&](int) {
            // keyClick delivers the key before it returns, so F2 reaches the form while deal() is
            // still on the call stack.
            if (game.pauses == 10) QTest::keyClick(&game.form(), Qt::Key_F2);
        };
        game.deal();
        // The one clearing belongs to the deal itself. A nested or restarted deal would clear the
        // table again and push the pauses beyond 40.
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(game.pauses, CardCount);
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QCOMPARE(game.form().tableSurface()->findChildren<TImageZund*>().size(), CardCount);
        const auto& dealt = game.model().DealtFlags();
        QVERIFY(std::all_of(dealt.begin(), dealt.end(), [](bool f) { return f; }));
    }

    void closeDuringADealStopsIt() {
        GameFixture game;
        game.onPause = [&](int) {
            if (game.pauses == 12) game.form().close();
        };
        game.deal();
        // Still 12 after deal() returns: the deal ends at the pause in which the window closed,
        // lays none of the other 28 cards, and those already down are removed.
        QCOMPARE(game.pauses, 12);
        QVERIFY(game.cards().empty());
        QVERIFY(!game.form().isVisible());
        // The deal never finished: no game was started and the clock never ran.
        QVERIFY(game.model().NoGameYet());
        QVERIFY(!game.form().clockRunning());
        QVERIFY(!game.model().DealRunning());
    }

    void dealingAgainAfterAnAbandonedDeal() {
        GameFixture game;
        game.onPause = [&](int) {
            // Closes the game on the model alone, so the window stays open and can take the next
            // deal.
            if (game.pauses == 5) game.model().closeGame();
        };
        game.deal();
        // Removed first, so that the second deal cannot be closed by it, whatever the pause
        // counter then holds.
        game.onPause = nullptr;
        game.deal();
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QVERIFY(game.form().clockRunning());
    }
};

// Supplies main() with the application object that the widgets need, and runs the private slots as
// tests. The moc include after it is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(DealTest)
#include "tst_deal.moc"
