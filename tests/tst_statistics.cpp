// The statistics as the player meets them: loaded at start-up, counted by the deal, the win
// and the close, saved at the close (which a failed save refuses), shown in the dialog and
// reset from the menu.

#include "platform/ImgView32.h"
#include "platform/MessageBoxes.h"
#include "platform/Shapes.h"
#include "stats/StatsMenu.h"
#include "stats/TFormStatistiche.h"
#include "storage/GameSettings.h"
#include "storage/StartDir.h"
#include "storage/Statistics.h"
#include "storage/StatsFile.h"
#include "support/CardNames.h"
#include "support/FileFixtures.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/TableLayout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vo;

namespace {

// The file's bytes for `record`, written out here rather than by the game's own encoder: each
// counter four bytes, least significant first, in record order.
QByteArray bytesOf(const StatsCounters& record) {
    // Two game counters and the 41 tallies make 43 counters of four bytes, 172 bytes in all. The
    // length row "172 bytes" in loadAtStartUp_data and the padding in loadAtStartUp both rest on
    // that sum.
    QByteArray bytes;
    const auto append = [&bytes](std::int32_t counter) {
        // The cast to unsigned comes before the shifting so that a negative counter moves down as
        // a plain bit pattern. Each pass keeps the low eight bits: 5 gives 05 00 00 00, and -2
        // gives FE FF FF FF.
        const auto value = std::uint32_t(counter);
        for (int shift = 0; shift < 32; shift += 8) bytes.append(char(value >> shift));
    };
    append(record.GamesWon);
    append(record.GamesLost);
    for (std::int32_t tally : record.PlacedTally) append(tally);
    return bytes;
}

// A record with a little of everything, as a file of earlier runs would hold.
StatsCounters earlierRuns() {
    // The numbers agree with each other: the tallies 4 + 1 + 2 make the 7 games of 2 won and 5
    // lost, and the 2 wins stand at 40 placed. Tests that start from this record compare against
    // it plus their own games, so changing a value here also changes the literal counts in
    // failedSaveRefusesTheClose.
    StatsCounters record;
    record.GamesWon = 2;
    record.GamesLost = 5;
    record.PlacedTally[3] = 4;
    record.PlacedTally[7] = 1;
    record.PlacedTally[40] = 2;
    return record;
}

// The steps of a session at the table.
enum Step {
    // The steps only drive the table; accounting() carries them out in order. PlaceSeven and Win
    // lay cards over whatever game is under way and do not begin one, so the rows put a Deal
    // before them.
    Deal,
    PlaceSeven,
    Win,
    Close,
    CloseDuringDeal,
    CloseDuringSearch,
    HiddenFinish,
    DoubleClickEighth,  // the jack of coins double-clicked onto the coins built to the 7
    Undo,
    Redo,
    ShowWinningLine,  // the winning line of the deal on the table, played to the victory
    StopWinningLine,  // the same, stopped by a key after two moves
};

// The coins built to the 7 on their foundation, the jack of coins on top of a pile.
std::vector<LaidCard> sevenCoinsAndTheJack() {
    // In this forty-card pack the jack follows the seven, so it is the next card the coins
    // foundation takes. Raising its layer to 3 leaves it uncovered, ready for the double-click in
    // DoubleClickEighth.
    std::vector<LaidCard> table = builtTable(7);
    for (LaidCard& card : table) {
        if (card.cardId == Cards::JackCoins) card.layer = 3;
    }
    return table;
}

// What the dialog showed while it was open.
struct DialogSeen {
    bool shownAsFormStatistiche = false;
    QString won;
    QString lost;
    QStringList placed;  // column 0, top to bottom
    QStringList counts;  // column 1, top to bottom
};

// Reads the dialog and closes it with Esc pressed on the grid.
DialogSeen readAndClose(QWidget* window, const StatsMenu& menu) {
    // This runs while the dialog is modal, so each path has to close the window or the call that
    // opened it would not return. For a window of another type the result keeps its defaults, and
    // the caller's check of shownAsFormStatistiche then fails.
    DialogSeen seen;
    auto* dialog = qobject_cast<TFormStatistiche*>(window);
    if (!dialog) {
        window->close();
        return seen;
    }
    // The menu's pointer can be compared only while the dialog is open; dialogShowsTheRecord
    // checks that it is null again afterwards.
    seen.shownAsFormStatistiche = menu.FormStatistiche == dialog;
    seen.won = dialog->EditVinte->text();
    seen.lost = dialog->EditPerse->text();
    for (int row = 0; row < dialog->StringGrid->rowCount(); ++row) {
        seen.placed << dialog->StringGrid->item(row, 0)->text();
        seen.counts << dialog->StringGrid->item(row, 1)->text();
    }
    // The key goes to the grid rather than to the dialog, which also shows that the grid lets Esc
    // through to close the window.
    dialog->StringGrid->setFocus();
    QTest::keyClick(dialog->StringGrid, Qt::Key_Escape);
    return seen;
}

}  // namespace

