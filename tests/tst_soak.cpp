// Random input on the whole game: presses, moves, releases and clicks with any button on
// cards and cloth, new games, dialogs, letters and close attempts, also from inside the
// game's own loops. After every event the table must still make sense. The seed is printed;
// VO_SOAK_SEED replays a run, VO_SOAK_EVENTS sets its length.

#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "rules/Progress.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "table/TImageZund.h"

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <random>

using namespace vo;

namespace {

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
        game_.onPause = [this](int) {
            // Now and then the player acts while a deal, a slide or the animation runs.
            if (depth_ < 2 && chance(0.02)) {
                ++depth_;
                step();
                --depth_;
            }
        };
    }

    TForm1& form() { return game_.form(); }
    GameFixture& fixture() { return game_; }

    void step() {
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
        } else if (roll < 988) {
            QTest::keyClick(&form(), char('A' + below(26) + (chance(0.5) ? 32 : 0)));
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
            form().PanelGioco->findChildren<TImageZund*>(Qt::FindDirectChildrenOnly);
        QSet<int> ids;
        QSet<QString> names;
        for (const TImageZund* card : sprites) {
            ids.insert(card->CardId);
            names.insert(card->objectName());
            QCOMPARE(card->objectName(),
                     QStringLiteral("carta%1").arg(card->CardId, 2, 10, QChar('0')));
            QVERIFY2(isRestingPlace({card->HomeX, card->HomeY}),
                     qPrintable(QString::number(event)));
            if (held_ == Qt::NoButton) QCOMPARE(card->pos(), QPoint(card->HomeX, card->HomeY));
        }
        QCOMPARE(ids.size(), sprites.size());
        QCOMPARE(names.size(), sprites.size());
        if (!game_.table().DealRunning())
            QVERIFY2(sprites.isEmpty() || sprites.size() == CardCount,
                     qPrintable(QString::number(event)));

        // Counted from a zero record, every game ended is in the tally, every win at 40.
        qint64 ended = 0;
        for (std::int32_t count : game_.record().PlacedTally) ended += count;
        QCOMPARE(ended, qint64(game_.record().GamesWon) + game_.record().GamesLost);
        QCOMPARE(game_.record().PlacedTally[40], game_.record().GamesWon);

        // Until a victory covers the table, the counts follow where the cards rest.
        const bool victoryShown = form().ImgView->isVisible();
        if (!game_.table().DealRunning() && !sprites.isEmpty() && !victoryShown &&
            held_ == Qt::NoButton) {
            QCOMPARE(game_.state().PlacedCount,
                     countProgress(form().table().TableSnapshot()).placed);
            for (int slot = 0; slot < SlotCount; ++slot) {
                bool aceThere = false;
                for (const TImageZund* card : sprites)
                    aceThere |=
                        card->CardId % 10 == 0 && Point{card->HomeX, card->HomeY} == AceSlots[slot];
                QCOMPARE(game_.state().AceSlotTaken[slot], aceThere);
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
        return form().PanelGioco->mapToGlobal(QPoint(below(598), below(544)));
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
        if (held_ == Qt::NoButton) grabber_ = target;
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
        if (target)
            QTest::mouseRelease(target, button, Qt::NoModifier, target->mapFromGlobal(cursor_));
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
            move(form().PanelGioco->mapToGlobal(landing + grip) * i / steps +
                 cursor_ * (steps - i) / steps);
        }
        release();
    }

    // The hidden word, typed where a block of eight letters begins.
    void typeTheHiddenWord() {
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
            form().About1->trigger();
        }
    }

    void closeAndReopen() {
        form().close();
        if (!form().isVisible()) {
            form().show();
            form().activateWindow();
        }
    }

    GameFixture game_;
    // Any dialog is answered at once: Return takes its default button, Esc its other one.
    ModalAnswerer dialogs_{[this](QWidget* dialog) {
        QTest::keyClick(dialog, chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        if (dialog->isVisible()) dialog->close();
    }};
    std::mt19937 random_;
    int depth_ = 0;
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
        const unsigned int firstTable = soak.fixture().table().tableGeneration();
        int mostPlaced = 0;
        for (qint64 event = 0; event < events; ++event) {
            soak.step();
            soak.checkTable(event);
            mostPlaced = std::max(mostPlaced, soak.fixture().state().PlacedCount);
            if (QTest::currentTestFailed()) {
                qWarning("failed at event %lld of seed %u", event, seed);
                return;
            }
        }
        // How far the run got, so that a run that never reached the table shows.
        qInfo("%u tables dealt, at most %d cards placed",
              soak.fixture().table().tableGeneration() - firstTable, mostPlaced);
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
