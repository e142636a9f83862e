// What a screen reader is told after each action: the words announced for key sequences on
// a laid table, for the deal, the hint and the win, and that Esc puts a card held with the
// keys back before it closes the window.

#include "core/HiddenKeys.h"
#include "platform/Announcer.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/KeyboardPlay.h"
#include "table/TablePlaces.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using namespace vo;

namespace {

constexpr int AceCoins = 0;
constexpr int TwoSwords = 11, JackSwords = 17;
constexpr int SevenCups = 26, JackCups = 27;
constexpr int KnightBatons = 38;

constexpr int Left = Qt::Key_Left, Right = Qt::Key_Right, Down = Qt::Key_Down;
constexpr int Space = Qt::Key_Space, Return = Qt::Key_Return;
constexpr int Backspace = Qt::Key_Backspace, Esc = Qt::Key_Escape, F5 = Qt::Key_F5;
constexpr int Undo = int(Qt::ControlModifier) | Qt::Key_Z;
constexpr int Redo = int(Qt::ControlModifier) | Qt::Key_Y;

// Row 1 holds the seven of cups over the face-down knight of batons, then the ace of coins
// over the face-down two of swords; the jacks of cups and swords lie alone further down.
const std::vector<LaidCard> Table = {
    down(KnightBatons, pile(0, 0), 0), up(SevenCups, pile(0, 0, 4), 1),
    down(TwoSwords, pile(0, 1), 0),    up(AceCoins, pile(0, 1, 4), 1),
    up(JackCups, pile(1, 2, 4), 2),    up(JackSwords, pile(2, 2, 4), 2)};

Announcer& announcerOf(GameFixture& game) { return *game.form().findChild<Announcer*>(); }

// Everything announced while `keys` are pressed, one entry per announcement.
QStringList announcedFor(GameFixture& game, const QList<int>& keys) {
    QSignalSpy said(&announcerOf(game), &Announcer::announced);
    for (int key : keys) {
        QTest::keyClick(&game.form(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        // A hint is worked out beside the window: its answer comes back through the events,
        // and is said at the end of that turn.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList heard;
    for (const QList<QVariant>& announcement : said) heard << announcement.at(0).toString();
    return heard;
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void keysAreAnnounced_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("words");
        const QString holdingSeven = QStringLiteral("Holding the seven of cups.");
        const QString holdingAce = QStringLiteral("Holding the ace of coins.");
        // The ace to its foundation, then the two of swords it uncovered turned.
        const QList<int> aceUpAndTurn = {Space, Right, Space, Left, Left,
                                         Space, Right, Right, Space};
        QTest::newRow("the first key only shows the focus") << QList<int>{Space} << QStringList{};
        QTest::newRow("a pick-up") << QList<int>{Space, Space} << QStringList{holdingSeven};
        QTest::newRow("a drop on a pile")
            << QList<int>{Space, Space, Down, Right, Right, Return}
            << QStringList{holdingSeven, QStringLiteral("Seven of cups on the jack of cups.")};
        QTest::newRow("an ace to a foundation, and the count")
            << QList<int>{Space, Right, Space, Left, Left, Space}
            << QStringList{holdingAce, QStringLiteral("Ace of coins to foundation 1. 1 placed.")};
        QTest::newRow("the card it uncovered turned, and the count")
            << aceUpAndTurn
            << QStringList{holdingAce, QStringLiteral("Ace of coins to foundation 1. 1 placed."),
                           QStringLiteral("Turned: two of swords. 1 face down.")};
        QTest::newRow("a move undone and redone")
            << QList<int>{Space, Right, Space, Left, Left, Space, Undo, Redo}
            << QStringList{holdingAce, QStringLiteral("Ace of coins to foundation 1. 1 placed."),
                           QStringLiteral("Undone: the ace of coins goes back to Row 1, column 2. "
                                          "0 placed."),
                           QStringLiteral("Redone: Ace of coins to foundation 1. 1 placed.")};
        QTest::newRow("a turn undone names no face-down card, and is redone")
            << aceUpAndTurn + QList<int>{Undo, Redo}
            << QStringList{holdingAce, QStringLiteral("Ace of coins to foundation 1. 1 placed."),
                           QStringLiteral("Turned: two of swords. 1 face down."),
                           QStringLiteral("Undone: the card on Row 1, column 2 is face down "
                                          "again. 2 face down."),
                           QStringLiteral("Redone: Turned: two of swords. 1 face down.")};
        QTest::newRow("a drop refused on another suit")
            << QList<int>{Space, Space, Down, Down, Right, Right, Space}
            << QStringList{holdingSeven,
                           QStringLiteral("Not allowed; the seven of cups goes back.")};
        QTest::newRow("a drop refused on an empty foundation")
            << QList<int>{Space, Space, Left, Space}
            << QStringList{holdingSeven,
                           QStringLiteral("Not allowed; the seven of cups goes back.")};
        const QString putBack = QStringLiteral("Put back: the seven of cups.");
        QTest::newRow("Backspace puts back")
            << QList<int>{Space, Space, Right, Backspace} << QStringList{holdingSeven, putBack};
        QTest::newRow("Esc puts back")
            << QList<int>{Space, Space, Right, Esc} << QStringList{holdingSeven, putBack};
        QTest::newRow("a drop on its own place puts back")
            << QList<int>{Space, Space, Space} << QStringList{holdingSeven, putBack};
        QTest::newRow("nothing to pick up on an empty pile")
            << QList<int>{Space, Down, Down, Down, Space}
            << QStringList{QStringLiteral("Nothing to pick up here.")};
        QTest::newRow("the hint in words")
            << QList<int>{F5}
            << QStringList{
                   QStringLiteral("Hint: the ace of coins on Row 1, column 2 to Foundation 1. "
                                  "The deal looks lost.")};
    }
    void keysAreAnnounced() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, words);
        GameFixture game;
        layTable(game.form(), Table);
        const QStringList heard = announcedFor(game, keys);
        QCOMPARE(heard, words);
        // The face-down knight is never named.
        QVERIFY(!heard.join(' ').contains(cardName(KnightBatons)));
    }

    // Esc with no card held closes as it always did; after a put-back a second Esc closes.
    void escClosesWithNoCardHeld() {
        GameFixture game;
        layTable(game.form(), Table);
        game.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
        announcedFor(game, {Space, Space, Esc});
        QVERIFY(game.form().isVisible());
        QCOMPARE(game.form().keyboard().heldCard(), -1);
        QTest::keyClick(&game.form(), Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
    }

    void theDealIsAnnounced() {
        GameFixture game(QString(), 2026);
        QSignalSpy said(&announcerOf(game), &Announcer::announced);
        game.deal();
        QCoreApplication::processEvents();
        QCOMPARE(said.count(), 1);
        const QString words = said.at(0).at(0).toString();
        QCOMPARE(words, QStringLiteral("Deal 2026 dealt: 24 face down."));
    }

    // The winning drop, the count and the win are said at once, as one announcement.
    void theWinIsAnnounced() {
        GameFixture game;
        layBuiltTable(game.form(), CardCount - 1);  // the king of batons on the top-left pile
        QCOMPARE(announcedFor(game, {Space, Space, Left, Down, Down, Down, Space}),
                 (QStringList{QStringLiteral("Holding the king of batons."),
                              QStringLiteral("King of batons to foundation 4. 40 placed. "
                                             "The game is won!")}));
    }

    // The hidden word typed among the keys lays the aces and ends the game, and says so.
    void theHiddenFinishIsAnnounced() {
        GameFixture game;
        layBuiltTable(game.form(), 0);  // every ace on the piles
        QSignalSpy said(&announcerOf(game), &Announcer::announced);
        QTest::keyClicks(&game.form(), QString::fromLatin1(HiddenWord));
        QCoreApplication::processEvents();
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toString(),
                 QStringLiteral("The aces are laid on the foundations; the game ends."));
    }

    // What is said in one turn of the event loop is said together, each as a sentence.
    void oneTurnIsOneAnnouncement() {
        GameFixture game;
        Announcer& announcer = announcerOf(game);
        QSignalSpy said(&announcer, &Announcer::announced);
        announcer.announce(QStringLiteral("First"));
        announcer.announce(QStringLiteral("Second!"));
        announcer.announce(QStringLiteral("  "));
        QCOMPARE(said.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("First. Second!"));
    }
};

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
