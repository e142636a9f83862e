// Playing with the keys: the focus over the grid of places, picking up, dropping as the
// mouse drops, turning, putting back; keys refused while the table is busy; the hidden word
// typed among them; a whole game won with the keys alone.

#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "storage/StatsFile.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/CardTable.h"
#include "table/FocusFrame.h"
#include "table/KeyboardPlay.h"
#include "table/TImageZund.h"
#include "table/TablePlaces.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vo;

namespace {

// Drives the card table by key presses and checks the model, the sprites, the status texts and the
// saved statistics. A table laid by hand starts most tests; press() then sends keys to the form
// one at a time, and focusCell() and heldCard() show what the keyboard play made of them. The
// first play key only brings up the focus, so key lists here usually open with a Space that moves
// nothing. The table-driven cases cover single moves, and the later tests cover progress, glides,
// the frame, the mouse, busy tables, the typed word and a full game.
constexpr int AceCoins = 0;
constexpr int AceSwords = 10;
// A card's number is suit * 10 + rank, both from 0, so 26 is suit 2, rank 6, and 27 is the next
// rank of the same suit. That pair makes a legal drop, while 17, of suit 1, refuses the seven.
constexpr int SevenCups = 26, JackCups = 27;
constexpr int JackSwords = 17;
constexpr int KingBatons = 39;

// Kept as plain ints so that they fit the QList<int> key lists; press() casts them back. Qt
// reports the main Return key and the keypad's Enter as different keys, so both are tried.
constexpr int Left = Qt::Key_Left, Right = Qt::Key_Right, Up = Qt::Key_Up, Down = Qt::Key_Down;
constexpr int Space = Qt::Key_Space, Return = Qt::Key_Return, Enter = Qt::Key_Enter;
constexpr int Backspace = Qt::Key_Backspace;
constexpr int Hidden = -1;  // no focus shown

// The grid index of pile (row, column).
constexpr int pileCell(int row, int column) { return row * GridColumns + column + 1; }

// A table played with keys, and how it must look afterwards: the focused grid place, the
// card held, and one card's home, top-left and face.
struct KeyCase {
    std::vector<LaidCard> table;
    QList<int> keys;
    // Grid index after the last key, foundations included, in the numbering of pileCell(); a
    // foundation is row * GridColumns.
    int focus = Hidden;
    // Card number held after the last key, or -1 when none is.
    int held = -1;
    int card = 0;
    // Where the card belongs. It differs from the position below only while the card is held:
    // lifting or carrying a card leaves its home alone until a drop is accepted.
    Point home;
    Point at;
    bool faceDown = false;
};

// Folds "no focus" into Hidden, so that tests can compare one int in either case.
int focusCell(TForm1& form) {
    const std::optional<Place> place = form.keyboard().focusedPlace();
    return place ? gridIndexOf(*place) : Hidden;
}

void press(TForm1& form, const QList<int>& keys) {
    // keyClick returns once the key has been handled, so a glide started by a drop has ended
    // before the next key is sent or a result is checked.
    for (int key : keys) QTest::keyClick(&form, Qt::Key(key));
}

// Arrows from the focused place to grid place (row, column).
void goTo(TForm1& form, int row, int column) {
    // The focus must already be shown: Hidden would give row 0 and column -1, and so a wrong count
    // of steps. From cell 1 to row 2, column 0 this presses Down twice, then Left once.
    const int cell = focusCell(form);
    const int dy = row - cell / GridColumns, dx = column - cell % GridColumns;
    for (int step = 0; step < std::abs(dy); ++step) press(form, {dy > 0 ? Down : Up});
    for (int step = 0; step < std::abs(dx); ++step) press(form, {dx > 0 ? Right : Left});
}

}  // namespace

