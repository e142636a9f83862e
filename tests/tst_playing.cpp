// Playing with the mouse: real press, move and release events on the card sprites over
// hand-made tables, the move rules, turning cards, the win, and events arriving inside the
// game's own loops.

#include "core/Timings.h"
#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "support/CardNames.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/ReleaseTable.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace vo;

namespace {

using namespace Cards;

Point homeOf(const TImageZund* card) {
    return qobject_cast<TForm1*>(card->window())->model().card(card->CardId).home;
}
Point at(const TImageZund* card) { return {card->x(), card->y()}; }

}  // namespace

class PlayingTest : public QObject {
    Q_OBJECT

private slots:
    // Some rows of the release table played with real mouse events, with every button; the
    // rules' own test covers every row.
    void release_data() {
        addReleaseRows({QStringLiteral("ace onto a free slot"),
                        QStringLiteral("ace onto a slot held by another ace glides back"),
                        QStringLiteral("ace from a slot onto the 2 of its suit"),
                        QStringLiteral("jack onto the 7 of its suit on a foundation"),
                        QStringLiteral("21 off on x is refused")});
    }
    void release() {
        QFETCH(ReleaseCase, release);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            GameFixture game;
            layTable(game.form(), release.table);
            TImageZund* moved = game.form().table().FindCardSprite(release.card);
            dragCard(moved, release.drop, button);
            QCOMPARE(homeOf(moved), release.home);
            QCOMPARE(at(moved), release.home);
            QCOMPARE(game.cardOf(moved).layer, release.layer);
            const std::array<bool, SlotCount>& taken = game.model().AceSlotTaken();
            QCOMPARE(QVector<bool>(taken.begin(), taken.end()), release.slotsTaken);
            QVERIFY(!game.table().isDragging());
        }
    }

    void aceHeldOnItsSlotAndNoSecondAceThere() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, slot(0), 0), up(AceSwords, pile(0, 0, 4), 2)});
        TImageZund* coins = game.form().table().FindCardSprite(AceCoins);
        dragCard(coins, slot(1));
        dragCard(coins, slot(0));  // back onto its own former slot: free again, so taken
        QCOMPARE(homeOf(coins), slot(0));
        dragCard(game.form().table().FindCardSprite(AceSwords), slot(0));
        QCOMPARE(homeOf(game.form().table().FindCardSprite(AceSwords)), pile(0, 0, 4));
        QVERIFY(game.model().AceSlotTaken()[0]);
        QVERIFY(!game.model().AceSlotTaken()[1]);
    }

    void aceReleasedOnItsOwnSlotWithoutMovingStays() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, slot(3), 0)});
        TImageZund* ace = game.form().table().FindCardSprite(AceCoins);
        clickCard(ace);
        QCOMPARE(homeOf(ace), slot(3));
        QCOMPARE(game.cardOf(ace).layer, 0);
        QVERIFY(game.model().AceSlotTaken()[3]);
    }

    void pressAndReleaseWithoutMovingChangesNothing() {
        GameFixture game;
        layTable(game.form(), {down(JackCups, pile(1, 1), 0), up(SevenCups, pile(1, 1, 2), 1)});
        TImageZund* seven = game.form().table().FindCardSprite(SevenCups);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            clickCard(seven, button);
            QCOMPARE(homeOf(seven), pile(1, 1, 2));
            QCOMPARE(at(seven), pile(1, 1, 2));
            QCOMPARE(game.cardOf(seven).layer, 1);
        }
    }

    void pressOnFaceDownOrCoveredCardStartsNoDrag() {
        GameFixture game;
        layTable(game.form(), {down(JackCups, pile(1, 1), 0), up(SevenCups, pile(1, 1, 2), 1),
                               up(TwoSwords, pile(2, 2), 0), up(ThreeCoins, pile(2, 2, 2), 1)});
        for (int id : {JackCups, TwoSwords}) {
            TImageZund* card = game.form().table().FindCardSprite(id);
            const Point before = at(card);
            dragCard(card, pile(0, 3));
            QCOMPARE(at(card), before);
            QCOMPARE(homeOf(card), before);
            QVERIFY(!game.table().isDragging());
        }
    }

    void clickTurnsAnUncoveredFaceDownCard() {
        GameFixture game;
        layTable(game.form(), {down(JackCups, pile(1, 1), 0), up(SevenCups, pile(1, 1, 2), 1),
                               down(TwoSwords, pile(2, 2), 0)});
        game.model().UpdateProgress();
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 2"));

        TImageZund* covered = game.form().table().FindCardSprite(JackCups);
        clickCard(covered);
        QVERIFY(game.cardOf(covered).faceDown);

        TImageZund* loose = game.form().table().FindCardSprite(TwoSwords);
        QString remainsAtClick;
        connect(loose, &TImageZund::clicked, this,
                [&] { remainsAtClick = game.form().statusText(TForm1::RemainsPanel); });
        clickCard(loose);
        QVERIFY(!game.cardOf(loose).faceDown);
        QCOMPARE(loose->picture(), game.form().cardPictures().image(TwoSwords));
        // The count follows at the release, after the click.
        QCOMPARE(remainsAtClick, QStringLiteral(" Remains: 2"));
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 1"));
        QCOMPARE(at(loose), pile(2, 2));
    }

    void rightButtonDoesNotTurnACard() {
        GameFixture game;
        layTable(game.form(), {down(TwoSwords, pile(2, 2), 0)});
        clickCard(game.form().table().FindCardSprite(TwoSwords), Qt::RightButton);
        QVERIFY(game.cardOf(game.form().table().FindCardSprite(TwoSwords)).faceDown);
    }

    void movingTheTopCardUncoversTheOneBelow() {
        GameFixture game;
        layTable(game.form(), {down(5, pile(1, 1), 0), up(SevenCups, pile(1, 1, 2), 1),
                               up(JackCups, pile(0, 0, 4), 2)});
        TImageZund* below = game.form().table().FindCardSprite(5);
        QVERIFY(game.model().IsCovered(below->CardId));
        dragCard(game.form().table().FindCardSprite(SevenCups), pile(0, 0, 14));
        QCOMPARE(homeOf(game.form().table().FindCardSprite(SevenCups)), pile(0, 0, 4));
        QVERIFY(!game.model().IsCovered(below->CardId));
    }

    void progressFollowsEveryRelease() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, pile(0, 0, 4), 2), down(5, pile(0, 0), 0),
                               up(TwoSwords, pile(1, 1, 4), 2)});
        TImageZund* ace = game.form().table().FindCardSprite(AceCoins);
        dragCard(ace, slot(0));
        QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 1"));
        QCOMPARE(game.model().PlacedCount(), 1);
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 1"));
        dragCard(ace, pile(1, 1, 4));  // the 2 of swords is not its suit: back to the slot
        QCOMPARE(homeOf(ace), slot(0));
        QCOMPARE(game.model().PlacedCount(), 1);
    }

    // A whole game from a table laid for it: each suit's cards stacked on one pile with the
    // ace on top, the king of batons face down at the bottom of its pile.
    void wholeGameToTheWin() {
        GameFixture game;
        std::vector<LaidCard> table;
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 9; rank >= 0; --rank) {
                const int id = suit * 10 + rank;
                const LaidCard card{id, pile(suit, 1 + suit % 3), id == KingBatons, 9 - rank};
                table.push_back(card);
            }
        }
        layTable(game.form(), table);
        game.model().finishDeal(GameFixture::fixedNow());  // the game begins, its clock with it
        QVERIFY(game.form().clockRunning());
        game.model().UpdateProgress();
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 1"));

        for (int rank = 0; rank <= 9; ++rank) {
            for (int suit = 0; suit < 4; ++suit) {
                TImageZund* card = game.form().table().FindCardSprite(suit * 10 + rank);
                if (game.cardOf(card).faceDown) clickCard(card);
                dragCard(card, slot(suit));
                QCOMPARE(homeOf(card), slot(suit));
                QCOMPARE(game.cardOf(card).layer, rank);
            }
        }
        QCOMPARE(game.model().PlacedCount(), 40);
        QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 40"));
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 0"));
        QVERIFY(!game.form().clockRunning());
        QVERIFY(game.model().GameWon());
        QCOMPARE(game.record().GamesWon, 1);
        QCOMPARE(game.record().PlacedTally[40], 1);
        QCOMPARE(game.record().GamesLost, 0);
        QVERIFY(game.form().victoryView()->isVisible());  // the victory has played
        // Frozen: every card counts as face down, so none can be picked up.
        TImageZund* king = game.form().table().FindCardSprite(9);
        QVERIFY(game.cardOf(king).faceDown);
        dragCard(king, pile(2, 2));
        QCOMPARE(at(king), slot(0));
        QCOMPARE(homeOf(king), slot(0));
    }

    // Inside a slide's pauses the player may pick up another card and drop it.
    void secondDragDuringASlide() {
        GameFixture game;
        layTable(game.form(), {up(JackCups, pile(1, 1, 4), 2), up(SevenCups, pile(3, 3, 4), 2),
                               up(AceCoins, pile(0, 3, 4), 2)});
        bool nested = false;
        game.onPause = [&](int) {
            if (nested) return;
            nested = true;
            dragCard(game.form().table().FindCardSprite(AceCoins), slot(1));
        };
        // Dropped off the jack's exact place, so that the seven has a way to glide.
        dragCard(game.form().table().FindCardSprite(SevenCups), pile(1, 1, 19));
        QVERIFY(nested);
        QCOMPARE(at(game.form().table().FindCardSprite(SevenCups)), pile(1, 1, 4));
        QCOMPARE(homeOf(game.form().table().FindCardSprite(AceCoins)), slot(1));
        QCOMPARE(at(game.form().table().FindCardSprite(AceCoins)), slot(1));
        QVERIFY(game.model().AceSlotTaken()[1]);
        QCOMPARE(game.model().PlacedCount(), 1);
    }

    void aceGrabbedWhileGlidingBackEndsAtItsNewHome() {
        // Refused by a taken slot, the ace glides back; grabbed on the way and laid on a free
        // slot, it ends on that slot, its home.
        GameFixture game;
        layTable(game.form(), {up(AceSwords, slot(0), 0), up(AceCoins, pile(1, 3, 4), 2)});
        TImageZund* coins = game.form().table().FindCardSprite(AceCoins);
        bool grabbed = false;
        game.onPause = [&](int ms) {
            if (ms != SlidePauseMs || grabbed) return;
            grabbed = true;
            dragCard(coins, slot(2));
        };
        dragCard(coins, slot(0));
        QVERIFY(grabbed);
        QCOMPARE(homeOf(coins), slot(2));
        QCOMPARE(at(coins), slot(2));
        const std::array<bool, SlotCount>& taken = game.model().AceSlotTaken();
        QCOMPARE(QVector<bool>(taken.begin(), taken.end()),
                 (QVector<bool>{true, false, true, false}));
        QCOMPARE(game.model().PlacedCount(), 2);
        QVERIFY(!game.table().isDragging());
    }

    void dialogOpenedByAKeyDuringADragSendsTheCardHome_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("statistics") << int(Qt::Key_F3);
        QTest::newRow("deal number") << int(Qt::Key_F7);
    }
    void dialogOpenedByAKeyDuringADragSendsTheCardHome() {
        // The dialog takes the mouse and the release with it: the card glides home as after
        // a refused drop, and the table takes keys and presses again.
        QFETCH(int, key);
        GameFixture game;
        layTable(game.form(), {up(JackCups, pile(1, 1, 4), 2), up(SevenCups, pile(3, 3, 4), 2)});
        TImageZund* seven = game.form().table().FindCardSprite(SevenCups);
        const QPoint grip(28, 51);
        QTest::mousePress(seven, Qt::LeftButton, {}, grip);
        QTest::mouseMove(seven, grip + QPoint(-150, -120));
        QVERIFY(at(seven) != pile(3, 3, 4));
        QVERIFY(game.table().isDragging());
        ModalAnswerer answerer([](QWidget* dialog) { dialog->close(); });
        QTest::keyClick(&game.form(), Qt::Key(key));
        QCOMPARE(answerer.answered, 1);
        QVERIFY(!game.table().isDragging());
        QCOMPARE(at(seven), pile(3, 3, 4));
        QCOMPARE(homeOf(seven), pile(3, 3, 4));
        // The next drag plays as ever.
        dragCard(seven, pile(1, 1, 4));
        QCOMPARE(homeOf(seven), pile(1, 1, 4));
        QCOMPARE(at(seven), pile(1, 1, 4));
    }

    void newGameOrCloseDuringASlide_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("new game") << false;
        QTest::newRow("close") << true;
    }
    void newGameOrCloseDuringASlide() {
        QFETCH(bool, close);
        GameFixture game;
        layTable(game.form(), {up(JackCups, pile(1, 1, 4), 2), up(SevenCups, pile(3, 3, 4), 2)});
        QPointer<TImageZund> sliding = game.form().table().FindCardSprite(SevenCups);
        QPoint whereLeft;
        int interruptions = 0;
        game.onPause = [&](int ms) {
            if (ms != SlidePauseMs || interruptions++) return;
            whereLeft = sliding->pos();
            if (close) {
                game.form().close();
            } else {
                QTest::keyClick(&game.form(), Qt::Key_F2);
            }
        };
        dragCard(sliding, pile(1, 1, 19));
        QCOMPARE(interruptions, 1);
        // The old card was taken off the table and the slide never moved it again.
        if (sliding) {
            QVERIFY(sliding->parentWidget() == nullptr);
            QCOMPARE(sliding->pos(), whereLeft);
        }
        QCOMPARE(game.cards().size(), size_t(close ? 0 : CardCount));
        if (!close)
            QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 0"));
    }

    // A new game by its key while a card is held: the card is gone with the old table, and
    // nothing of the new deal follows the cursor until a new press.
    void newGameDuringADrag() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(3, 3, 4), 2)});
        QPointer<TImageZund> held = game.form().table().FindCardSprite(SevenCups);
        const QPoint grip(28, 51);
        const QPoint cursor = held->mapToGlobal(grip);
        QTest::mousePress(held, Qt::LeftButton, Qt::NoModifier, grip);
        QVERIFY(game.table().isDragging());
        QTest::keyClick(&game.form(), Qt::Key_F2);
        QVERIFY(!game.table().isDragging());
        std::vector<QPoint> dealt;
        for (TImageZund* card : game.cards()) dealt.push_back(card->pos());
        // The grab stays with the old card: its moves and its release change nothing.
        if (held) {
            QTest::mouseMove(held, held->mapFromGlobal(cursor + QPoint(50, 40)));
            QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier,
                                held->mapFromGlobal(cursor + QPoint(50, 40)));
        }
        // A move reported by a new card without a press of its own moves nothing either.
        TImageZund* newCard = game.cards().back();
        QTest::mouseMove(newCard, QPoint(5, 5));
        std::vector<QPoint> after;
        for (TImageZund* card : game.cards()) after.push_back(card->pos());
        QCOMPARE(after, dealt);
        QVERIFY(!game.table().isDragging());
    }

    // While the cards are being dealt the table takes no mouse input.
    void mouseDuringADealDoesNothing() {
        GameFixture game;
        bool tried = false;
        game.onPause = [&](int) {
            const auto cards = game.cards();
            if (tried || cards.size() < 30) return;
            tried = true;
            for (TImageZund* card : cards) {
                const Point before = at(card);
                const bool faceDown = game.cardOf(card).faceDown;
                dragCard(card, slot(0));
                clickCard(card);
                QCOMPARE(at(card), before);
                QCOMPARE(game.cardOf(card).faceDown, faceDown);
                QVERIFY(!game.table().isDragging());
            }
            for (auto panel : {TForm1::PlacedPanel, TForm1::RemainsPanel, TForm1::TimePanel})
                QVERIFY(game.form().statusText(panel).isEmpty());
        };
        game.deal();
        QVERIFY(tried);
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 24"));
        // Once dealt, the cards answer again.
        for (TImageZund* card : game.cards()) {
            if (game.cardOf(card).faceDown || game.model().IsCovered(card->CardId)) continue;
            QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(28, 51));
            QVERIFY(game.table().isDragging());
            QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(28, 51));
            break;
        }
    }

    // A release inside the pump of the winning slide, on a card of the foundations, finds the
    // forty placed first; the winning release then finds the game already won.
    void aWinReachedTwiceIsCountedOnce() {
        GameFixture game;
        layBuiltTable(game.form(), KingBatons);
        TImageZund* king = game.form().table().FindCardSprite(KingBatons);
        TImageZund* kingOfCoins = game.form().table().FindCardSprite(KingCoins);
        bool clicked = false;
        game.onPause = [&](int ms) {
            if (ms != SlidePauseMs || clicked || king->pos() != QPoint(slot(3).x, slot(3).y))
                return;
            clicked = true;
            clickCard(kingOfCoins);
        };
        const QSignalSpy won(&game.model(), &GameModel::gameWon);
        dragCard(king, {slot(3).x + 15, slot(3).y + 15});
        QVERIFY(clicked);
        QCOMPARE(won.count(), 1);
        QCOMPARE(game.record().GamesWon, 1);
        QCOMPARE(game.record().PlacedTally[40], 1);
        QCOMPARE(game.form().victoryView()->layerCount(), 1);  // one victory played
    }
};

QTEST_MAIN(PlayingTest)
#include "tst_playing.moc"
