// Deal numbers in the window: "Replay deal" (F6), "Deal number..." (F7), a first deal named at
// start, the hint (F5) on the table, and winnable deals only; none counts more than a deal.

#include "app/DealNumberDialog.h"
#include "core/DealLayout.h"
#include "core/Hint.h"
#include "core/Position.h"
#include "core/SeenTable.h"
#include "core/Solver.h"
#include "look/TableLook.h"
#include "platform/Shapes.h"
#include "storage/GameSettings.h"
#include "storage/StatsRecord.h"
#include "support/FileFixtures.h"
#include "support/GameFixture.h"
#include "support/LaidCards.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/TableLayout.h"
#include "table/HintDisplay.h"
#include "table/TImageZund.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace vo;

namespace {

// The cards of the table just dealt, one per place of the deal in dealing order.
std::array<int, CardCount> dealtTable(const GameModel& model) {
    std::array<int, CardCount> cards{};
    cards.fill(-1);
    for (const TableCard& card : model.TableSnapshot()) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (card.home == DealPlacements()[i].position) cards[i] = card.cardId;
        }
    }
    return cards;
}

// The deal number the fixture's clock gives.
std::uint32_t clockNumber() { return Clock::millisecondsOfDay(); }

void setClock(int hour, int minute, int second, int ms) {
    Clock::setSource([=] { return Clock::fromDateTime(2026, 12, 15, hour, minute, second, ms); });
}

// Answers "Deal number..." by typing `typed` and pressing Return; any message box is recorded
// in `boxes` and answered with Return, after which the dialog, shown again, is cancelled.
ModalAnswerer* typeDealNumber(const QString& typed, QStringList& boxes, QString* shown = nullptr) {
    return new ModalAnswerer([=, &boxes](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            boxes << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto* dialog = qobject_cast<DealNumberDialog*>(window)) {
            if (!boxes.isEmpty()) return QTest::keyClick(dialog, Qt::Key_Escape);
            if (shown) *shown = dialog->NumberEdit->text();
            dialog->NumberEdit->setText(typed);
            // Pressed once this answer has returned: the box it may open is answered too.
            QLineEdit* edit = dialog->NumberEdit;
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        }
    });
}

QRect outlineAround(Point topLeft) {
    const int margin = FocusGap + 2 * FocusRingWidth;
    return QRect(QPoint(topLeft.x, topLeft.y), CardSize).adjusted(-margin, -margin, margin, margin);
}

// A table on which no card can move and none can be turned: the piles' top cards are the
// kings, jacks, sixes and fours, and the rest lie face down below them.
std::vector<LaidCard> stuckTable() {
    std::vector<LaidCard> cards;
    int under = 0;
    for (int suit = 0; suit < SlotCount; ++suit) {
        for (int rank = 0; rank < RanksPerSuit; ++rank) {
            const int id = cardIdOf(suit, rank);
            if (rank == 9 || rank == 7 || rank == 5 || rank == 3) continue;
            const int p = under % 16;
            cards.push_back(down(id, pile(p / 4, p % 4, 2 * (under / 16)), under / 16));
            ++under;
        }
    }
    int top = 0;
    for (int suit = 0; suit < SlotCount; ++suit) {
        for (int rank : {9, 7, 5, 3}) {
            cards.push_back(up(cardIdOf(suit, rank), pile(top / 4, top % 4, 4), 2));
            ++top;
        }
    }
    return cards;
}

// Lets a hint still being worked out finish, and its answer arrive.
void awaitHintAnswer() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace

class DealNumbersTest : public QObject {
    Q_OBJECT

private slots:
    // The settings live in the tests' own folder, never the player's, and start afresh.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(GameSettings::filePath()); }
    void cleanup() { QFile::remove(GameSettings::filePath()); }

    void replayDealsTheSameTableAgain() {
        GameFixture game;
        QVERIFY(!namedChild<QAction>(game.form(), "ReplayDeal").isEnabled());
        QTest::keyClick(&game.form(), Qt::Key_F2);
        const std::uint32_t first = clockNumber();
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(first));
        QCOMPARE(dealtTable(game.model()), DealtCards(first));