// Lets KeyCase travel in a QVariant, which addColumn and QFETCH need. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyCase)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keys_data() {
        QTest::addColumn<KeyCase>("play");
        // One card to move, one jack that takes it and one that refuses it; the other piles and
        // the foundations are empty. The last number orders the cards within a pile, higher
        // meaning nearer the top.
        const std::vector<LaidCard> seven = {up(SevenCups, pile(0, 0, 4), 2),
                                             up(JackCups, pile(1, 2, 4), 2),
                                             up(JackSwords, pile(2, 2, 4), 2)};
        const Point sevenHome = pile(0, 0, 4);
        // A held card is drawn 6 to the left of and 6 above the place it is over, while its home
        // stays put.
        const Point sevenLifted{sevenHome.x - 6, sevenHome.y - 6};
        // Down does not move here: a first arrow that also stepped would end on pile (1, 0).
        QTest::newRow("first arrow shows the focus on the top-left pile")
            << KeyCase{seven, {Down}, pileCell(0, 0), -1, SevenCups, sevenHome, sevenHome};
        QTest::newRow("first Space only shows the focus")
            << KeyCase{seven, {Space}, pileCell(0, 0), -1, SevenCups, sevenHome, sevenHome};
        // Return shows cell 1, the first Left reaches cell 0, and the second Left and the Up have
        // nowhere to go. The focus does not wrap round.
        QTest::newRow("Left reaches the top foundation and stops there")
            << KeyCase{seven, {Return, Left, Left, Up}, 0, -1, SevenCups, sevenHome, sevenHome};
        // Three Rights and three Downs are enough from pile (0, 0); the extra two and one must
        // change nothing.
        QTest::newRow("Right and Down stop at the bottom-right pile")
            << KeyCase{seven,
                       {Enter, Right, Right, Right, Right, Right, Down, Down, Down, Down},
                       pileCell(3, 3), -1, SevenCups, sevenHome, sevenHome};
        QTest::newRow("Space picks up the top card, lifted")
            << KeyCase{seven, {Space, Space}, pileCell(0, 0), SevenCups, SevenCups, sevenHome,
                       sevenLifted};
        // Pile (0, 1) is empty, so the lift is measured from its bare place, without the offset of
        // 4 that the card had at home.
        QTest::newRow("the held card goes along with the focus")
            << KeyCase{seven, {Space, Space, Right}, pileCell(0, 1), SevenCups, SevenCups,
                       sevenHome, {pile(0, 1).x - 6, pile(0, 1).y - 6}};
        QTest::newRow("dropped on the jack of its suit it stays")
            << KeyCase{seven, {Space, Space, Down, Right, Right, Space}, pileCell(1, 2), -1,
                       SevenCups, pile(1, 2, 4), pile(1, 2, 4)};
        QTest::newRow("Enter drops as Space does")
            << KeyCase{seven, {Return, Enter, Down, Right, Right, Return}, pileCell(1, 2), -1,
                       SevenCups, pile(1, 2, 4), pile(1, 2, 4)};
        // Two Downs and two Rights lead to the jack of swords. The focus stays on the refusing
        // pile although the card returns home.
        QTest::newRow("dropped on another suit it glides back")
            << KeyCase{seven, {Space, Space, Down, Down, Right, Right, Space}, pileCell(2, 2),
                       -1, SevenCups, sevenHome, sevenHome};
        QTest::newRow("dropped on an empty pile it glides back")
            << KeyCase{seven, {Space, Space, Right, Space}, pileCell(0, 1), -1, SevenCups,
                       sevenHome, sevenHome};
        QTest::newRow("dropped on an empty foundation it glides back")
            << KeyCase{seven, {Space, Space, Left, Space}, 0, -1, SevenCups, sevenHome,
                       sevenHome};
        QTest::newRow("dropped on its own place it stays")
            << KeyCase{seven, {Space, Space, Space}, pileCell(0, 0), -1, SevenCups, sevenHome,
                       sevenHome};
        QTest::newRow("Backspace puts the held card back")
            << KeyCase{seven, {Space, Space, Down, Right, Right, Backspace}, pileCell(1, 2), -1,
                       SevenCups, sevenHome, sevenHome};
        QTest::newRow("Backspace with nothing held does nothing")
            << KeyCase{seven, {Space, Backspace}, pileCell(0, 0), -1, SevenCups, sevenHome,
                       sevenHome};
        // The ace is picked up on pile (2, 0); Left leads to the foundation of row 2 and Up to
        // that of row 1, cell GridColumns, which is slot(1). An ace may thus take a foundation in
        // a row other than its own.
        QTest::newRow("an ace goes onto a free foundation")
            << KeyCase{{up(AceCoins, pile(2, 0, 4), 2)},
                       {Space, Down, Down, Space, Left, Up, Space},
                       GridColumns, -1, AceCoins, slot(1), slot(1)};
        QTest::newRow("an ace refused by a slot another ace holds")
            << KeyCase{{up(AceCoins, pile(2, 0, 4), 2), up(AceSwords, slot(1), 0)},
                       {Space, Down, Down, Space, Left, Up, Space},
                       GridColumns, -1, AceCoins, pile(2, 0, 4), pile(2, 0, 4)};
        // The second Space turns the card and leaves the hand empty; picking it up takes another
        // press.
        QTest::newRow("Space turns an uncovered face-down card")
            << KeyCase{{down(SevenCups, pile(0, 0), 0)}, {Space, Space}, pileCell(0, 0), -1,
                       SevenCups, pile(0, 0), pile(0, 0), false};
        // The card checked is the jack underneath, not the seven that is held: taking the top card
        // away must not turn the one it covered.
        QTest::newRow("the top card turns, then is picked up; the card below stays down")
            << KeyCase{{down(JackCups, pile(0, 0), 0), down(SevenCups, pile(0, 0, 2), 1)},
                       {Space, Space, Space}, pileCell(0, 0), SevenCups, JackCups, pile(0, 0),
                       pile(0, 0), true};
        QTest::newRow("Space on an empty place picks up nothing")
            << KeyCase{seven, {Space, Right, Space}, pileCell(0, 1), -1, SevenCups, sevenHome,
                       sevenHome};
    }
    // Qt Test calls this once for each row above, and each call builds a fresh game, so no focus
    // or held card carries over.
    void keys() {
        QFETCH(KeyCase, play);
        GameFixture game;
        layTable(game.form(), play.table);
        press(game.form(), play.keys);
        QCOMPARE(focusCell(game.form()), play.focus);
        QCOMPARE(game.form().keyboard().heldCard(), play.held);
        const TableCard& card = game.model().card(play.card);
        QCOMPARE(card.home, play.home);
        QCOMPARE(card.position, play.at);
        // The position is checked in the model, in the fixture's card for the sprite and in the
        // widget itself, so a card moved in one but not redrawn in another fails.
        QCOMPARE(game.cardOf(game.table().FindCardSprite(play.card)).position, play.at);
        QCOMPARE(game.table().FindCardSprite(play.card)->pos(), QPoint(play.at.x, play.at.y));
        QCOMPARE(card.faceDown, play.faceDown);
    }

    // A drop and a turn by the keys recount the progress as the mouse's release does.
    void progressFollowsTheKeys() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, pile(0, 0, 4), 2), down(5, pile(0, 0), 0)});
        // Counts the table as laid, before any key, so that the texts checked below must come from
        // the drop and the turn.
        game.model().UpdateProgress();
        press(game.form(), {Space, Space, Left, Space});
        QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 1"));
        QVERIFY(game.model().AceSlotTaken()[0]);
        // The ace has left card 5 uncovered and face down on pile (0, 0). Right returns there from
        // the foundation and Space turns it, which brings the remaining count from 1 to 0.
        press(game.form(), {Right, Space});
        QCOMPARE(game.form().statusText(TForm1::RemainsPanel), QStringLiteral(" Remains: 0"));
    }

    // A card glides back from the place where it was refused, as a dropped one does.
    void refusedDropGlidesBackFromThatPlace() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(0, 0, 4), 2), up(JackSwords, pile(2, 2, 4), 2)});
        std::vector<QPoint> glide;
        // The pause hook runs between the steps of an animation, so this records the sprite's
        // path.
        game.onPause = [&](int) { glide.push_back(game.table().FindCardSprite(SevenCups)->pos()); };
        press(game.form(), {Space, Space, Down, Down, Right, Right});
        // Carrying the card with the arrows involves no pause; only the refused drop glides.
        QVERIFY(glide.empty());
        press(game.form(), {Space});
        QVERIFY(glide.size() > 2);
        const QPoint from(pile(2, 2, 4).x, pile(2, 2, 4).y);
        // The first recorded point must lie nearer to the refusing pile than the last, which rules
        // out a glide that starts from home.
        QVERIFY((glide.front() - from).manhattanLength() < (glide.back() - from).manhattanLength());
        QCOMPARE(glide.back(), QPoint(pile(0, 0, 4).x, pile(0, 0, 4).y));
    }

    // A drop where the card may not go is told as refused; one back on its own place is not.
    void refusalIsToldOnlyAwayFromTheCardsPlace() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(0, 0, 4), 2), up(JackSwords, pile(2, 2, 4), 2)});
        QSignalSpy refused(&game.table(), &CardTable::moveRefused);
        press(game.form(), {Space, Space, Space});
        QCOMPARE(refused.count(), 0);
        // The focus is still shown from the keys before, so this first Space already picks the
        // card up.
        press(game.form(), {Space, Down, Down, Right, Right, Space});
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toInt(), SevenCups);
    }

    // The frame takes in the held card, lifted over its place, so that its rings never
    // cross the card; put down, the card is framed as before.
    void frameTakesInTheHeldCard() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(0, 0, 4), 2), up(JackCups, pile(1, 2, 4), 2)});
        TImageZund* seven = game.table().FindCardSprite(SevenCups);
        press(game.form(), {Space});
        // The keyboard's frame is the one shown (the hint has frames of its own, hidden).
        QWidget* frame = nullptr;
        // More than one FocusFrame may sit on the table surface, so visibility decides which one
        // belongs to the keyboard.
        for (QWidget* child : game.form().tableSurface()->findChildren<QWidget*>()) {
            if (dynamic_cast<FocusFrame*>(child) && child->isVisible()) frame = child;
        }
        QVERIFY(frame);
        const QRect resting = frame->geometry();
        QVERIFY(resting.contains(seven->geometry()));
        press(game.form(), {Space});
        QCOMPARE(game.form().keyboard().heldCard(), SevenCups);
        QVERIFY(frame->geometry().contains(seven->geometry()));
        // While the card is held the frame grows instead of shifting: it covers the lifted card
        // and still the whole resting area.
        QVERIFY(frame->geometry().contains(resting));
        press(game.form(), {Down});
        QVERIFY(frame->geometry().contains(seven->geometry()));
        // Backspace returns the card but leaves the focus where it is, so Up must come first for
        // the frame to match its resting geometry.
        press(game.form(), {Up, Backspace});
        QCOMPARE(frame->geometry(), resting);
    }

    // A click on another card ends the keyboard's hold: the seven goes back to its home and the
    // focus disappears, but its place is remembered for the next key.
    void mouseHidesTheFocusAndLaysTheHeldCardBack() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(0, 0, 4), 2), up(JackCups, pile(1, 2, 4), 2)});
        press(game.form(), {Space, Space, Right});
        QCOMPARE(game.form().keyboard().heldCard(), SevenCups);
        clickCard(game.table().FindCardSprite(JackCups));
        QCOMPARE(focusCell(game.form()), Hidden);
        QCOMPARE(game.form().keyboard().heldCard(), -1);
        QCOMPARE(game.model().card(SevenCups).position, pile(0, 0, 4));
        // The next key shows the focus again where it was.
        press(game.form(), {Down});
        // Down only shows the focus again; had it also moved, the cell would be pile (1, 1).
        QCOMPARE(focusCell(game.form()), pileCell(0, 1));
    }

    // No keys during a deal or a slide, nor under the victory; the hidden word still hears
    // every letter meanwhile.
    void busyTableTakesNoKeys() {
        GameFixture game;
        int triedInDeal = 0;
        game.onPause = [&](int) {
            // Tries the keys in mid-deal, with 20 of the 40 cards counted. More than one pause may
            // match, so the tries are counted.
            if (game.cards().size() != 20) return;
            ++triedInDeal;
            press(game.form(), {Space, Right, Space});
            // Inside a lambda a failed QCOMPARE leaves only the lambda; the failure is recorded,
            // but the deal runs on.
            QCOMPARE(focusCell(game.form()), Hidden);
        };
        game.deal();
        // Without this the test would pass even if the hook never got to press a key.
        QVERIFY(triedInDeal > 0);

        layTable(game.form(), {up(SevenCups, pile(3, 3, 4), 2), up(JackCups, pile(1, 1, 4), 2)});
        bool triedInSlide = false;
        game.onPause = [&](int) {
            if (triedInSlide) return;
            // Set before the keys are sent, so that a pause they might cause cannot send them
            // again.
            triedInSlide = true;
            press(game.form(), {Space, Left, Space});
            QCOMPARE(focusCell(game.form()), Hidden);
        };
        dragCard(game.table().FindCardSprite(SevenCups), pile(1, 1, 19));
        QVERIFY(triedInSlide);
        // The dragged seven still lands on the jack, so the keys pressed during its slide did not
        // disturb the mouse's move.
        QCOMPARE(game.model().card(SevenCups).home, pile(1, 1, 4));

        game.onPause = nullptr;
        layBuiltTable(game.form(), 0);
        QTest::keyClicks(&game.form(), QStringLiteral("Quorvale"));
        QVERIFY(game.form().victoryView()->isVisible());
        press(game.form(), {Space, Down});
        QCOMPARE(focusCell(game.form()), Hidden);
    }

    // Letters between the keys of play still spell the hidden word.
    void lettersAmongTheKeysCompleteTheHiddenWord() {
        GameFixture game;
        layBuiltTable(game.form(), 0);
        int finishes = 0;
        connect(&game.victory(), &VictoryRun::finishStarted, this, [&] { ++finishes; });
        QTest::keyClicks(&game.form(), QStringLiteral("Quo"));
        // Space shows the focus on pile (0, 0) and Down moves it to (1, 0). Neither may add to the
        // typed letters or clear them.
        press(game.form(), {Space, Down});
        QTest::keyClicks(&game.form(), QStringLiteral("rv"));
        press(game.form(), {Right, Return, Backspace});
        QTest::keyClicks(&game.form(), QStringLiteral("al"));
        press(game.form(), {Right});
        // The two Rights have led from (1, 0) to (1, 2), so the letters in between did not move
        // the focus either. Seven of the eight letters are in, and nothing has started yet.
        QCOMPARE(focusCell(game.form()), pileCell(1, 2));
        QCOMPARE(finishes, 0);
        QTest::keyClicks(&game.form(), QStringLiteral("e"));
        QCOMPARE(finishes, 1);
        QVERIFY(game.form().victoryView()->isVisible());
        // The typed letters are used up by the finish, so they cannot count towards another one.
        QVERIFY(game.victory().KeyBuffer.empty());
    }

    // Space and Enter during a running finish are characters that run it again.
    void spaceOrEnterDuringAFinishRunsItAgain() {
        for (int key : {Space, Return}) {
            GameFixture game;
            layBuiltTable(game.form(), 0);
            int finishes = 0;
            connect(&game.victory(), &VictoryRun::finishStarted, this, [&] { ++finishes; });
            game.onPause = [&](int) {
                // Presses only during the first finish. The key starts the second, which makes the
                // count 2 and stops further presses; without the check each new finish would be
                // started over again.
                if (finishes == 1) press(game.form(), {key});
            };
            QTest::keyClicks(&game.form(), QStringLiteral("Quorvale"));
            QCOMPARE(finishes, 2);
            QCOMPARE(focusCell(game.form()), Hidden);
        }
    }

    // A whole game with the keys alone on a table laid for it: each suit stacked on a pile
    // with the ace on top, the king of batons face down at the bottom of its pile.
    void wholeGameWonWithTheKeys() {
        QTemporaryDir folder;
        {
            // The inner block destroys the game before its statistics are read back. The folder is
            // new, so the counters start from nothing.
            GameFixture game(folder.path());
            std::vector<LaidCard> table;
            for (int suit = 0; suit < 4; ++suit) {
                // Suit s lies in row s, on pile column 1 + s % 3, so the columns are 1, 2, 3 and
                // 1. Ranks run downwards, so the king is laid first at order 0 and the ace last at
                // order 9.
                for (int rank = 9; rank >= 0; --rank) {
                    const int id = suit * 10 + rank;
                    table.push_back({id, pile(suit, 1 + suit % 3), id == KingBatons, 9 - rank});
                }
            }
            layTable(game.form(), table);
            game.model().UpdateProgress();
            // Shows the focus, which goTo() needs before it can count its steps.
            press(game.form(), {Space});
            for (int rank = 0; rank <= 9; ++rank) {
                for (int suit = 0; suit < 4; ++suit) {
                    const int id = suit * 10 + rank;
                    // The grid column is one more than the pile column, as the foundations take
                    // column 0; suit 3, on pile column 1, is reached at grid column 2.
                    goTo(game.form(), suit, 2 + suit % 3);
                    // Needed once, for card 39 when the nine cards above it have gone: one Space
                    // turns it and the next picks it up.
                    if (game.model().card(id).faceDown) press(game.form(), {Space});
                    press(game.form(), {Space});
                    QCOMPARE(game.form().keyboard().heldCard(), id);
                    goTo(game.form(), suit, 0);
                    press(game.form(), {Return});
                    QCOMPARE(game.model().card(id).home, slot(suit));
                }
            }
            QVERIFY(game.model().GameWon());
            QCOMPARE(game.form().statusText(TForm1::PlacedPanel), QStringLiteral(" Placed: 40"));
            QVERIFY(game.form().victoryView()->isVisible());
            QVERIFY(game.form().close());
        }
        StatsCounters saved;
        QVERIFY(readStatsFile(StartFolder(QFile::encodeName(folder.path())), saved).isEmpty());
        QCOMPARE(saved.GamesWon, 1);
        QCOMPARE(saved.GamesLost, 0);
        // The tally is indexed by the number of cards placed, so a won game counts under 40.
        QCOMPARE(saved.PlacedTally[40], 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