// Lets addColumn and QFETCH carry a list of steps through the test table. The macro specialises a
// Qt template, so it stands outside the unnamed namespace, and it has to come before the class
// that uses the type.
Q_DECLARE_METATYPE(QList<Step>)

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes lie around the 172 bytes of a whole record. Anything shorter, an empty file
    // included, raises one error box; longer files load without a word and the surplus is ignored.
    void loadAtStartUp_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("0 bytes") << 0 << 1;
        QTest::newRow("100 bytes") << 100 << 1;
        QTest::newRow("171 bytes") << 171 << 1;
        QTest::newRow("172 bytes") << 172 << 0;
        QTest::newRow("173 bytes") << 173 << 0;
        QTest::newRow("200 bytes") << 200 << 0;
    }
    void loadAtStartUp() {
        QFETCH(int, size);
        QFETCH(int, errorBoxes);
        QTemporaryDir folder;
        // 172 record bytes and 28 of filler make 200, enough for the longest row, and left(size)
        // cuts the file for the others. The filler is not zero, so it could not pass for the zeros
        // expected after a short file.
        const QByteArray full = bytesOf(earlierRuns()) + QByteArray(28, '\x55');
        QVERIFY(writeFile(QFile::encodeName(folder.filePath(QStringLiteral("statistiche.dat"))),
                          full.left(size)));

        // The answerer has to be in place before the fixture is built, because the error box comes
        // up during start-up and waits for an answer there.
        MessageBoxAnswerer answerer;
        GameFixture game(folder.path());
        QCOMPARE(answerer.boxes.size(), errorBoxes);
        if (errorBoxes > 0) {
            const SeenBox box = answerer.boxes.first();
            QCOMPARE(box.caption, QStringLiteral("Veltano Ombrizo"));
            QCOMPARE(box.text, QStringLiteral("Read beyond end of file."));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY2(box.offCentre.manhattanLength() <= 1, "the error box sits on the centre");
        }
        // Start-up goes on; the record holds what the file gave, zeros after it.
        QVERIFY(game.form().isVisible());
        // With 100 bytes, 25 counters survive: the two game counts and the tallies for 0 to 22
        // placed. The remaining 72 bytes are zero, so the 2 at 40 placed is lost. With 171 bytes
        // only the top byte of the last counter is missing; it was zero anyway, so the values are
        // whole although the box is shown.
        QCOMPARE(bytesOf(game.record()), full.left(std::min(size, StatsFileSize)) +
                                             QByteArray(std::max(0, StatsFileSize - size), '\0'));

        // The next close writes a whole record, and nothing more.
        QVERIFY(game.form().close());
        // No game was dealt, so the close adds nothing to the counts. Whatever length the file
        // had, it is now the 172 bytes of the record, and the unchanged number of boxes shows that
        // the save raised none.
        QCOMPARE(readFile(game.form().statistics().filePath()), bytesOf(game.record()));
        QCOMPARE(answerer.boxes.size(), errorBoxes);
    }

    void unusableFileIsPassedOverSilently() {
        // A folder in the file's place: nothing to load, nothing saved, not a word.
        QTemporaryDir folder;
        // A folder of that name exists but cannot be read or written as a file. Unlike the empty
        // file in loadAtStartUp, which raises a box, it leaves the record at zero in silence.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("statistiche.dat")));
        MessageBoxAnswerer answerer;
        GameFixture game(folder.path());
        QCOMPARE(game.record(), StatsCounters());
        // The deal gives the close a game to count, so there is a changed record to save when the
        // path turns out to be unusable.
        game.deal();
        QVERIFY(game.form().close());
        QCOMPARE(answerer.boxes.size(), 0);
        // The folder must still be there after the close: a save that cleared the path to make
        // room would fail here.
        QVERIFY(QFileInfo(QString(game.form().statistics().filePath())).isDir());
    }

    // The rows fit a rule by character order: a full stop is added when the last character sorts
    // after it. The full stop is 0x2E, so the l of "full" (0x6C) and the digit 7 (0x37) get one,
    // while a full stop itself and the exclamation mark (0x21) are left as they are.
    void errorBoxEndsTheMessageWithAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Disk full"
                               << "Disk full.";
        QTest::newRow("number") << "I/O error 27"
                                << "I/O error 27.";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("sorts before the full stop") << "Why!"
                                                    << "Why!";
    }
    void errorBoxEndsTheMessageWithAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        MessageBoxAnswerer answerer;
        showErrorBox(QStringLiteral("Caption"), message);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().caption, QStringLiteral("Caption"));
        QCOMPARE(answerer.boxes.first().text, shown);
    }

    void accounting_data() {
        // A game is counted once, when a win, a later deal or a close ends it, under the number of
        // cards on the foundations at that moment. A game still open at the end of a row is not
        // counted, so in each row the tallies have won + lost entries.
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QList<int>>("tallies");  // one entry per game counted at that tally
        QTest::newRow("first deal") << QList<Step>{Deal} << 0 << 0 << QList<int>{};
        // The second deal ends the first game, a loss with 7 placed; the game it starts is still
        // open when the record is read.
        QTest::newRow("deal during a game with 7 placed")
            << QList<Step>{Deal, PlaceSeven, Deal} << 0 << 1 << QList<int>{7};
        QTest::newRow("deal right after a deal")
            << QList<Step>{Deal, Deal} << 0 << 1 << QList<int>{0};
        QTest::newRow("win") << QList<Step>{Deal, Win} << 1 << 0 << QList<int>{40};
        // The win is counted as soon as it happens, so the deal that follows finds nothing left to
        // count.
        QTest::newRow("deal after a win")
            << QList<Step>{Deal, Win, Deal} << 1 << 0 << QList<int>{40};
        QTest::newRow("close before any deal") << QList<Step>{Close} << 0 << 0 << QList<int>{};
        QTest::newRow("close during a game with 7 placed")
            << QList<Step>{Deal, PlaceSeven, Close} << 0 << 1 << QList<int>{7};
        QTest::newRow("close after a win")
            << QList<Step>{Deal, PlaceSeven, Win, Close} << 1 << 0 << QList<int>{40};
        QTest::newRow("close during the first deal")
            << QList<Step>{CloseDuringDeal} << 0 << 0 << QList<int>{};
        // A deal not dealt whole is never counted: the game before it is, once.
        QTest::newRow("close during a later deal")
            << QList<Step>{Deal, CloseDuringDeal} << 0 << 1 << QList<int>{0};
        QTest::newRow("close during a deal after 7 placed")
            << QList<Step>{Deal, PlaceSeven, CloseDuringDeal} << 0 << 1 << QList<int>{7};
        QTest::newRow("close during a deal after a win")
            << QList<Step>{Deal, Win, CloseDuringDeal} << 1 << 0 << QList<int>{40};
        QTest::newRow("close during the winnable-deal search")
            << QList<Step>{Deal, CloseDuringSearch} << 0 << 1 << QList<int>{0};
        // The finish leaves the tally at the 7 cards placed before it, and opening the victory
        // view does not make the game a win.
        QTest::newRow("hidden finish, then a deal counts the game abandoned")
            << QList<Step>{Deal, PlaceSeven, HiddenFinish, Deal} << 0 << 1 << QList<int>{7};
        QTest::newRow("hidden finish after a win counts nothing more")
            << QList<Step>{Deal, Win, HiddenFinish, Close} << 1 << 0 << QList<int>{40};
        QTest::newRow("a double-click to the foundation, then close")
            << QList<Step>{Deal, DoubleClickEighth, Close} << 0 << 1 << QList<int>{8};
        // The tally follows the table as it stands, not the highest count reached: the
        // double-click makes 8, the undo brings it back to 7, and the deal counts 7.
        QTest::newRow("a card taken back from the foundation is not counted")
            << QList<Step>{Deal, DoubleClickEighth, Undo, Deal} << 0 << 1 << QList<int>{7};
        QTest::newRow("taken back and played again, then close")
            << QList<Step>{Deal, DoubleClickEighth, Undo, Redo, Close} << 0 << 1 << QList<int>{8};
        // Showing the line ends the player's own game as a loss with 7 placed. The line then
        // reaches a victory, but that adds no win, and the close after it finds no game to count.
        QTest::newRow("a winning line played out counts only the game it ended")
            << QList<Step>{Deal, PlaceSeven, ShowWinningLine, Close} << 0 << 1 << QList<int>{7};
        // Of the two losses, one is the first game, ended when the line starts, and the other is
        // the game of the second deal, ended by the close. The line that was stopped and played on
        // in between adds nothing, though the second deal ends it.
        QTest::newRow("a winning line stopped and played on counts nothing")
            << QList<Step>{Deal, StopWinningLine, Undo, Redo, Deal, Close} << 0 << 2
            << QList<int>{0, 0};
        QTest::newRow("a winning line stopped, then close")
            << QList<Step>{Deal, StopWinningLine, Close} << 0 << 1 << QList<int>{0};
    }
    void accounting() {
        QFETCH(QList<Step>, steps);
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(QList<int>, tallies);
        // The first deal can be won, so that its winning line can be shown.
        GameFixture game(QString(), 1);
        // Set by a step just before it starts something that pauses; the next pause then closes
        // the window from inside the deal or the search.
        bool closeAtPause = false;
        int lineBeatsLeft = 0;  // the beats before a key stops the winning line
        game.onPause = [&](int ms) {
            // Counts only the pauses that are beats of the line and sends the key once, when the
            // count reaches 0. After that the first test stops the count from going below zero.
            // Starting from 3, the key falls on the third beat.
            if (lineBeatsLeft > 0 && isLineBeat(ms) && --lineBeatsLeft == 0)
                QTest::keyClick(&game.form(), Qt::Key_Space);
            if (!closeAtPause) return;
            // Cleared before the close, so that a pause reached while the window is closing cannot
            // close it a second time.
            closeAtPause = false;
            game.form().close();
        };
        for (Step step : steps) {
            switch (step) {
                case Deal:
                    game.deal();
                    break;
                case PlaceSeven:
                    // Seven cards are laid on their foundation in place of the dealt table, but
                    // the game begun by the last Deal goes on and is the one counted later.
                    layBuiltTable(game.form(), 7);
                    QCOMPARE(game.model().PlacedCount(), 7);
                    break;
                case Win:
                    // Laying all forty cards is enough for the model to see a win and count it; no
                    // last drop is played.
                    layBuiltTable(game.form(), 40);
                    QVERIFY(game.model().GameWon());
                    break;
                case Close:
                    QVERIFY(game.form().close());
                    break;
                case HiddenFinish:
                    QTest::keyClicks(&game.form(), "Quorvale");
                    QVERIFY(game.form().victoryView()->isVisible());
                    break;
                case CloseDuringDeal:
                    closeAtPause = true;
                    game.deal();
                    // The result of the close made inside the pause is not seen here, so the
                    // hidden window is the proof that the deal was interrupted.
                    QVERIFY(!game.form().isVisible());
                    break;
                case DoubleClickEighth:
                    layTable(game.form(), sevenCoinsAndTheJack());
                    // The progress is worked out by hand after this laying, so that the model
                    // knows of the seven placed cards before the double-click adds the jack as the
                    // eighth.
                    game.model().UpdateProgress();
                    doubleClickCard(game.table().FindCardSprite(Cards::JackCoins));
                    QCOMPARE(game.model().PlacedCount(), 8);
                    break;
                case Undo:
                    QTest::keyClick(&game.form(), Qt::Key_Z, Qt::ControlModifier);
                    break;
                case Redo:
                    QTest::keyClick(&game.form(), Qt::Key_Y, Qt::ControlModifier);
                    break;
                case ShowWinningLine:
                    // The line is played out while the key press is being handled, with its pauses
                    // going through onPause, so the victory can be checked on the next line
                    // without waiting.
                    QTest::keyClick(&game.form(), Qt::Key_F8);
                    QVERIFY(game.model().GameWon());
                    break;
                case StopWinningLine:
                    lineBeatsLeft = 3;
                    QTest::keyClick(&game.form(), Qt::Key_F8);
                    // Zero shows that the line really reached its third beat and got the key; a
                    // line that ended sooner would leave a count behind.
                    QCOMPARE(lineBeatsLeft, 0);
                    QVERIFY(!game.model().GameWon());
                    break;
                case CloseDuringSearch: {
                    // "New game" with "Winnable deals only", closed at its first pause.
                    namedChild<QAction>(game.form(), "WinnableOnly").setChecked(true);
                    // The settings file is deleted after the option is ticked and before the
                    // search begins, so the ticked choice is not on disk when the search starts.
                    QFile::remove(GameSettings::filePath());
                    closeAtPause = true;
                    QTest::keyClick(&game.form(), Qt::Key_F2);
                    QVERIFY(!game.form().isVisible());
                    break;
                }
            }
        }

        StatsCounters expected;
        expected.GamesWon = won;
        expected.GamesLost = lost;
        // A tally listed twice is counted twice: {0, 0} gives 2 at 0 placed.
        for (int placed : tallies) ++expected.PlacedTally[placed];
        QCOMPARE(game.record(), expected);
        // The statistics file appears only with a close. Rows that end with a deal or a win change
        // the record in memory and must leave no file behind.
        const bool closed = steps.contains(Close) || steps.contains(CloseDuringDeal) ||
                            steps.contains(CloseDuringSearch);
        QCOMPARE(QFileInfo::exists(QString(game.form().statistics().filePath())), closed);
        if (closed) QCOMPARE(readFile(game.form().statistics().filePath()), bytesOf(expected));
    }

    void failedSaveRefusesTheClose() {
        QTemporaryDir folder;
        const QByteArray old = bytesOf(earlierRuns());
        QVERIFY(
            writeFile(QFile::encodeName(folder.filePath(QStringLiteral("statistiche.dat"))), old));
        MessageBoxAnswerer answerer;
        GameFixture game(folder.path());
        game.deal();
        layBuiltTable(game.form(), 7);
        {
            // The limit of 100 bytes is below the 172 of a record, so the save cannot finish. It
            // holds only inside this block; the second close below needs it gone.
            FileSizeLimit full(100);
            QVERIFY(!game.form().close());
        }
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().text, QStringLiteral("Disk full."));
        QCOMPARE(answerer.boxes.first().caption, QStringLiteral("Veltano Ombrizo"));
        QCOMPARE(answerer.boxes.first().icon, QMessageBox::Critical);
        // The window stays, without its cards; the count stays in memory, the file as it was.
        QVERIFY(game.form().isVisible());
        QVERIFY(game.cards().empty());
        // The abandoned game is counted before the save is tried: 5 losses become 6, and the 1 at
        // 7 placed becomes 2. The failure does not take the count back.
        QCOMPARE(game.record().GamesLost, 6);
        QCOMPARE(game.record().PlacedTally[7], 2);
        QCOMPARE(readFile(game.form().statistics().filePath()), old);

        // A second close saves again; the game it abandoned was counted once.
        QVERIFY(game.form().close());
        // Still the one box from the first close, so the second save went through without an
        // error.
        QCOMPARE(answerer.boxes.size(), 1);
        StatsCounters expected = earlierRuns();
        expected.GamesLost += 1;
        expected.PlacedTally[7] += 1;
        QCOMPARE(game.record(), expected);
        QCOMPARE(readFile(game.form().statistics().filePath()), bytesOf(expected));
    }

    void closeLeavesThePlayersOtherFilesAlone() {
        // Files of the player's named like the statistics file, and a temporary one that
        // some other program made: the save at the close replaces only statistiche.dat.
        QTemporaryDir folder;
        const QByteArray path =
            QFile::encodeName(folder.filePath(QStringLiteral("statistiche.dat")));
        const QList<QByteArray> others{".bak", ".2023", ".tmp"};
        // These files are written before the game starts, so that both the load and the save meet
        // them in the folder.
        for (const QByteArray& suffix : others) QVERIFY(writeFile(path + suffix, "kept " + suffix));
        QVERIFY(writeFile(path, bytesOf(earlierRuns())));
        MessageBoxAnswerer answerer;
        GameFixture game(folder.path());
        game.deal();
        QVERIFY(game.form().close());
        QCOMPARE(answerer.boxes.size(), 0);
        StatsCounters expected = earlierRuns();
        expected.GamesLost += 1;
        // The dealt game is closed with no card on a foundation, so it is counted at 0 placed.
        expected.PlacedTally[0] += 1;
        QCOMPARE(readFile(path), bytesOf(expected));
        for (const QByteArray& suffix : others) QCOMPARE(readFile(path + suffix), "kept " + suffix);
        // The whole listing is compared, hidden entries included, so a temporary or backup file
        // left by the save would show up as an extra name. The expected names stand in the order
        // in which QDir sorts them.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"statistiche.dat", "statistiche.dat.2023", "statistiche.dat.bak",
                         "statistiche.dat.tmp"}));
    }

    // A count of zero or below is shown as a dash, and one has no singular form. The lowest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int before the minus sign is
    // applied.
    void dialogShowsTheRecord_data() {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all zero") << 0 << 0 << 0 << 0 << "-";
        QTest::newRow("a count of one") << 1 << 0 << 40 << 1 << "1 times";
        QTest::newRow("many") << 12 << 2147483647 << 25 << 2147483647 << "2147483647 times";
        QTest::newRow("negative") << -3 << -2147483647 - 1 << 7 << -3 << "-";
    }
    void dialogShowsTheRecord() {
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(int, placed);
        QFETCH(int, count);
        QFETCH(QString, shown);
        GameFixture game;
        game.record().GamesWon = won;
        game.record().GamesLost = lost;
        game.record().PlacedTally[placed] = count;

        DialogSeen seen;
        // Has to exist before F3 is pressed: the key press does not return until the dialog is
        // closed, and the closing is done by this callback, which also fills `seen`.
        ModalAnswerer answerer(
            [&](QWidget* window) { seen = readAndClose(window, game.form().statsMenu()); });
        QTest::keyClick(&game.form(), Qt::Key_F3);
        QCOMPARE(answerer.answered, 1);
        QVERIFY(seen.shownAsFormStatistiche);
        QCOMPARE(game.form().statsMenu().FormStatistiche, nullptr);

        QCOMPARE(seen.won, QString::number(won));
        QCOMPARE(seen.lost, QString::number(lost));
        QStringList placedTexts;
        QStringList counts;
        // The grid runs downwards from 40 placed to 0, 41 rows in all. A count set for 25 placed
        // is therefore expected in row 15, with a dash in the others.
        for (int n = CardCount; n >= 0; --n) {
            placedTexts << QStringLiteral("%1 placed").arg(n);
            counts << (n == placed ? shown : QStringLiteral("-"));
        }
        QCOMPARE(seen.placed, placedTexts);
        QCOMPARE(seen.counts, counts);
    }

    void eachOpeningShowsTheRecordAsItStandsThen() {
        GameFixture game;
        DialogSeen seen;
        ModalAnswerer answerer(
            [&](QWidget* window) { seen = readAndClose(window, game.form().statsMenu()); });
        game.form().Visualizzastatistiche1Click();
        QCOMPARE(seen.won, QStringLiteral("0"));
        // A won game is counted under 40 placed even with no cards on the table, which is why the
        // first row of the second opening reads "1 times".
        game.form().statistics().CountWonGame();
        game.form().Visualizzastatistiche1Click();
        QCOMPARE(answerer.answered, 2);
        QCOMPARE(seen.won, QStringLiteral("1"));
        QCOMPARE(seen.counts.first(), QStringLiteral("1 times"));
    }

    void dialogLayout() {
        TFormStatistiche dialog{StatsCounters()};
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(dialog.size(), QSize(258, 481));
        // Equal minimum and maximum sizes mean that the player cannot resize the dialog, so the
        // fixed places checked below stay valid.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.Panel->geometry(), QRect(0, 0, 258, 481));
        QCOMPARE(dialog.Panel->brushColor(), QColor(255, 232, 169));
        QCOMPARE(dialog.Panel->penColor(), QColor(255, 201, 105));
        QCOMPARE(dialog.Panel->penWidth(), 2);

        const QList<std::pair<QLabel*, QString>> labels{{dialog.LabelGamesWon, "Games won:"},
                                                        {dialog.LabelGamesLost, "Games lost:"},
                                                        {dialog.LabelPlaced, "Placed:"}};
        const QList<QPoint> labelPlaces{{39, 35}, {39, 71}, {39, 104}};
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i].first->text(), labels[i].second);
            QCOMPARE(labels[i].first->pos(), labelPlaces[i]);
            QCOMPARE(labels[i].first->parentWidget(), dialog.Panel);
            QCOMPARE(labels[i].first->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        QCOMPARE(dialog.EditVinte->geometry(), QRect(107, 32, 80, 21));
        QCOMPARE(dialog.EditPerse->geometry(), QRect(107, 68, 80, 21));
        for (QLineEdit* edit : {dialog.EditVinte, dialog.EditPerse}) {
            QVERIFY(edit->isReadOnly());
            // Only the Tab bit is tested here. What a click on an edit does to the focus is
            // checked in editsPassTheFocusToThePanel.
            QCOMPARE(edit->focusPolicy() & Qt::TabFocus, 0);
            QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
        }

        QTableWidget* grid = dialog.StringGrid;
        QCOMPARE(grid->geometry(), QRect(39, 120, 180, 327));
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->rowCount(), 41);
        // Cells of 90 and 65 by 16 pixels, each with its grid line beside and below it: rows
        // lie 17 apart and 19 whole rows show.
        QCOMPARE(grid->columnWidth(0), 91);
        QCOMPARE(grid->columnWidth(1), 66);
        QCOMPARE(grid->rowHeight(0), 17);
        QCOMPARE(grid->rowHeight(40), 17);
        QCOMPARE(grid->rowViewportPosition(20) - grid->rowViewportPosition(19), 17);
        // The division rounds down, so inner heights from 323 to 339 pixels all count as 19 whole
        // rows.
        QCOMPARE(grid->contentsRect().height() / 17, 19);
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // A screen reader reads the counts by name; the panel that takes the edits' focus
    // carries both, and the grid's cells are read as they show.
    void dialogReadAloud() {
        StatsCounters record;
        record.GamesWon = 3;
        record.GamesLost = -2;
        record.PlacedTally[40] = 3;
        TFormStatistiche dialog{record};
        const QList<std::pair<QWidget*, QString>> names{
            {dialog.EditVinte, "Games won"},
            {dialog.EditPerse, "Games lost"},
            {dialog.StringGrid, "Placed"},
            {dialog.Panel, "Games won: 3, games lost: -2"}};
        for (const auto& [widget, name] : names) {
            // The interface belongs to Qt's accessibility cache and is not deleted here. It is
            // checked for null before its name is read.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(read);
            QCOMPARE(read->text(QAccessible::Name), name);
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(dialog.StringGrid);
        QVERIFY(grid->tableInterface());
        QCOMPARE(grid->tableInterface()->rowCount(), 41);
        // Row 0 is the 40 placed row, which has the count 3. Row 40 is 0 placed, with nothing
        // counted, so a listener gets the same dash that is shown.
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "40 placed");
        QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "3 times");
        QCOMPARE(grid->tableInterface()->cellAt(40, 1)->text(QAccessible::Name), "-");
        // The columns are named for a listener, though their headers stay hidden.
        QCOMPARE(grid->tableInterface()->columnDescription(0), "Cards placed");
        QCOMPARE(grid->tableInterface()->columnDescription(1), "Games that ended so");
        QVERIFY(dialog.StringGrid->horizontalHeader()->isHidden());
    }

    // Tab goes from the grid, where the dialog starts, to the panel and back, never into an
    // edit nor from cell to cell; the arrows still walk the grid.
    void tabReachesTheGridAndThePanel() {
        TFormStatistiche dialog{StatsCounters()};
        dialog.show();
        // The application has no focus widget until one of its windows is active, so the checks on
        // the focus have to wait for the activation.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.StringGrid);
        dialog.StringGrid->setCurrentCell(0, 0);
        // Moves the current cell to row 1 before Tab is pressed, so that the later check of the
        // row can tell whether Tab or Backtab moved it.
        QTest::keyClick(dialog.StringGrid, Qt::Key_Down);
        QCOMPARE(dialog.StringGrid->currentRow(), 1);
        // From the grid, three presses of Tab reach the panel, the grid and the panel again;
        // Backtab then returns to the grid. The casts give the list a single element type, as the
        // panel and the grid are of different classes.
        for (QWidget* next :
             {static_cast<QWidget*>(dialog.Panel), static_cast<QWidget*>(dialog.StringGrid),
              static_cast<QWidget*>(dialog.Panel)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog.StringGrid);
        QCOMPARE(dialog.StringGrid->currentRow(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void editsPassTheFocusToThePanel() {
        TFormStatistiche dialog{StatsCounters()};
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (QLineEdit* edit : {dialog.EditVinte, dialog.EditPerse}) {
            // The focus is put back on the grid in each pass. Otherwise the panel would still hold
            // it from the first edit, and the check for the second would prove nothing.
            dialog.StringGrid->setFocus();
            QTest::mouseClick(edit, Qt::LeftButton);
            QVERIFY(!edit->hasFocus());
            QCOMPARE(QApplication::focusWidget(), dialog.Panel);
        }
        // The panel holding the focus, Esc still closes the dialog.
        QTest::keyClick(dialog.Panel, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void reset_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<bool>("reset");
        QTest::newRow("yes") << int(Qt::Key_Return) << true << true;
        QTest::newRow("yes without a file") << int(Qt::Key_Return) << false << true;
        QTest::newRow("no by Esc") << int(Qt::Key_Escape) << true << false;
    }
    void reset() {
        QFETCH(int, key);
        QFETCH(bool, fileBefore);
        QFETCH(bool, reset);
        GameFixture game;
        game.record() = earlierRuns();
        // SaveStats returns the error message, so an empty string means that the file was written.
        if (fileBefore) QCOMPARE(game.form().statistics().SaveStats(), QString());

        // The key stands for the player's answer: Return takes the default button, Yes, and Esc
        // the escape button, No. Both buttons are checked below.
        MessageBoxAnswerer answerer{Qt::Key(key)};
        QTest::keyClick(&game.form(), Qt::Key_F4);
        // One question, and nothing said about a file that was not there to delete.
        QCOMPARE(answerer.boxes.size(), 1);
        const SeenBox box = answerer.boxes.first();
        QCOMPARE(box.caption, QStringLiteral("Confirm"));
        QCOMPARE(box.text, QStringLiteral("Reset statistics?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.escapeButton, QMessageBox::No);
        QVERIFY2(box.offCentre.manhattanLength() <= 1, "the question sits on the centre");

        QCOMPARE(game.record(), reset ? StatsCounters() : earlierRuns());
        // The file is left only if it was there and the answer was No. After a Yes it is gone in
        // both cases, whether it had to be deleted or had not existed.
        QCOMPARE(QFileInfo::exists(QString(game.form().statistics().filePath())),
                 fileBefore && !reset);
        if (fileBefore && !reset)
            QCOMPARE(readFile(game.form().statistics().filePath()), bytesOf(earlierRuns()));
    }

    void resetDuringAGameStillCountsItAtTheClose() {
        GameFixture game;
        game.record() = earlierRuns();
        game.deal();
        layBuiltTable(game.form(), 3);
        {
            // The answerer lives only for the question. By the end of this block the record is
            // zero, while the game with 3 cards placed is still going on.
            MessageBoxAnswerer yes;
            game.form().Azzerastatistiche1Click();
            QCOMPARE(yes.boxes.size(), 1);
        }
        QVERIFY(game.form().close());
        StatsCounters expected;
        // One loss and not six: the 5 from earlier runs went with the reset, and only the game in
        // progress is added at the close.
        expected.GamesLost = 1;
        expected.PlacedTally[3] = 1;
        QCOMPARE(readFile(game.form().statistics().filePath()), bytesOf(expected));
    }
};

// Makes the application object and runs the private slots, with those that have a _data partner
// run once for each row. The moc file is included after it because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(StatisticsTest)
#include "tst_statistics.moc"