        setClock(18, 2, 3, 4);
        QTest::keyClick(&game.form(), Qt::Key_F6);
        QCOMPARE(game.tablesCleared, 2u);
        QCOMPARE(dealtTable(game.model()), DealtCards(first));
        QCOMPARE(game.record().GamesLost, 1);  // the first game, left with nothing placed
        QCOMPARE(game.record().PlacedTally[0], 1);

        QTest::keyClick(&game.form(), Qt::Key_F2);
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(clockNumber()));
        QVERIFY(clockNumber() != first);
        QCOMPARE(dealtTable(game.model()), DealtCards(clockNumber()));
    }

    void replayBeforeAnyDealDealsNothing() {
        GameFixture game;
        QTest::keyClick(&game.form(), Qt::Key_F6);
        QVERIFY(game.cards().empty());
        QVERIFY(game.model().NoGameYet());
    }

    void dealNumberDealsTheNumberTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::uint32_t>("number");
        QTest::newRow("zero") << "0" << 0u;
        QTest::newRow("largest") << "4294967295" << 4'294'967'295u;
        QTest::newRow("spaces around") << " 42 " << 42u;
        QTest::newRow("leading zeros") << "0000000042" << 42u;
    }
    void dealNumberDealsTheNumberTyped() {
        QFETCH(QString, typed);
        QFETCH(std::uint32_t, number);
        GameFixture game;
        game.deal();
        QStringList boxes;
        QString shown;
        std::unique_ptr<ModalAnswerer> answerer(typeDealNumber(typed, boxes, &shown));
        QTest::keyClick(&game.form(), Qt::Key_F7);
        QCOMPARE(shown, QString::number(clockNumber()));  // the deal on the table to start from
        QCOMPARE(boxes, QStringList());
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(number));
        QCOMPARE(dealtTable(game.model()), DealtCards(number));
        QCOMPARE(game.record().GamesLost, 1);
    }

    void badNumbersAreRefusedWithAMessage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString notANumber =
            QStringLiteral("'%1' is not a deal number: type a whole number from 0 to 4294967295.");
        for (const char* bad : {"abc", "-1", "4294967296", "99999999999", "1e3", "12 34", "+5"})
            QTest::newRow(bad) << bad << notANumber.arg(QLatin1String(bad));
        QTest::newRow("empty") << ""
                               << "Type a deal number: a whole number from 0 to 4294967295.";
    }
    void badNumbersAreRefusedWithAMessage() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        GameFixture game;
        game.deal();
        const StatsCounters before = game.record();
        QStringList boxes;
        std::unique_ptr<ModalAnswerer> answerer(typeDealNumber(typed, boxes));
        QTest::keyClick(&game.form(), Qt::Key_F7);
        QCOMPARE(boxes, QStringList{message});
        QCOMPARE(answerer->answered, 3);  // the dialog, the box, the dialog again
        // Cancelled: the game in play goes on, uncounted.
        QCOMPARE(game.tablesCleared, 1u);
        QVERIFY(game.model().gameInPlay());
        QVERIFY(game.record() == before);
        QCOMPARE(dealtTable(game.model()), DealtCards(clockNumber()));
    }

    void firstDealNamedAtStart_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("New game") << int(Qt::Key_F2);
        QTest::newRow("Replay deal") << int(Qt::Key_F6);
    }
    void firstDealNamedAtStart() {
        QFETCH(int, key);
        const std::uint32_t named = 3'000'000'007u;
        GameFixture game(QString(), named);
        QVERIFY(game.cards().empty());  // the table still starts empty
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(named));
        QTest::keyClick(&game.form(), Qt::Key(key));
        QCOMPARE(dealtTable(game.model()), DealtCards(named));
        // Later deals are drawn from the clock as usual.
        QTest::keyClick(&game.form(), Qt::Key_F2);
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(clockNumber()));
        QCOMPARE(dealtTable(game.model()), DealtCards(clockNumber()));
    }

    void hintOutlinesTheCardAndItsTargetForTwoSeconds() {
        // The first deal whose hint is a move; its target lies on a fresh table, so that the
        // outlines can be told from the deal's places alone.
        std::uint32_t number = 0;
        Hint hint;
        for (;; ++number) {
            hint = BestHint(Seen(DealPosition(number)));
            if (hint.kind == Hint::Kind::Move) break;
        }
        GameFixture game;
        // Dealt through F7, so that the table is deal `number`.
        QStringList boxes;
        std::unique_ptr<ModalAnswerer> answerer(typeDealNumber(QString::number(number), boxes));
        QTest::keyClick(&game.form(), Qt::Key_F7);
        answerer.reset();
        game.form().activateWindow();  // the keys go to the window again once the dialog is gone
        QVERIFY(QTest::qWaitForWindowActive(&game.form()));
        const TableCards before = game.model().TableSnapshot();

        QTest::keyClick(&game.form(), Qt::Key_F5);
        const HintDisplay& shown = game.form().hintDisplay();
        // Worked out beside the window, it shows when ready.
        QTRY_VERIFY(shown.cardOutline());
        QCOMPARE(shown.cardOutline(),
                 std::optional<QRect>(outlineAround(game.model().card(hint.move.card).home)));
        const Point target = hint.move.to == ToFoundation
                                 ? slot(0)
                                 : DealPlacements()[size_t(24 + hint.move.to)].position;
        QCOMPARE(shown.targetOutline(), std::optional<QRect>(outlineAround(target)));
        QCOMPARE(shown.message(), QString());
        // How sure it is shows just below the card, on the table, letting clicks through.
        QCOMPARE(shown.certainty(), HintDisplay::certaintyText(hint));
        const auto* certainty =
            game.form().tableSurface()->findChild<QLabel*>(QStringLiteral("HintCertainty"));
        QVERIFY(certainty && certainty->isVisible());
        QVERIFY(game.form().tableSurface()->rect().contains(certainty->geometry()));
        QVERIFY(certainty->y() > shown.cardOutline()->bottom());
        QVERIFY(certainty->y() < shown.cardOutline()->bottom() + 10);
        QVERIFY(certainty->testAttribute(Qt::WA_TransparentForMouseEvents));

        // A hint changes no card and counts nothing.
        const TableCards after = game.model().TableSnapshot();
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].home, before[i].home);
            QCOMPARE(after[i].position, before[i].position);
            QCOMPARE(after[i].faceDown, before[i].faceDown);
        }
        QVERIFY(game.record() == StatsCounters{});

        QCOMPARE(shown.timer().interval(), 2000);
        QVERIFY(shown.timer().isActive());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.cardOutline(), 4000);
        QVERIFY(clock.elapsed() >= 1900);
        QVERIFY(!shown.targetOutline());
        QCOMPARE(shown.certainty(), QString());
    }

    void noMovesLeftShowsInThePlaceOfTheOutline() {
        GameFixture game;
        layTable(game.form(), stuckTable());
        QCOMPARE(int(BestHint(seenTable(game.model())).kind), int(Hint::Kind::NoMoves));
        QTest::keyClick(&game.form(), Qt::Key_F5);
        const HintDisplay& shown = game.form().hintDisplay();
        QTRY_COMPARE(shown.message(), QStringLiteral("No moves left"));
        QCOMPARE(shown.certainty(), QString());
        QVERIFY(!shown.cardOutline());
        QVERIFY(shown.timer().isActive());
        // Made at its first showing, it lies on the table over the cards.
        QWidget* table = game.form().tableSurface();
        const auto* label = table->findChild<QLabel*>(QStringLiteral("HintMessage"));
        QVERIFY(label && label->isVisible());
        QVERIFY(table->rect().contains(label->geometry()));
        const QObjectList stacking = table->children();
        for (TImageZund* card : game.cards())
            QVERIFY(stacking.indexOf(card) < stacking.indexOf(label));
        // A press on a card beneath it starts a drag, as anywhere else.
        TImageZund* beneath = nullptr;
        for (TImageZund* card : game.cards()) {
            if (!game.cardOf(card).faceDown && card->geometry().intersects(label->geometry()) &&
                (!beneath || game.cardOf(card).layer > game.cardOf(beneath).layer))
                beneath = card;
        }
        QVERIFY2(beneath, "the message lies over no face-up card");
        const QPoint pressed = (beneath->geometry() & label->geometry()).center();
        QTest::mousePress(game.form().windowHandle(), Qt::LeftButton, {},
                          table->mapTo(&game.form(), pressed));
        QVERIFY(game.table().isDragging());
        QTest::mouseRelease(game.form().windowHandle(), Qt::LeftButton, {},
                            table->mapTo(&game.form(), pressed));
        QVERIFY(!game.table().isDragging());
        // A new deal takes it away at once.
        QTest::keyClick(&game.form(), Qt::Key_F2);
        QCOMPARE(shown.message(), QString());
    }

    void noHintWhileTheTableTakesNoInput() {
        GameFixture game;
        QTest::keyClick(&game.form(), Qt::Key_F5);  // no game yet
        const HintDisplay& shown = game.form().hintDisplay();
        QVERIFY(!shown.cardOutline());
        QCOMPARE(shown.message(), QString());
        // During the deal.
        game.onPause = [&](int) {
            if (game.pauses == 3) game.form().HintClick();
        };
        game.deal();
        QVERIFY(!shown.cardOutline());
        QCOMPARE(shown.message(), QString());
    }

    // What happens between asking for the hint and its answer: nothing, or a change on the table
    // that makes the answer stale.
    void aStaleAnswerIsDropped_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a card moved") << QStringLiteral("move");
        QTest::newRow("taken off") << QStringLiteral("clear");
        QTest::newRow("a new deal, pumping") << QStringLiteral("deal");
    }
    void aStaleAnswerIsDropped() {
        QFETCH(QString, meanwhile);
        GameFixture game(QString(), 5u);
        game.deal();
        HintDisplay& shown = game.form().hintDisplay();
        game.form().HintClick();
        if (meanwhile == QLatin1String("move")) {
            const TableCard card = game.model().card(0);
            game.model().moveCard(card.cardId, card.position);
        } else if (meanwhile == QLatin1String("clear")) {
            shown.clear();
        } else if (meanwhile == QLatin1String("deal")) {
            // The deal pumps events after every card: the answer arrives in the middle of it.
            game.onPause = [](int) { QThreadPool::globalInstance()->waitForDone(); };
            game.deal();
        }
        awaitHintAnswer();
        QCOMPARE(bool(shown.cardOutline()), meanwhile.isEmpty());
        QCOMPARE(shown.certainty().isEmpty(), !meanwhile.isEmpty());
    }

    void aHintOnItsWayOutlivesTheWindow() {
        {
            GameFixture game(QString(), 5u);
            game.deal();
            game.form().HintClick();
        }
        awaitHintAnswer();
    }

    void certaintyInWords_data() {
        QTest::addColumn<int>("winning");
        QTest::addColumn<int>("arrangements");
        QTest::addColumn<QString>("text");
        const QString ways = QStringLiteral("Wins in %1 of 10 ways the unseen cards may lie");
        QTest::newRow("none wins") << 0 << 128 << QStringLiteral("The deal looks lost");
        QTest::newRow("lost, nothing unseen") << 0 << 1 << QStringLiteral("The deal looks lost");
        QTest::newRow("every one") << 128 << 128 << ways.arg(10);
        QTest::newRow("won, nothing unseen") << 1 << 1 << ways.arg(10);
        QTest::newRow("all but one") << 127 << 128 << ways.arg(9);
        QTest::newRow("one") << 1 << 128 << ways.arg(1);
        QTest::newRow("half") << 64 << 128 << ways.arg(5);
        QTest::newRow("rounded up") << 90 << 128 << ways.arg(7);
        QTest::newRow("rounded down") << 83 << 128 << ways.arg(6);
    }
    void certaintyInWords() {
        QFETCH(int, winning);
        QFETCH(int, arrangements);
        QFETCH(QString, text);
        Hint hint{Hint::Kind::Move, {0, ToFoundation}};
        hint.winning = winning;
        hint.arrangements = arrangements;
        QCOMPARE(HintDisplay::certaintyText(hint), text);
    }

    void winnableDealsOnlyIsOffAndKeptInTheUsersSettings() {
        QTemporaryDir startDir;
        {
            GameFixture game(startDir.path());
            QAction& winnableOnly = namedChild<QAction>(game.form(), "WinnableOnly");
            QVERIFY(winnableOnly.isCheckable());
            QVERIFY(!winnableOnly.isChecked());
            winnableOnly.trigger();
            game.deal();
            game.form().close();
        }
        QVERIFY(GameSettings::filePath().contains(QStringLiteral(".qttest")));
        QVERIFY(QFile::exists(GameSettings::filePath()));
        QCOMPARE(QDir(startDir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("statistiche.dat")});
        GameFixture again(startDir.path());
        QVERIFY(namedChild<QAction>(again.form(), "WinnableOnly").isChecked());
    }

    void winnableDealsOnlyThatCannotBeKeptIsSaid() {
        // A folder where the settings file would go: the choice holds for this session, and
        // the player is told that it will not outlive it.
        QVERIFY(QDir().mkpath(GameSettings::filePath()));
        MessageBoxAnswerer answerer;
        {
            GameFixture game;
            QAction& winnableOnly = namedChild<QAction>(game.form(), "WinnableOnly");
            winnableOnly.trigger();
            QVERIFY(winnableOnly.isChecked());
        }
        QVERIFY(QDir(GameSettings::filePath()).removeRecursively());
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().text,
                 QStringLiteral("\"Winnable deals only\" could not be kept for the next start: "
                                "File access denied."));
    }

    void winnableDealsOnlyDealsTheFirstWinnableNumberFromTheClock() {
        GameSettings::setWinnableDealsOnly(true);
        GameFixture game;
        QVERIFY(namedChild<QAction>(game.form(), "WinnableOnly").isChecked());
        QTest::keyClick(&game.form(), Qt::Key_F2);
        const std::uint32_t dealt = *game.form().currentDeal();
        QVERIFY(dealt >= clockNumber());
        QCOMPARE(int(Solve(DealPosition(dealt)).verdict), int(Verdict::Winnable));
        for (std::uint32_t skipped = clockNumber(); skipped < dealt; ++skipped)
            QVERIFY(Solve(DealPosition(skipped)).verdict != Verdict::Winnable);
        QCOMPARE(dealtTable(game.model()), DealtCards(dealt));
        QVERIFY(game.model().gameInPlay());
        // A number asked for is dealt as it is.
        QStringList boxes;
        std::unique_ptr<ModalAnswerer> answerer(typeDealNumber(QStringLiteral("5"), boxes));
        QTest::keyClick(&game.form(), Qt::Key_F7);
        QCOMPARE(game.form().currentDeal(), std::optional<std::uint32_t>(5));
    }

    void theStatisticsFileCountsTheDealsAlone_data() {
        QTest::addColumn<bool>("winnableOnly");
        QTest::newRow("any deal") << false;
        QTest::newRow("winnable deals only") << true;
    }
    void theStatisticsFileCountsTheDealsAlone() {
        QFETCH(bool, winnableOnly);
        GameSettings::setWinnableDealsOnly(winnableOnly);
        QTemporaryDir startDir;
        {
            GameFixture game(startDir.path());
            QStringList boxes;
            std::unique_ptr<ModalAnswerer> answerer(typeDealNumber(QStringLiteral("77"), boxes));
            for (Qt::Key key :
                 {Qt::Key_F2, Qt::Key_F5, Qt::Key_F6, Qt::Key_F5, Qt::Key_F7, Qt::Key_F5})
                QTest::keyClick(&game.form(), key);
            game.form().close();
        }
        // Three games dealt, each left with nothing placed: by F6, by F7 and by the close.
        StatsCounters expected;
        expected.GamesLost = 3;
        expected.PlacedTally[0] = 3;
        const StatsBytes bytes = encodeStats(expected);
        QCOMPARE(readFile(QFile::encodeName(startDir.filePath(QStringLiteral("statistiche.dat")))),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    }
};

QTEST_MAIN(DealNumbersTest)
#include "tst_dealnumbers.moc"
