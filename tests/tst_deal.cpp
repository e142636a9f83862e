// Dealing: the random draw, the layout of a finished deal, and what may happen while the
// cards are being laid out.

#include "platform/Shapes.h"
#include "core/CardId.h"
#include "core/DealLayout.h"
#include "core/Random.h"
#include "support/GameFixture.h"
#include "table/TImageZund.h"

#include <QSet>
#include <QTest>
#include <QTimer>

#include <map>

using namespace vo;

class DealTest : public QObject {
    Q_OBJECT

private slots:
    void drawWithAllDealtReturnsNone() {
        std::array<bool, CardCount> flags;
        flags.fill(true);
        Random random;
        QCOMPARE(DrawRandomCard(flags, random), -1);
        QVERIFY(std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }));
    }

    void drawWithOneLeftReturnsIt() {
        for (int left : {0, 17, 39}) {
            std::array<bool, CardCount> flags;
            flags.fill(true);
            flags[left] = false;
            Random random;
            QCOMPARE(DrawRandomCard(flags, random), left);
            QVERIFY(flags[left]);
        }
    }

    void fortyDrawsGiveEveryCardOnce() {
        Random random;
        random.seed(12345);
        std::array<bool, CardCount> flags{};
        QSet<int> drawn;
        for (int i = 0; i < CardCount; ++i) drawn.insert(DrawRandomCard(flags, random));
        QCOMPARE(drawn.size(), CardCount);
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
            QCOMPARE(card->objectName(),
                     QStringLiteral("carta%1").arg(card->CardId, 2, 10, QChar('0')));
            QCOMPARE(QPoint(card->HomeX, card->HomeY), card->pos());
            QCOMPARE(card->size(), QSize(57, 103));
            faceDown += card->FaceDown;
            // Every card lies at a pile position plus 2 pixels per layer.
            const int offset = 2 * card->Layer;
            piles[{card->HomeX - offset, card->HomeY - offset}].push_back(card);
            QCOMPARE(card->FaceDown, card->Layer < 2);
            for (Point slot : AceSlots) QVERIFY(!IsNear(slot, {card->x(), card->y()}));
        }
        QCOMPARE(faceDown, 24);
        QCOMPARE(piles.size(), size_t(16));
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const Point slot = PileSlots[row][column];
                const auto& pile = piles[{slot.x, slot.y}];
                const bool cornerOrCentre = (row == 0 || row == 3) == (column == 0 || column == 3);
                QCOMPARE(int(pile.size()), cornerOrCentre ? 3 : 2);
                // The face-up card has layer 2 and is the only one nothing covers.
                for (TImageZund* card : pile) {
                    QCOMPARE(game.form().table().IsCovered(card), card->Layer != 2);
                }
            }
        }

        QCOMPARE(game.form().statusText(0), QStringLiteral(" Placed: 0"));
        QCOMPARE(game.form().statusText(1), QStringLiteral(" Remains: 24"));
        QCOMPARE(game.form().statusText(2), QStringLiteral(" Time: 0.00.00"));
        QVERIFY(game.form().TimerTempo->isActive());
        QCOMPARE(game.state().GameStartTime, GameFixture::fixedNow());
        QVERIFY(!game.state().NoGameYet);
        QVERIFY(!game.state().GameWon);
        QCOMPARE(game.state().PlacedCount, 0);
        QVERIFY(game.form().PanelGioco->doubleBuffered());
        QVERIFY(std::all_of(game.state().DealtFlags.begin(), game.state().DealtFlags.end(),
                            [](bool f) { return f; }));
        QVERIFY(std::none_of(game.state().AceSlotTaken.begin(), game.state().AceSlotTaken.end(),
                             [](bool f) { return f; }));
    }

    void faceUpCardsShowTheirFaceAndBacksTheBack() {
        GameFixture game;
        game.deal();
        for (TImageZund* card : game.cards()) {
            const int image = card->FaceDown ? CardBackImage : card->CardId;
            QCOMPARE(card->picture(), game.form().ImageList.image(image));
        }
    }

    void everyCardPausesThenPumps() {
        GameFixture game;
        std::vector<int> pauses;
        std::vector<size_t> cardsAtPause;
        game.onPause = [&](int ms) {
            pauses.push_back(ms);
            cardsAtPause.push_back(game.cards().size());
            // While the cards go down the status bar is empty and the clock stands still.
            for (int panel = 0; panel < 3; ++panel)
                QVERIFY(game.form().statusText(panel).isEmpty());
            QVERIFY(!game.form().TimerTempo->isActive());
            QVERIFY(!game.form().PanelGioco->doubleBuffered());
        };
        game.deal();
        QCOMPARE(pauses, std::vector<int>(CardCount, 75));
        for (size_t i = 0; i < cardsAtPause.size(); ++i) QCOMPARE(cardsAtPause[i], i + 1);
    }

    void dealDependsOnlyOnTheClock() {
        GameFixture game;
        game.deal();
        std::vector<QPoint> first;
        for (TImageZund* card : game.cards()) first.push_back(card->pos());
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
        const auto all = game.form().PanelGioco->findChildren<TImageZund*>();
        QCOMPARE(all.size(), CardCount);
        QSet<QString> names;
        for (TImageZund* card : all) names.insert(card->objectName());
        QCOMPARE(names.size(), CardCount);
    }

    void newGameDuringADealIsIgnored() {
        GameFixture game;
        int generationsSeen = 0;
        const unsigned int before = game.table().tableGeneration();
        game.onPause = [&](int) {
            if (game.pauses == 10) QTest::keyClick(&game.form(), Qt::Key_F2);
            generationsSeen = int(game.table().tableGeneration() - before);
        };
        game.deal();
        QCOMPARE(generationsSeen, 1);
        QCOMPARE(game.pauses, CardCount);
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QCOMPARE(game.form().PanelGioco->findChildren<TImageZund*>().size(), CardCount);
        QVERIFY(std::all_of(game.state().DealtFlags.begin(), game.state().DealtFlags.end(),
                            [](bool f) { return f; }));
    }

    void closeDuringADealStopsIt() {
        GameFixture game;
        game.onPause = [&](int) {
            if (game.pauses == 12) game.form().close();
        };
        game.deal();
        QCOMPARE(game.pauses, 12);
        QVERIFY(game.cards().empty());
        QVERIFY(!game.form().isVisible());
        // The deal never finished: no game was started and the clock never ran.
        QVERIFY(game.state().NoGameYet);
        QVERIFY(!game.form().TimerTempo->isActive());
        QVERIFY(!game.table().DealRunning());
    }

    void dealingAgainAfterAnAbandonedDeal() {
        GameFixture game;
        game.onPause = [&](int) {
            if (game.pauses == 5) game.form().table().DestroyCardSprites();
        };
        game.deal();
        game.onPause = nullptr;
        game.deal();
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QVERIFY(game.form().TimerTempo->isActive());
    }
};

QTEST_MAIN(DealTest)
#include "tst_deal.moc"
