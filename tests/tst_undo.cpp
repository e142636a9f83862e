// Undo and redo, the double-click to the foundation and the winning line played out, in the
// window: real mouse events and keys, each step checked against the model and the screen.

#include "core/Progress.h"
#include "core/Timings.h"
#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "support/CardNames.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/TableLayout.h"
#include "table/HintDisplay.h"
#include "table/KeyboardPlay.h"
#include "table/TImageZund.h"
#include "table/UndoRedo.h"
#include "table/WinningLine.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

using namespace vo;

namespace {

using namespace Cards;

constexpr std::uint32_t WinnableDeal = 1;  // the solver proves it winnable

// Pile 0: the 3 of coins face down under the ace of coins; pile 1: the 2 of coins; pile 2:
// the 3 of swords; pile 5: the 2 of swords.
const std::vector<LaidCard> StepTable{down(ThreeCoins, pile(0, 0), 0),
                                      up(AceCoins, pile(0, 0, 4), 1), up(TwoCoins, pile(0, 1), 0),
                                      up(ThreeSwords, pile(0, 2), 0), up(TwoSwords, pile(1, 1), 0)};

// The statistics after the line dealt again a game left with nothing placed.
StatsCounters dealtGameLeft() {
    StatsCounters record;
    record.GamesLost = 1;
    record.PlacedTally[0] = 1;
    return record;
}

QAction& item(GameFixture& game, const char* name) {
    return namedChild<QAction>(game.form(), name);
}

// Whether the Move menu offers Undo, Redo and the winning line, as the player opening it
// sees them.
QString offered(GameFixture& game) {
    emit namedChild<QMenu>(game.form(), "MoveMenu").aboutToShow();
    QString shown;
    for (const char* name : {"UndoItem", "RedoItem", "WinningLineItem"})
        shown += item(game, name).isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

// The player's actions on StepTable, one letter each: A the ace of coins dragged to slot 1,
// T the 3 of coins turned with a click, D the 2 of coins double-clicked onto the ace, P the 2
// of swords dragged onto the 3 of swords, G the 3 of coins dropped where it may not go (it
// glides back, over the others), U Ctrl+Z, R Ctrl+Y, Z Ctrl+Shift+Z.
void act(GameFixture& game, const QString& actions) {
    CardTable& table = game.table();
    for (QChar action : actions) {
        switch (action.toLatin1()) {
            case 'A':
                dragCard(table.FindCardSprite(AceCoins), slot(1));
                break;
            case 'T':
                clickCard(table.FindCardSprite(ThreeCoins));
                break;
            case 'D':
                doubleClickCard(table.FindCardSprite(TwoCoins));
                break;
            case 'P':
                dragCard(table.FindCardSprite(TwoSwords), pile(0, 2));
                break;
            case 'G':
                dragCard(table.FindCardSprite(ThreeCoins), pile(3, 3));
                break;
            case 'U':
                QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
                break;
            case 'R':
                QTest::keyClick(&game.form(), Qt::Key_Y, Qt::ControlModifier);
                break;
            case 'Z':
                QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                break;
        }
    }
}

// The table as the model holds it and the screen shows it, after checking that they agree:
// each sprite where its card lies, at rest on its home, showing its face or its back, the
// cards of a place stacked by layer, and the status bar's counts.
QStringList shownTable(GameFixture& game) {
    QStringList lines;
    const GameModel& model = game.model();
    const QObjectList stacking = game.form().tableSurface()->children();
    for (const TableCard& card : model.TableSnapshot()) {
        const TImageZund* sprite = game.table().FindCardSprite(card.cardId);
        if (!sprite) return {QStringLiteral("no sprite for %1").arg(card.cardId)};
        const bool agrees = sprite->pos() == QPoint(card.position.x, card.position.y) &&
                            card.position == card.home &&
                            sprite->PictureIndex == (card.faceDown ? CardBackImage : card.cardId);
        if (!agrees) return {QStringLiteral("screen and model apart for %1").arg(card.cardId)};
        for (const TableCard& below : model.cardsOn(model.placeOf(card.cardId))) {
            if (below.layer < card.layer && stacking.indexOf(game.table().FindCardSprite(
                                                below.cardId)) > stacking.indexOf(sprite))
                return {QStringLiteral("%1 drawn under %2").arg(card.cardId).arg(below.cardId)};
        }
        lines << QStringLiteral("%1 at %2,%3 layer %4%5")
                     .arg(card.cardId)
                     .arg(card.home.x)
                     .arg(card.home.y)
                     .arg(card.layer)
                     .arg(card.faceDown ? " face down" : "");
    }
    const ProgressCount count = model.progress();
    if (game.form().statusText(TForm1::PlacedPanel) != placedText(count.placed) ||
        game.form().statusText(TForm1::RemainsPanel) != remainsText(count.faceDown))
        return {QStringLiteral("status bar behind the table")};
    lines << QStringLiteral("placed %1, slots %2%3%4%5")
                 .arg(model.PlacedCount())
                 .arg(model.AceSlotTaken()[0])
                 .arg(model.AceSlotTaken()[1])
                 .arg(model.AceSlotTaken()[2])
                 .arg(model.AceSlotTaken()[3]);
    return lines;
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's actions must leave the table of the same actions with every undo taken out,
    // on the model and on the screen, with Undo and Redo offered as given.
    void stepSequences_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("sameAs");
        QTest::addColumn<QString>("undoRedo");
        const auto row = [](const char* name, const char* actions, const char* sameAs,
                            const char* undoRedo) {
            QTest::newRow(name) << QString(actions) << QString(sameAs) << QString(undoRedo);
        };
        row("nothing to take back or play again", "UR", "", "00");
        row("a move to a pile undone", "PU", "", "01");
        row("an ace to a foundation undone", "AU", "", "01");
        row("a turn undone: the card shows its back", "ATU", "A", "11");
        row("a double-click undone", "ATDU", "AT", "11");
        row("back to the dealt table", "ATDPUUUU", "", "01");
        row("a card taken back lies over the card raised since", "ATGUU", "", "01");
        row("one more undo changes nothing", "ATDPUUUUU", "", "01");
        row("redo to the end", "ATDPUUUURRRR", "ATDP", "10");
        row("redo with Ctrl+Shift+Z", "AUZ", "A", "10");
        row("half way back and forth", "ATDPUUURU", "A", "11");
        row("a new step after an undo drops the rest", "ATUUPR", "P", "10");
    }
    void stepSequences() {
        QFETCH(QString, actions);
        QFETCH(QString, sameAs);
        QFETCH(QString, undoRedo);
        QStringList expected;
        {
            GameFixture game;
            layTable(game.form(), StepTable);
            game.model().UpdateProgress();
            act(game, sameAs);
            expected = shownTable(game);
            QCOMPARE(game.model().history().size(), size_t(sameAs.size()));
        }
        GameFixture game;
        layTable(game.form(), StepTable);
        game.model().UpdateProgress();
        act(game, actions);
        QCOMPARE(shownTable(game), expected);
        QCOMPARE(offered(game).left(2), undoRedo);
        QCOMPARE(game.record(), StatsCounters());
    }

    // The commands are offered only where a step can be taken: never before the first deal,
    // while a deal runs, a card is held or slides, after a win or the hidden finish, nor on
    // a new table.
    void greyedStates() {
        GameFixture game(QString(), WinnableDeal);
        QCOMPARE(offered(game), QStringLiteral("000"));
        QString duringDeal;
        game.onPause = [&](int ms) {
            if (ms == DealPauseMs && duringDeal.isEmpty()) duringDeal = offered(game);
        };
        game.deal();
        game.onPause = nullptr;
        QCOMPARE(duringDeal, QStringLiteral("000"));
        QCOMPARE(offered(game), QStringLiteral("001"));

        doubleClickCard(game.table().FindCardSprite(AceCoins));  // deal 1 shows it on a pile
        QCOMPARE(game.model().history().size(), size_t(1));
        QCOMPARE(offered(game), QStringLiteral("101"));

        // Held with the keys: the focus on the first pile, its card picked up.
        KeyboardPlay& keys = game.form().keyboard();
        keys.keyPressed(Qt::Key_Space);
        keys.keyPressed(Qt::Key_Space);
        QVERIFY(keys.heldCard() >= 0);
        QCOMPARE(offered(game), QStringLiteral("001"));
        QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game.model().stepsDone(), size_t(1));
        keys.keyPressed(Qt::Key_Backspace);
        QCOMPARE(offered(game), QStringLiteral("101"));

        // While the card slides back, and while one is dragged.
        QString duringSlide;
        game.onPause = [&](int ms) {
            if (ms == SlidePauseMs && duringSlide.isEmpty()) duringSlide = offered(game);
        };
        QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
        game.onPause = nullptr;
        QCOMPARE(duringSlide, QStringLiteral("001"));
        QCOMPARE(offered(game), QStringLiteral("011"));
        TImageZund* ace = game.table().FindCardSprite(AceCoins);
        QTest::mousePress(ace, Qt::LeftButton, Qt::NoModifier, QPoint(28, 51));
        QTest::mouseMove(ace, QPoint(60, 80));
        QVERIFY(game.table().isDragging());
        QCOMPARE(offered(game), QStringLiteral("001"));
        QTest::keyClick(&game.form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(game.model().stepsDone(), size_t(0));
        QTest::mouseRelease(ace, Qt::LeftButton, Qt::NoModifier, QPoint(60, 80));

        // A new table starts an empty history.
        QTest::keyClick(&game.form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(offered(game), QStringLiteral("101"));
        game.form().ReplayDealClick();
        QCOMPARE(game.model().history().size(), size_t(0));
        QCOMPARE(offered(game), QStringLiteral("001"));

        // The hidden finish, and a win.
        doubleClickCard(game.table().FindCardSprite(AceCoins));
        game.victory().KeyBuffer.clear();  // the greyed shortcuts' keys were typed too
        QTest::keyClicks(&game.form(), "Quorvale");
        QVERIFY(game.form().victoryView()->isVisible());
        QCOMPARE(offered(game), QStringLiteral("001"));
        layBuiltTable(game.form(), 40);
        QVERIFY(game.model().GameWon());
        QCOMPARE(offered(game), QStringLiteral("001"));
    }

    // The keyboard focus, the screen reader's places and the hint follow the table.
    void focusPlacesAndHintFollow() {
        GameFixture game;
        layTable(game.form(), StepTable);
        game.model().UpdateProgress();
        KeyboardPlay& keys = game.form().keyboard();
        // The ace carried to slot 0 with the keys, the 3 of coins turned beneath it.
        for (int key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space, Qt::Key_Right,
                        Qt::Key_Space})
            keys.keyPressed(key);
        QCOMPARE(game.model().history().size(), size_t(2));
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(game.form().tableSurface());
        QAccessibleInterface* firstPile = table->child(1);
        QAccessibleInterface* firstSlot = table->child(0);
        QCOMPARE(firstPile->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: three of coins"));
        QCOMPARE(firstSlot->text(QAccessible::Name), QStringLiteral("Foundation 1: ace of coins"));
        game.form().HintClick();

        QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!game.form().hintDisplay().cardOutline());
        QVERIFY(game.form().hintDisplay().message().isEmpty());
        QCOMPARE(firstPile->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: face-down card"));
        QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(firstPile->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: ace of coins"));
        QCOMPARE(firstSlot->text(QAccessible::Name), QStringLiteral("Foundation 1: empty"));
        QCOMPARE(keys.focusedPlace(), std::optional<Place>(Place{Place::Kind::Pile, 0}));
        QVERIFY(firstPile->state().focused);
        // The focused place's top card is the ace again.
        keys.keyPressed(Qt::Key_Space);
        QCOMPARE(keys.heldCard(), AceCoins);
    }

    // A double-click on each kind of card: one that may go to a foundation glides there as a
    // step of the history; every other does what two clicks do.
    void doubleClickEachKindOfCard_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("itemOn");
        QTest::addColumn<int>("button");
        QTest::addColumn<Point>("home");
        QTest::addColumn<bool>("faceDown");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("placedGain");
        const int left = Qt::LeftButton;
        // On the table of doubleClickEachKindOfCard().
        QTest::newRow("an ace on a pile: the first free slot")
            << AceCups << true << left << slot(1) << false << 1 << 1;
        QTest::newRow("the next card of a foundation's suit")
            << SevenSwords << true << left << slot(2) << false << 1 << 1;
        QTest::newRow("a card with no foundation to go to")
            << FourCups << true << left << pile(1, 1) << false << 0 << 0;
        QTest::newRow("a covered ace")
            << AceBatons << true << left << pile(1, 2) << false << 0 << 0;
        QTest::newRow("a face-down two is turned and stays")
            << TwoCoins << true << left << pile(0, 0) << false << 1 << 0;
        QTest::newRow("a covered face-down card")
            << ThreeBatons << true << left << pile(2, 0) << true << 0 << 0;
        QTest::newRow("an ace on its foundation")
            << AceCoins << true << left << slot(0) << false << 0 << 0;
        QTest::newRow("the top card of a foundation")
            << SixSwords << true << left << slot(2) << false << 0 << 0;
        QTest::newRow("with the item off")
            << AceCups << false << left << pile(0, 3) << false << 0 << 0;
        QTest::newRow("with the right button")
            << AceCups << true << int(Qt::RightButton) << pile(0, 3) << false << 0 << 0;
    }
    void doubleClickEachKindOfCard() {
        QFETCH(int, card);
        QFETCH(bool, itemOn);
        QFETCH(int, button);
        QFETCH(Point, home);
        QFETCH(bool, faceDown);
        QFETCH(int, steps);
        QFETCH(int, placedGain);
        GameFixture game;
        // Coins: the ace on slot 0, the 2 face down on pile 0. Swords: the ace to the 6 on
        // slot 2, the 7 on pile 9. Cups: the ace on pile 3, the 4 on pile 5. Batons: the ace
        // under the 5 on pile 6, the 3 face down under the 6 on pile 8.
        std::vector<LaidCard> laid{
            up(AceCoins, slot(0), 0),         down(TwoCoins, pile(0, 0), 0),
            up(SevenSwords, pile(2, 1), 0),   up(AceCups, pile(0, 3), 0),
            up(FourCups, pile(1, 1), 0),      up(AceBatons, pile(1, 2), 0),
            up(FiveBatons, pile(1, 2, 4), 1), down(ThreeBatons, pile(2, 0), 0),
            up(SixBatons, pile(2, 0, 4), 1)};
        for (int id = AceSwords; id <= SixSwords; ++id) laid.push_back(up(id, slot(2), rankOf(id)));
        layTable(game.form(), laid);
        game.model().UpdateProgress();
        const int placedBefore = game.model().PlacedCount();
        item(game, "DoubleClickItem").setChecked(itemOn);

        doubleClickCard(game.table().FindCardSprite(card), Qt::MouseButton(button));
        const TableCard& after = game.model().card(card);
        QCOMPARE(after.home, home);
        QCOMPARE(after.position, home);
        QCOMPARE(after.faceDown, faceDown);
        QCOMPARE(game.model().history().size(), size_t(steps));
        QCOMPARE(game.form().statusText(TForm1::PlacedPanel),
                 placedText(placedBefore + placedGain));
        QVERIFY(!game.table().isDragging());
    }

    // The hand moves a little between the double-click and its release: the card stays put
    // until it glides to its foundation.
    void aDoubleClickedCardDoesNotFollowTheHand() {
        GameFixture game;
        layTable(game.form(), StepTable);
        TImageZund* ace = game.table().FindCardSprite(AceCoins);
        const QPoint grip(28, 51);
        clickCard(ace);
        QTest::mousePress(ace, Qt::LeftButton, Qt::NoModifier, grip);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(grip),
                           QPointF(ace->mapToGlobal(grip)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(ace, &second);
        QTest::mouseMove(ace, grip + QPoint(15, 12));
        QCOMPARE(ace->pos(), QPoint(pile(0, 0, 4).x, pile(0, 0, 4).y));
        QTest::mouseRelease(ace, Qt::LeftButton, Qt::NoModifier, grip + QPoint(15, 12));
        QCOMPARE(game.model().card(AceCoins).home, slot(0));
        QCOMPARE(ace->pos(), QPoint(slot(0).x, slot(0).y));
    }

    void theDoubleClickChoiceIsKept() {
        {
            GameFixture game;
            QVERIFY(item(game, "DoubleClickItem").isChecked());
            item(game, "DoubleClickItem").setChecked(false);
        }
        GameFixture game;
        QVERIFY(!item(game, "DoubleClickItem").isChecked());
        item(game, "DoubleClickItem").setChecked(true);
    }

    // The winning line of a winnable deal played to the victory: a move about every 0.4 s,
    // each card gliding, counting nothing, the history holding the whole game.
    void theWinningLineReachesTheVictory() {
        GameFixture game(QString(), WinnableDeal);
        game.deal();
        const unsigned int tables = game.tablesCleared;
        std::vector<int> beats;
        int slideSteps = 0;
        game.onPause = [&](int ms) {
            if (ms == SlidePauseMs) ++slideSteps;
            if (isLineBeat(ms)) beats.push_back(ms);
        };
        QTest::keyClick(&game.form(), Qt::Key_F8);
        QCOMPARE(game.tablesCleared, tables + 1);  // dealt again
        QVERIFY(game.model().GameWon());
        QVERIFY(game.form().victoryView()->isVisible());
        QCOMPARE(game.record(), dealtGameLeft());
        QVERIFY(!game.model().countsInStatistics());
        QCOMPARE(beats.size(), size_t(55));  // the solver's line of deal 1 has 55 moves
        // Each beat waits what is left of the 0.4 s once the move before it has glided.
        for (int beat : beats) QVERIFY2(beat <= LineMoveMs, qPrintable(QString::number(beat)));
        QVERIFY(beats.front() > LineMoveMs / 2);
        QVERIFY(slideSteps >= 55);
        QVERIFY(!game.form().winningLine().isPlaying());
    }

    void aKeyOrAPressStopsTheLine_data() {
        QTest::addColumn<int>("key");  // none: a mouse press
        QTest::newRow("Esc, which would close the window") << int(Qt::Key_Escape);
        QTest::newRow("Space, which would show the keyboard focus") << int(Qt::Key_Space);
        QTest::newRow("a mouse press") << 0;
    }
    void aKeyOrAPressStopsTheLine() {
        QFETCH(int, key);
        GameFixture game(QString(), WinnableDeal);
        game.deal();
        int beats = 0;
        game.onPause = [&](int ms) {
            if (!isLineBeat(ms) || ++beats != 6) return;
            if (key) {
                QTest::keyClick(&game.form(), Qt::Key(key));
            } else {
                QTest::mouseClick(game.form().tableSurface(), Qt::LeftButton);
            }
        };
        QTest::keyClick(&game.form(), Qt::Key_F8);
        game.onPause = nullptr;
        QCOMPARE(beats, 6);
        QVERIFY(!game.form().winningLine().isPlaying());
        // The press stopped the line and did nothing else.
        QVERIFY(game.form().isVisible());
        QVERIFY(!game.form().keyboard().focusedPlace());
        QVERIFY(!game.model().GameWon());
        // Five moves were played, and the cards they uncovered turned: the player's to take
        // back and to play on.
        const size_t done = game.model().stepsDone();
        QVERIFY(done >= 5);
        QCOMPARE(offered(game), QStringLiteral("101"));
        QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game.model().stepsDone(), done - 1);
        QVERIFY(game.form().isVisible());
        QCOMPARE(game.record(), dealtGameLeft());
    }

    void anUnwinnableDealIsSaidAndKept() {
        GameFixture game;  // the fixture's clock deals a number that cannot be won
        QCOMPARE(offered(game), QStringLiteral("000"));
        game.deal();
        const TableCards dealt = game.model().TableSnapshot();
        const unsigned int tables = game.tablesCleared;
        MessageBoxAnswerer answerer;
        QTest::keyClick(&game.form(), Qt::Key_F8);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().text, QStringLiteral("This deal cannot be won."));
        QCOMPARE(answerer.boxes.first().caption, QStringLiteral("Veltano Ombrizo"));
        QCOMPARE(answerer.boxes.first().icon, QMessageBox::Information);
        QCOMPARE(game.tablesCleared, tables);
        QCOMPARE(game.model().TableSnapshot().size(), dealt.size());
        QVERIFY(game.model().countsInStatistics());
    }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
