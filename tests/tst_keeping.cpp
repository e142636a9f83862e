// The game kept for next time through the main window: "Keep the game when closing", the close
// that keeps the game in play instead of counting it, the start that lays it out again, the
// games that are not kept, the kept files that cannot come back, and two copies closing.

#include "core/Clock.h"
#include "core/Progress.h"
#include "platform/ImgView32.h"
#include "storage/GameSettings.h"
#include "storage/KeptGameFile.h"
#include "storage/KeptGameFormat.h"
#include "storage/StatsFile.h"
#include "support/FileFixtures.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/TableLayout.h"
#include "table/KeyboardPlay.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <optional>
#include <utility>

using namespace vo;

namespace {

constexpr uid_t Nobody = 65534;
constexpr double Second = 1.0 / 86400.0;

QAction& keepItem(TForm1& form) { return namedChild<QAction>(form, "KeepGameWhenClosing"); }

// The cards as they lie, one line each, to compare two tables with a readable difference.
QStringList tableOf(const GameModel& model) {
    QStringList lines;
    for (const TableCard& card : model.TableSnapshot()) {
        lines << QStringLiteral("%1 at %2,%3 home %4,%5 layer %6%7")
                     .arg(card.cardId)
                     .arg(card.position.x)
                     .arg(card.position.y)
                     .arg(card.home.x)
                     .arg(card.home.y)
                     .arg(card.layer)
                     .arg(card.faceDown ? " face down" : "");
    }
    return lines;
}

void press(TForm1& form, std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) QTest::keyClick(&form, key);
}

