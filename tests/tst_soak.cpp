// Random input on the whole game: presses, moves, releases and clicks with any button on cards
// and cloth, new games, undo and redo, dialogs, letters and close attempts, also from inside
// the game's own loops, mixed with a player who knows the rules and plays games to their win.
// After every event the table must still make sense, and every card a release gives a new home
// must lie there as the move rules allow. The seed is printed; VO_SOAK_SEED replays a run,
// VO_SOAK_EVENTS sets its length.

#include "core/CardId.h"
#include "core/Clock.h"
#include "core/Progress.h"
#include "core/TableGeometry.h"
#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>
#include <random>

using namespace vo;

namespace {

// Share of the player's turns that go to the player who plays by the rules.
constexpr double LegalPlayerShare = 0.7;
constexpr double MillisecondsPerDay = 24 * 60 * 60 * 1000;
// A run wins at least one game in this many events (runs of 20,000 won 10 to 21).
constexpr int LeastEventsPerWin = 6000;

bool isFoundation(Point home) {
    return std::find(AceSlots.begin(), AceSlots.end(), home) != AceSlots.end();
}

bool isRestingPlace(Point home) {
    for (Point slot : AceSlots)
        if (home == slot) return true;
    for (const auto& row : PileSlots)
        for (Point pile : row)
            for (int offset : {0, 2, 4})
                if (home == Point{pile.x + offset, pile.y + offset}) return true;
    return false;
}

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class Soak {
public:
    explicit Soak(std::uint32_t seed) : random_(seed) {
        // Time passes between the player's turns, so that every new game is another deal.
        Clock::setSource([this] { return clock_; });
        game_.onPause = [this](int) {
            // Now and then the player acts while a deal, a slide or the animation runs.
            if (depth_ < 2 && chance(0.02)) {
                ++depth_;
                step();
                --depth_;
            }
        };
        QObject::connect(&game_.model(), &GameModel::gameWon, &form(), [this] { ++wins_; });
    }

    TForm1& form() { return game_.form(); }
    GameFixture& fixture() { return game_; }
    int wins() const { return wins_; }

    // One turn of the player: a legal move now and then, random input otherwise.
    void step() {
        clock_ += (1 + below(1000)) / MillisecondsPerDay;
        if (chance(LegalPlayerShare) && playByTheRules()) return;
        const int roll = below(1000);
        if (roll < 250) {
            press();
        } else if (roll < 500) {
            move();
        } else if (roll < 700) {
            release();
        } else if (roll < 780) {
            press();
            release();
        } else if (roll < 947) {
            dragTowardsAPlace();
        } else if (roll < 950) {
            QTest::keyClick(&form(), Qt::Key_F2);
        } else if (roll < 980) {
            QTest::keyClick(&form(), char('A' + below(26) + (chance(0.5) ? 32 : 0)));
        } else if (roll < 985) {
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        } else if (roll < 988) {
            QTest::keyClick(&form(), Qt::Key_Y, Qt::ControlModifier);
        } else if (roll < 990) {
            typeTheHiddenWord();
        } else if (roll < 997) {
            openACommand();
        } else {
            closeAndReopen();
        }
    }

    // What must hold whenever the player's event has been fully handled.
    void checkTable(qint64 event) {
        const auto sprites =
            form().tableSurface()->findChildren<TImageZund*>(Qt::FindDirectChildrenOnly);
        QSet<int> ids;
        QSet<QString> names;
        for (const TImageZund* card : sprites) {
            ids.insert(card->CardId);
            names.insert(card->objectName());
            QCOMPARE(card->objectName(),
                     QStringLiteral("carta%1").arg(card->CardId, 2, 10, QChar('0')));
            const Point home = game_.cardOf(card).home;
            QVERIFY2(isRestingPlace(home), qPrintable(QString::number(event)));
            if (held_ == Qt::NoButton) QCOMPARE(card->pos(), QPoint(home.x, home.y));
        }
        QCOMPARE(ids.size(), sprites.size());
        QCOMPARE(names.size(), sprites.size());
        if (!game_.model().DealRunning())
            QVERIFY2(sprites.isEmpty() || sprites.size() == CardCount,
                     qPrintable(QString::number(event)));

        // Counted from a zero record, every game ended is in the tally, every win at 40.
        qint64 ended = 0;
        for (std::int32_t count : game_.record().PlacedTally) ended += count;
        QCOMPARE(ended, qint64(game_.record().GamesWon) + game_.record().GamesLost);
        QCOMPARE(game_.record().PlacedTally[40], game_.record().GamesWon);

        // Until a victory covers the table, the counts follow where the cards rest.
        const bool victoryShown = form().victoryView()->isVisible();
        if (!game_.model().DealRunning() && !sprites.isEmpty() && !victoryShown &&
            held_ == Qt::NoButton) {
            QCOMPARE(game_.model().PlacedCount(),
                     countProgress(game_.model().TableSnapshot()).placed);
            for (int slot = 0; slot < SlotCount; ++slot) {
                bool aceThere = false;
                for (const TImageZund* card : sprites)
                    aceThere |= card->CardId % 10 == 0 && game_.cardOf(card).home == AceSlots[slot];
                QCOMPARE(game_.model().AceSlotTaken()[slot], aceThere);
            }
        }
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    Qt::MouseButton anyButton() {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        return buttons[below(3)];
    }

    // A point on the table: mostly on a card, sometimes on the bare cloth.
    QPoint pointOnTable() {
        const auto cards = game_.cards();
        if (!cards.empty() && chance(0.85)) {
            const TImageZund* card = cards[size_t(below(int(cards.size())))];
            return card->mapToGlobal(QPoint(below(57), below(103)));
        }
        return form().tableSurface()->mapToGlobal(QPoint(below(598), below(544)));
    }

    // The widget a real press at `global` would reach, or the one holding the grab.
    QWidget* receiverAt(QPoint global) {
        if (held_ != Qt::NoButton && grabber_) return grabber_;
        QWidget* widget = form().childAt(form().mapFromGlobal(global));
        return widget ? widget : &form();
    }

    void press() { press(pointOnTable()); }

    void press(QPoint global) {
        cursor_ = global;
        const Qt::MouseButton button = anyButton();
        if (held_ & button) return;
        QPointer<QWidget> target = receiverAt(cursor_);
        // The grab goes to the widget pressed first, or to this one when that was destroyed.
        if (!grabber_) grabber_ = target;
        held_ |= button;
        QTest::mousePress(target, button, Qt::NoModifier, target->mapFromGlobal(cursor_));
    }

    void move() { move(cursor_ + QPoint(below(121) - 60, below(121) - 60)); }

    void move(QPoint global) {
        cursor_ = global;
        QPointer<QWidget> target = receiverAt(cursor_);
        if (target) QTest::mouseMove(target, target->mapFromGlobal(cursor_));
    }

    void release() {
        if (held_ == Qt::NoButton) return;
        Qt::MouseButton button = Qt::LeftButton;
        while (!(held_ & button)) button = anyButton();
        QPointer<QWidget> target = receiverAt(cursor_);
        held_ &= ~button;
        if (held_ == Qt::NoButton) grabber_ = nullptr;
        if (!target) return;
        const auto send = [&] {
            QTest::mouseRelease(target, button, Qt::NoModifier, target->mapFromGlobal(cursor_));
        };
        if (auto* card = qobject_cast<TImageZund*>(target.data())) {
            releaseChecked(card, send);
        } else {
            send();
        }
    }

    // Runs `sendRelease`, the release of a press on `card`; when it gives the card a new home,
    // the card must lie there by the move rules. A table the hidden word finished holds aces
    // put on their slots outside the rules, so its drops are not judged.
    template <typename SendRelease>
    void releaseChecked(TImageZund* card, SendRelease&& sendRelease) {
        QPointer<TImageZund> alive(card);
        const unsigned int table = game_.tablesCleared;
        const Point homeBefore = game_.cardOf(card).home;
        sendRelease();
        if (!alive || game_.tablesCleared != table || finishedTable_ == table) return;
        if (game_.cardOf(alive).home != homeBefore) checkMoveRules(*alive);
    }

    // Where `card` rests it lies on the card of its home just below it: on a pile the card of
    // its suit one rank higher; on a foundation its suit's card one rank lower, or nothing for
    // an ace.
    void checkMoveRules(const TImageZund& sprite) {
        const TableCard& card = game_.cardOf(&sprite);
        const Point home = card.home;
        const TableCard* under = nullptr;
        const TableCards table = game_.model().TableSnapshot();
        for (const TableCard& other : table) {
            if (other.cardId != card.cardId && other.home == home && other.layer < card.layer &&
                (!under || other.layer > under->layer))
                under = &other;
        }
        const int suit = suitOf(card.cardId);
        const int rank = rankOf(card.cardId);
        const bool onFoundation = isFoundation(home);
        bool legal;
        if (!under) {
            legal = onFoundation && rank == 0;
        } else {
            const int rankStep = onFoundation ? -1 : 1;
            legal = suitOf(under->cardId) == suit && rankOf(under->cardId) == rank + rankStep;
        }
        QVERIFY2(legal, qPrintable(QStringLiteral("card %1 dropped on %2 (%3, %4) over %5")
                                       .arg(card.cardId)
                                       .arg(onFoundation ? "a foundation" : "a pile")
                                       .arg(home.x)
                                       .arg(home.y)
                                       .arg(under ? QString::number(under->cardId)
                                                  : QStringLiteral("nothing"))));
    }

    // A drag with a purpose: a card lifted and dropped near a foundation or a pile.
    void dragTowardsAPlace() {
        const auto cards = game_.cards();
        if (cards.empty() || held_ != Qt::NoButton) return;
        const TImageZund* card = cards[size_t(below(int(cards.size())))];
        const QPoint grip(below(57), below(103));
        const Point place = chance(0.4) ? AceSlots[size_t(below(SlotCount))]
                                        : PileSlots[size_t(below(4))][size_t(below(4))];
        const QPoint landing(place.x + 4 + below(51) - 25, place.y + 4 + below(51) - 25);
        press(card->mapToGlobal(grip));
        for (int steps = 1 + below(3), i = 1; i <= steps; ++i) {
            move(form().tableSurface()->mapToGlobal(landing + grip) * i / steps +
                 cursor_ * (steps - i) / steps);
        }
        release();
    }

    // A move the rules allow, played with the mouse: an ace to a free slot or a card onto its
    // foundation first, then a face-down card turned, then a card that lies on another put
    // onto its pile card one rank higher, the highest rank first (so that a card moves on
    // before a lower one covers it). A table with no such move left, or none at all, gets a
    // new deal. False when the table takes no move now (a deal runs, a button is held).
    bool playByTheRules() {
        if (held_ != Qt::NoButton || game_.model().DealRunning()) return false;
        struct Move {
            int cardId;
            std::optional<Point> dropAt;  // none: the card is turned by a click
        };
        const TableCards cards = game_.model().TableSnapshot();
        std::vector<Move> toFoundation;
        std::vector<Move> turns;
        std::optional<Move> ontoPile;
        // A card at rest on the tableau with nothing on it.
        const auto uncovered = [&](const TableCard& card) {
            return card.position == card.home && !isFoundation(card.home) &&
                   !isCoveredAt(cards, card.home, card.layer);
        };
        const auto liesOnAnother = [&](const TableCard& card) {
            return std::any_of(cards.begin(), cards.end(), [&](const TableCard& other) {
                return IsNear(other.position, card.home) && other.layer < card.layer;
            });
        };
        for (const TableCard& card : cards) {
            if (!uncovered(card)) continue;
            if (card.faceDown) {
                turns.push_back({card.cardId, std::nullopt});
                continue;
            }
            for (Point slot : AceSlots) {
                const std::optional<TableCard> top = topAt(cards, slot);
                const bool fits = top ? !top->faceDown && sameSuit(top->cardId, card.cardId) &&
                                            rankOf(top->cardId) + 1 == rankOf(card.cardId)
                                      : isAce(card.cardId);
                if (fits) toFoundation.push_back({card.cardId, slot});
            }
            if (!liesOnAnother(card) ||
                (ontoPile && rankOf(ontoPile->cardId) > rankOf(card.cardId)))
                continue;
            for (const TableCard& higher : cards) {
                if (uncovered(higher) && !higher.faceDown && sameSuit(higher.cardId, card.cardId) &&
                    rankOf(higher.cardId) == rankOf(card.cardId) + 1)
                    ontoPile = Move{card.cardId, higher.home};
            }
        }
        std::vector<Move> moves = toFoundation.empty() ? turns : toFoundation;
        if (moves.empty() && ontoPile) moves.push_back(*ontoPile);
        if (moves.empty()) {
            // The help window may lie in front: the player comes back to the game first.
            if (QApplication::activeWindow() != &form()) {
                form().activateWindow();
                QCoreApplication::processEvents();
            }
            QTest::keyClick(&form(), Qt::Key_F2);
            return true;
        }
        const Move move = moves[size_t(below(int(moves.size())))];
        TImageZund* card = game_.table().FindCardSprite(move.cardId);
        const Qt::MouseButton button = anyButton();
        releaseChecked(
            card, [&] { move.dropAt ? dragCard(card, *move.dropAt, button) : clickCard(card); });
        return true;
    }

    // The top card resting at `home`, if any.
    static std::optional<TableCard> topAt(const TableCards& cards, Point home) {
        std::optional<TableCard> top;
        for (const TableCard& card : cards) {
            if (card.home == home && (!top || card.layer > top->layer)) top = card;
        }
        return top;
    }

    // The hidden word, typed where a block of eight letters begins.
    void typeTheHiddenWord() {
        finishedTable_ = game_.tablesCleared;
        QTest::keyClicks(&form(),
                         QString(int(8 - game_.victory().KeyBuffer.size()) % 8, QChar('x')));
        QTest::keyClicks(&form(), QStringLiteral("Quorvale"));
    }

    // Statistics, reset, help or About; the dialogs are answered as soon as they show.
    void openACommand() {
        static constexpr Qt::Key keys[] = {Qt::Key_F3, Qt::Key_F4, Qt::Key_F1};
        const int which = below(4);
        if (which < 3) {
            QTest::keyClick(&form(), keys[which]);
        } else {
            namedChild<QAction>(form(), "About1").trigger();
        }
    }

    void closeAndReopen() {
        form().close();
        if (!form().isVisible()) {
            form().show();
            form().activateWindow();
        }
    }

    double clock_ = GameFixture::fixedNow();  // outlives the window, which reads it to the end
    GameFixture game_;
    // Any dialog is answered at once: Return takes its default button, Esc its other one.
    ModalAnswerer dialogs_{[this](QWidget* dialog) {
        QTest::keyClick(dialog, chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        if (dialog->isVisible()) dialog->close();
    }};
    std::mt19937 random_;
    int depth_ = 0;
    int wins_ = 0;
    std::optional<unsigned int> finishedTable_;  // the table the hidden word last finished
    QPoint cursor_;
    Qt::MouseButtons held_;
    QPointer<QWidget> grabber_;
};

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomInput() {
        const auto seed =
            std::uint32_t(environmentNumber("VO_SOAK_SEED", int(std::random_device{}() >> 1)));
        const int events = environmentNumber("VO_SOAK_EVENTS", 20000);
        qInfo("soak seed %u, %d events (replay with VO_SOAK_SEED=%u)", seed, events, seed);
        Soak soak(seed);
        soak.form().Nuovapartita1Click();
        const unsigned int firstTable = soak.fixture().tablesCleared;
        int mostPlaced = 0;
        QObject::connect(&soak.fixture().model(), &GameModel::progressChanged, &soak.form(),
                         [&](int placed) { mostPlaced = std::max(mostPlaced, placed); });
        for (qint64 event = 0; event < events; ++event) {
            soak.step();
            soak.checkTable(event);
            if (QTest::currentTestFailed()) {
                qWarning("failed at event %lld of seed %u", event, seed);
                return;
            }
        }
        // How far the run got: games played to their win, and so through the victory.
        qInfo("soak seed %u: %u tables dealt, %d wins, at most %d cards placed", seed,
              soak.fixture().tablesCleared - firstTable, soak.wins(), mostPlaced);
        const int leastWins = events / LeastEventsPerWin;
        QVERIFY2(soak.wins() >= leastWins,
                 qPrintable(QStringLiteral("%1 wins, expected at least %2 in %3 events")
                                .arg(soak.wins())
                                .arg(leastWins)
                                .arg(events)));
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
