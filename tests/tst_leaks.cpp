// A hundred games from the opening of the window to its close: each deals, is brought to the
// last card, won with a real drag, and closes during its victory or after it. Built with the
// sanitizers, LeakSanitizer checks at exit that nothing the game allocated was lost on the way.

#include "platform/ImgView32.h"
#include "core/CardId.h"
#include "storage/Statistics.h"
#include "core/Timings.h"
#include "support/CardNames.h"
#include "support/GameFixture.h"
#include "support/TableLayout.h"
#include "table/TImageZund.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vo;

namespace {

constexpr int Games = 100;
using Cards::KingBatons;

// Lays every card but the king of batons on its suit's foundation, in rank order, as if the
// player had built them there; the king stays on a pile, face up.
void bringToTheLastCard(GameFixture& game) { layBuiltTable(game.form(), KingBatons); }

}  // namespace

class LeaksTest : public QObject {
    Q_OBJECT

private slots:
    void hundredGamesWonAndClosed() {
        const QTemporaryDir startDir;
        for (int played = 1; played <= Games; ++played) {
            GameFixture game(startDir.path());
            TForm1& form = game.form();
            game.deal();
            bringToTheLastCard(game);
            // Most windows close while their victory plays; every tenth watches it to the end.
            const bool watchToTheEnd = played % 10 == 0;
            int frames = 0;
            game.onPause = [&](int ms) {
                if (watchToTheEnd || ms != FramePauseMs || ++frames != 20) return;
                QMetaObject::invokeMethod(
                    &form, [&form] { form.close(); }, Qt::QueuedConnection);
            };
            dragCard(form.table().FindCardSprite(KingBatons), slot(suitOf(KingBatons)));
            QVERIFY(game.model().GameWon());
            QVERIFY(form.victoryView()->isVisibleTo(&form));  // the victory has played
            if (watchToTheEnd) QVERIFY(form.close());
            QVERIFY(!form.isVisible());
        }
        // Each window loaded the file the one before it saved.
        Statistics saved{StartFolder(QFile::encodeName(startDir.path()))};
        QCOMPARE(saved.LoadStats(), QString());
        QCOMPARE(saved.StatsRecord.GamesWon, Games);
        QCOMPARE(saved.StatsRecord.PlacedTally[40], Games);
        QCOMPARE(saved.StatsRecord.GamesLost, 0);
    }
};

QTEST_MAIN(LeaksTest)
#include "tst_leaks.moc"