// Deal 1, played with the keys: its ace of coins, on pile 7 (row 1, column 4 of the grid), goes
// onto the second foundation, and the card beneath it is turned. The first key shows the focus
// on the top-left pile.
void playDealOne(GameFixture& game) {
    game.deal();
    QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(1));
    press(game.form(),
          {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    press(game.form(), {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});
    press(game.form(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(game.model().PlacedCount(), 1);
    QCOMPARE(game.model().stepsDone(), std::size_t(2));
}

// A record with `lost` games abandoned, each with `placed` cards on the foundations.
StatsCounters abandoned(int lost, int placed) {
    StatsCounters record;
    record.GamesLost = lost;
    record.PlacedTally[placed] = lost;
    return record;
}

// The statistics saved in `startDir`: zero when there is no file.
StatsCounters savedIn(const QTemporaryDir& startDir) {
    StatsCounters record;
    readStatsFile(StartFolder(QFile::encodeName(startDir.path())), record);
    return record;
}

// The names in `folder` that a kept file set aside takes.
QList<QByteArray> setAside(const QString& folder) {
    QList<QByteArray> names;
    for (const QByteArray& name : entriesOf(QFile::encodeName(folder))) {
        if (name.startsWith("kept-game.not-restored-") && name.endsWith(".json")) names << name;
    }
    return names;
}

// What lies where the kept file goes, before the start.
enum class KeptFile {
    Empty,
    CutShort,
    Garbage,
    LaterVersion,
    IllegalStep,
    Link,
    Folder,
    NoAccess,
    LockedFolder  // a whole game in a folder that takes no change: it cannot be taken
};

}  // namespace

Q_DECLARE_METATYPE(KeptFile)

class TestKeeping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(GameSettings::filePath()); }
    void cleanup() {
        QFile::remove(GameSettings::filePath());
        Clock::setSource({});
    }

    void theChoiceIsAFileMenuItemOffAtFirst() {
        {
            GameFixture game;
            QAction& item = keepItem(game.form());
            QCOMPARE(item.text(), QStringLiteral("Keep the game when closing"));
            QVERIFY(item.isCheckable());
            QVERIFY(!item.isChecked());
            const QList<QAction*> items = namedChild<QMenu>(game.form(), "FileMenu").actions();
            QAction& winnableOnly = namedChild<QAction>(game.form(), "WinnableOnly");
            QCOMPARE(items.indexOf(&item), items.indexOf(&winnableOnly) + 1);
            item.trigger();
            QVERIFY(GameSettings::keepGameWhenClosing());
        }
        GameFixture next;
        QVERIFY(keepItem(next.form()).isChecked());
        keepItem(next.form()).trigger();
        QVERIFY(!GameSettings::keepGameWhenClosing());
    }

    void keptAtACloseAndLaidOutAgain_data() {
        QTest::addColumn<bool>("cardHeld");
        QTest::addColumn<bool>("choiceAtComeBack");
        QTest::newRow("nothing held; the choice still on") << false << true;
        QTest::newRow("a card held with the keys; the choice off") << true << false;
    }
    void keptAtACloseAndLaidOutAgain() {
        QFETCH(bool, cardHeld);
        QFETCH(bool, choiceAtComeBack);
        QTemporaryDir startDir, stateDir;
        GameSettings::setKeepGameWhenClosing(true);
        QStringList table;
        QStringList status;
        std::vector<GameStep> steps;
        {
            GameFixture game(startDir.path(), 1, stateDir.path());
            playDealOne(game);
            // The turn is taken back, as the view does it: the history holds a step to redo.
            game.model().undo();
            game.model().UpdateProgress();
            steps = game.model().history();
            QCOMPARE(int(steps.size()), 2);
            table = tableOf(game.model());
            Clock::setSource([] { return GameFixture::fixedNow() + 95 * Second; });
            game.form().TimerTempoTimer();
            for (auto panel : {TForm1::PlacedPanel, TForm1::RemainsPanel, TForm1::TimePanel})
                status << game.form().statusText(panel);
            if (cardHeld) {
                // The ace is picked up from its foundation.
                press(game.form(),
                      {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});
                QCOMPARE(game.form().keyboard().heldCard(), 0);
            }
            QVERIFY(game.form().close());
        }
        // The close counted nothing, and still saved the statistics.
        QVERIFY(QFile::exists(startDir.path() + "/statistiche.dat"));
        QCOMPARE(savedIn(startDir), StatsCounters());
        const QString kept = stateDir.path() + "/kept-game.json";
        QVERIFY(QFile::exists(kept));

        GameSettings::setKeepGameWhenClosing(choiceAtComeBack);
        GameFixture back(startDir.path(), std::nullopt, stateDir.path());
        QVERIFY(!QFile::exists(kept));
        QCOMPARE(back.form().currentDeal(), std::optional<std::uint32_t>(1));
        QVERIFY(namedChild<QAction>(back.form(), "ReplayDeal").isEnabled());
        QCOMPARE(tableOf(back.model()), table);
        QVERIFY(std::equal(steps.begin(), steps.end(), back.model().history().begin(),
                           back.model().history().end(), sameStep));
        QCOMPARE(back.model().stepsDone(), std::size_t(1));
        QVERIFY(back.model().canUndo());
        QVERIFY(back.model().canRedo());
        QVERIFY(back.model().gameInPlay());
        QVERIFY(!back.model().DealRunning());
        // The clock goes on from the time kept: it shows it, and ticks on from there.
        QCOMPARE(back.form().statusText(TForm1::PlacedPanel), status.at(0));
        QCOMPARE(back.form().statusText(TForm1::RemainsPanel), status.at(1));
        QCOMPARE(back.form().statusText(TForm1::TimePanel), status.at(2));
        QVERIFY(back.form().clockRunning());
        Clock::setSource([] { return GameFixture::fixedNow() + 5 * Second; });
        back.form().TimerTempoTimer();
        QCOMPARE(back.form().statusText(TForm1::TimePanel), clockText(100 * Second));
        // A card the keys held lies at its place, the focus on it; none held, no focus.
        QCOMPARE(back.form().keyboard().heldCard(), -1);
        QCOMPARE(back.form().keyboard().focusedPlace(),
                 cardHeld ? std::optional<Place>(Place{Place::Kind::Foundation, 1})
                          : std::optional<Place>());

        // The game is in play like any other: redone, then closed without the choice, it counts.
        back.model().redo();
        QCOMPARE(back.model().stepsDone(), std::size_t(2));
        keepItem(back.form()).setChecked(false);
        QVERIFY(back.form().close());
        QCOMPARE(savedIn(startDir), abandoned(1, 1));
        QVERIFY(!QFile::exists(kept));
    }

    void withTheChoiceOffTheCloseCountsAsBefore() {
        QByteArray statistics[2];
        QTemporaryDir startDir[2], stateDir;
        for (bool withStateFolder : {false, true}) {
            {
                GameFixture game(startDir[withStateFolder].path(), 1,
                                 withStateFolder ? stateDir.path() : QString());
                playDealOne(game);
                QVERIFY(game.form().close());
            }
            statistics[withStateFolder] =
                readFile(QFile::encodeName(startDir[withStateFolder].path()) + "/statistiche.dat");
        }
        QVERIFY(entriesOf(QFile::encodeName(stateDir.path())).isEmpty());
        QCOMPARE(statistics[1].size(), 172);
        QCOMPARE(statistics[1], statistics[0]);
        QCOMPARE(savedIn(startDir[1]), abandoned(1, 1));
    }

    void onlyAGameInPlayIsKept_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<StatsCounters>("counted");
        QTest::newRow("no deal yet") << "none" << StatsCounters();
        QTest::newRow("the first deal laying out its cards") << "during deal" << StatsCounters();
        StatsCounters won;
        won.GamesWon = 1;
        won.PlacedTally[40] = 1;
        QTest::newRow("a won game") << "won" << won;
        QTest::newRow("a game the hidden word finished") << "hidden word" << abandoned(1, 1);
        QTest::newRow("a table the game plays itself") << "played by the game" << StatsCounters();
    }
    void onlyAGameInPlayIsKept() {
        QFETCH(QString, ending);
        QFETCH(StatsCounters, counted);
        QTemporaryDir startDir, stateDir;
        GameSettings::setKeepGameWhenClosing(true);
        {
            GameFixture game(startDir.path(), 1, stateDir.path());
            bool closeAtPause = false;
            game.onPause = [&](int) {
                if (std::exchange(closeAtPause, false)) game.form().close();
            };
            if (ending == "during deal") {
                closeAtPause = true;
                game.deal();
            } else if (ending == "won") {
                playDealOne(game);
                layBuiltTable(game.form(), 40);
            } else if (ending == "hidden word") {
                playDealOne(game);
                QTest::keyClicks(&game.form(), "Quorvale");
                QVERIFY(game.form().victoryView()->isVisible());
            } else if (ending == "played by the game") {
                // As "Show a winning line" lays out its table.
                Random random;
                random.seed(1);
                game.model().startDeal(GameModel::Counting::Uncounted);
                while (game.model().dealNextCard(random) >= 0) {
                }
                game.model().finishDeal(GameFixture::fixedNow());
                QVERIFY(game.model().playStep(moveStep(0, {Place::Kind::Foundation, 0})));
            }
            if (game.form().isVisible()) QVERIFY(game.form().close());
        }
        QCOMPARE(savedIn(startDir), counted);
        QVERIFY(entriesOf(QFile::encodeName(stateDir.path())).isEmpty());
    }

    void aKeptFileThatCannotComeBack_data() {
        QTest::addColumn<KeptFile>("kept");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << KeptFile::Empty << "its file is damaged.";
        QTest::newRow("cut short") << KeptFile::CutShort << "its file is damaged.";
        QTest::newRow("garbage") << KeptFile::Garbage << "its file is damaged.";
        QTest::newRow("a later version")
            << KeptFile::LaterVersion << "it was kept by a later version of the game.";
        QTest::newRow("an illegal step")
            << KeptFile::IllegalStep << "its moves cannot be played on its deal.";
        QTest::newRow("a link") << KeptFile::Link
                                << "a link or a folder lies where its file should be.";
        QTest::newRow("a folder") << KeptFile::Folder
                                  << "a link or a folder lies where its file should be.";
        QTest::newRow("no permission")
            << KeptFile::NoAccess << "its file could not be read (File access denied).";
        QTest::newRow("a folder that takes no change")
            << KeptFile::LockedFolder << "its file could not be read (File access denied).";
    }
    void aKeptFileThatCannotComeBack() {
        QFETCH(KeptFile, kept);
        QFETCH(QString, reason);
        QTemporaryDir startDir, stateDir;
        const QByteArray folder = QFile::encodeName(stateDir.path());
        const QByteArray path = folder + "/kept-game.json";
        KeptGame game;
        game.deal = 1;
        // Deal 1's six of coins cannot go onto an empty foundation.
        game.steps = {moveStep(5, {Place::Kind::Foundation, 0})};
        game.stepsDone = 1;
        const QByteArray whole = encodeKeptGame(game);
        switch (kept) {
            case KeptFile::Empty:
                QVERIFY(writeFile(path, {}));
                break;
            case KeptFile::CutShort:
                QVERIFY(writeFile(path, whole.left(whole.size() - 3)));
                break;
            case KeptFile::Garbage:
                QVERIFY(writeFile(path, QByteArray(300, '\xff')));
                break;
            case KeptFile::LaterVersion:
                QVERIFY(
                    writeFile(path, QByteArray(whole).replace("\"version\": 1", "\"version\": 2")));
                break;
            case KeptFile::IllegalStep:
                QVERIFY(writeFile(path, whole));
                break;
            case KeptFile::Link:
                QVERIFY(writeFile(folder + "/elsewhere", whole));
                QVERIFY(::symlink("elsewhere", path.constData()) == 0);
                break;
            case KeptFile::Folder:
                QVERIFY(::mkdir(path.constData(), 0700) == 0);
                break;
            case KeptFile::NoAccess:
                QVERIFY(writeFile(path, whole));
                QVERIFY(::chmod(path.constData(), 0) == 0);
                QVERIFY(::chmod(folder.constData(), 0777) == 0);
                break;
            case KeptFile::LockedFolder:
                QVERIFY(writeFile(path, encodeKeptGame(KeptGame{})));
                QVERIFY(::chmod(folder.constData(), 0555) == 0);
                break;
        }
        const bool locked = kept == KeptFile::LockedFolder;

        MessageBoxAnswerer answerer;
        {
            // Root reads any file: the start meets it as its owner would.
            std::optional<EffectiveUser> asNobody;
            if ((kept == KeptFile::NoAccess || locked) && runningAsRoot()) asNobody.emplace(Nobody);
            GameFixture back(startDir.path(), std::nullopt, stateDir.path());
            asNobody.reset();
            QCOMPARE(answerer.boxes.size(), 1);
            const SeenBox& box = answerer.boxes.at(0);
            QCOMPARE(box.caption, QStringLiteral("Veltano Ombrizo"));
            const QString where =
                locked ? "\nIt stays in " + stateDir.path() + '.'
                       : "\nIt was moved to " + stateDir.path() + "/kept-game.not-restored-";
            QVERIFY2(box.text.startsWith("The game kept at the last close cannot be laid out "
                                         "again: " +
                                         reason + where),
                     qPrintable(box.text));
            QVERIFY(back.cards().empty());
            QVERIFY(back.model().NoGameYet());
            QVERIFY(!namedChild<QAction>(back.form(), "ReplayDeal").isEnabled());
            QCOMPARE(back.form().statusText(TForm1::TimePanel), QString());
            QVERIFY(back.form().close());
        }
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(savedIn(startDir), StatsCounters());
        if (locked) {
            // Left where it was, as it was, for the player to see to.
            QCOMPARE(readFile(path), encodeKeptGame(KeptGame{}));
            QVERIFY(::chmod(folder.constData(), 0700) == 0);
            return;
        }
        QCOMPARE(setAside(stateDir.path()).size(), 1);
        QVERIFY(!QFile::exists(QFile::decodeName(path)) &&
                !QFileInfo(QFile::decodeName(path)).isSymLink());
    }

    void twoCopiesClosingWithGamesInPlay() {
        QTemporaryDir firstStart, secondStart, stateDir;
        GameSettings::setKeepGameWhenClosing(true);
        {
            GameFixture first(firstStart.path(), 1, stateDir.path());
            GameFixture second(secondStart.path(), 3, stateDir.path());
            playDealOne(first);
            second.deal();
            QVERIFY(first.form().close());
            // The second copy finds the first one's game kept: its own is counted, and the
            // first one's stays.
            QVERIFY(second.form().close());
        }
        QCOMPARE(savedIn(firstStart), StatsCounters());
        QCOMPARE(savedIn(secondStart), abandoned(1, 0));
        QStringList files;
        for (const QByteArray& name : entriesOf(QFile::encodeName(stateDir.path()))) files << name;
        QCOMPARE(files, QStringList{"kept-game.json"});

        GameFixture back(secondStart.path(), 3, stateDir.path());
        QCOMPARE(back.form().currentDeal(), std::optional<std::uint32_t>(1));
        QCOMPARE(back.model().PlacedCount(), 1);
        // The number given at start still makes the first "New game", which counts the game
        // that came back.
        back.deal();
        QCOMPARE(back.form().currentDeal(), std::optional<std::uint32_t>(3));
        keepItem(back.form()).setChecked(false);
        QVERIFY(back.form().close());
        StatsCounters counted = abandoned(2, 0);
        counted.GamesLost = 3;
        counted.PlacedTally[1] = 1;
        QCOMPARE(savedIn(secondStart), counted);
    }
};

QTEST_MAIN(TestKeeping)
#include "tst_keeping.moc"
