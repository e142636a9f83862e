// The table as a screen reader reads it: twenty places named by what the eye sees, the
// cards beneath in the description, names following moves and turns, the keyboard focus
// and a held card, and never the identity of a face-down card.

#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/KeyboardPlay.h"
#include "table/TablePlaces.h"
#include "table/TImageZund.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

using namespace vo;

namespace {

constexpr int AceCoins = 0, TwoCoins = 1;
constexpr int FourSwords = 13;
constexpr int SevenCups = 26, JackCups = 27;
constexpr int KnightBatons = 38;

// Every place's name and description, from the table's accessible children.
QStringList readTable(QWidget* panel) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(panel);
    QStringList read;
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface* place = table->child(index);
        read << place->text(QAccessible::Name) + QStringLiteral(" | ") +
                    place->text(QAccessible::Description);
    }
    return read;
}

// Every text a reader can get from the table and its places.
QString everythingSaid(QWidget* panel) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(panel);
    QString said = table->text(QAccessible::Name) + table->text(QAccessible::Description);
    for (int index = 0; index < table->childCount(); ++index) {
        for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help,
                          QAccessible::Value, QAccessible::Accelerator})
            said += QLatin1Char('\n') + table->child(index)->text(kind);
    }
    return said;
}

}  // namespace


class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void placesAreNamedByWhatShows() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, slot(0), 0), down(JackCups, pile(1, 2), 0),
                               down(KnightBatons, pile(1, 2, 2), 1), up(FourSwords, pile(1, 2, 4), 2),
                               down(SevenCups, pile(3, 3), 0)});
        const QStringList read = readTable(game.form().tableSurface());
        QCOMPARE(read.size(), PlaceCount);
        QCOMPARE(read[0], QStringLiteral("Foundation 1: ace of coins | no card beneath"));
        QCOMPARE(read[GridColumns], QStringLiteral("Foundation 2: empty | "));
        QCOMPARE(read[1 * GridColumns + 3],
                 QStringLiteral("Row 2, column 3: four of swords | 2 cards beneath, face down"));
        QCOMPARE(read[3 * GridColumns + 4],
                 QStringLiteral("Row 4, column 4: face-down card | no card beneath"));
        QCOMPARE(read[1], QStringLiteral("Row 1, column 1: empty | "));
        const QString said = everythingSaid(game.form().tableSurface());
        for (int hidden : {JackCups, KnightBatons, SevenCups})
            QVERIFY2(!said.contains(cardName(hidden)), qPrintable(cardName(hidden)));
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(game.form().tableSurface());
        QCOMPARE(table->role(), QAccessible::List);
        QCOMPARE(table->child(0)->role(), QAccessible::ListItem);
        QCOMPARE(table->indexOfChild(table->child(7)), 7);
        QCOMPARE(table->child(7)->parent(), table);
    }

    // A move and a turn change the names, and say so.
    void namesFollowAMoveAndATurn() {
        GameFixture game;
        layTable(game.form(), {up(AceCoins, pile(0, 0, 4), 2), down(TwoCoins, pile(0, 0), 0),
                               up(SevenCups, pile(2, 1, 4), 2), up(JackCups, pile(2, 2, 4), 2)});
        QWidget* panel = game.form().tableSurface();
        QCOMPARE(readTable(panel)[1],
                 QStringLiteral("Row 1, column 1: ace of coins | 1 card beneath, face down"));
        dragCard(game.table().FindCardSprite(AceCoins), slot(0));
        QCOMPARE(readTable(panel)[0], QStringLiteral("Foundation 1: ace of coins | no card beneath"));
        QCOMPARE(readTable(panel)[1], QStringLiteral("Row 1, column 1: face-down card | no card beneath"));
        QVERIFY(!everythingSaid(panel).contains(cardName(TwoCoins)));

        clickCard(game.table().FindCardSprite(TwoCoins));
        QCOMPARE(readTable(panel)[1], QStringLiteral("Row 1, column 1: two of coins | no card beneath"));

        dragCard(game.table().FindCardSprite(SevenCups), pile(2, 2, 4));
        QCOMPARE(readTable(panel)[2 * GridColumns + 2], QStringLiteral("Row 3, column 2: empty | "));
        QCOMPARE(readTable(panel)[2 * GridColumns + 3],
                 QStringLiteral("Row 3, column 3: seven of cups | 1 card beneath, face up"));
    }

    // The keyboard focus is the accessible focus; the place of a held card is selected.
    void focusAndHeldCard() {
        GameFixture game;
        layTable(game.form(), {up(SevenCups, pile(0, 1, 4), 2)});
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(game.form().tableSurface());
        QVERIFY(!table->focusChild());
        QTest::keyClick(&game.form(), Qt::Key_Right);
        QTest::keyClick(&game.form(), Qt::Key_Right);
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Row 1, column 2: seven of cups"));
        QVERIFY(focused->state().focused);
        QVERIFY(!focused->state().selected);
        QTest::keyClick(&game.form(), Qt::Key_Space);
        QVERIFY(focused->state().selected);
        QCOMPARE(focused->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 2: seven of cups; holding the seven of cups"));
        QTest::keyClick(&game.form(), Qt::Key_Down);
        // The place the card is carried over says it holds it; the one it left no longer does.
        QCOMPARE(table->focusChild()->text(QAccessible::Name),
                 QStringLiteral("Row 2, column 2: empty; holding the seven of cups"));
        QCOMPARE(focused->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 2: seven of cups"));
        QVERIFY(focused->state().selected);
        QVERIFY(!table->child(2 * 1 + GridColumns)->state().selected);
        QVERIFY(table->focusChild()->state().focused);
        QTest::keyClick(&game.form(), Qt::Key_Backspace);
        QVERIFY(!focused->state().selected);
    }

    // A won table shows every face on the foundations; an emptied table says so.
    void wonAndClearedTables() {
        GameFixture game;
        layBuiltTable(game.form(), CardCount);
        QVERIFY(game.model().GameWon());
        QCOMPARE(readTable(game.form().tableSurface())[3 * GridColumns],
                 QStringLiteral("Foundation 4: king of batons | 9 cards beneath, face up"));
        game.deal();
        for (const QString& place : readTable(game.form().tableSurface())) {
            if (place.startsWith(QStringLiteral("Foundation")))
                QVERIFY(place.endsWith(QStringLiteral(": empty | ")));
            else
                QVERIFY2(place.contains(QStringLiteral("card")), qPrintable(place));
        }
        // The dealt table: every face-down card under a face-up one stays unnamed.
        const QString said = everythingSaid(game.form().tableSurface());
        for (const TableCard& card : game.model().TableSnapshot()) {
            QCOMPARE(said.contains(cardName(card.cardId) + QLatin1Char('\n')) ||
                         said.endsWith(cardName(card.cardId)),
                     !card.faceDown);
        }
    }

    // Beneath the top card: how many, and how many of them face down and face up.
    void cardsBeneathByTheirFaces() {
        GameFixture game;
        layTable(game.form(), {down(KnightBatons, pile(0, 0), 0), up(JackCups, pile(0, 0, 2), 1),
                               up(SevenCups, pile(0, 0, 4), 2)});
        QCOMPARE(readTable(game.form().tableSurface())[1],
                 QStringLiteral("Row 1, column 1: seven of cups | 2 cards beneath: 1 face down, "
                                "1 face up"));
    }

    // Before the first deal the table has the focus and says what to do; after it, nothing.
    void noGameSaysWhatToDo() {
        GameFixture game;
        QVERIFY(QTest::qWaitForWindowActive(&game.form()));
        QCOMPARE(QApplication::focusWidget(), game.form().tableSurface());
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(game.form().tableSurface());
        QCOMPARE(table->text(QAccessible::Description), QStringLiteral("No game: F2 deals"));
        game.deal();
        QCOMPARE(table->text(QAccessible::Description), QString());
        QCOMPARE(QApplication::focusWidget(), game.form().tableSurface());
    }

    void statusPanelsAreDescribed() {
        GameFixture game;
        layBuiltTable(game.form(), 3);
        QStringList described;
        for (QLabel* panel : game.form().statusBar()->findChildren<QLabel*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(panel);
            described << read->text(QAccessible::Name) + QStringLiteral(" | ") +
                             read->text(QAccessible::Description);
        }
        QVERIFY(described.contains(QStringLiteral(" Placed: 3 | Cards on the foundations")));
        QVERIFY(described.contains(QStringLiteral(" Remains: 0 | Face-down cards left")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
