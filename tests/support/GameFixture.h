#pragma once

#include "app/TForm1.h"
#include "platform/Pump.h"
#include "core/Clock.h"
#include "table/CardTable.h"
#include "victory/VictoryRun.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vo {

class TImageZund;

// A main window whose pauses return at once and whose clock stands still at a known moment,
// so that deals are quick and reproducible. `onPause` runs inside every pause of the game's
// loops, before the events are dispatched: a test injects its events there.
// The game keeps its statistics file in `startDir` (by default an empty folder of its own);
// its first deal is number `firstDeal` when one is given. It keeps a game for the next start
// in `keptGameFolder` only when one is given.
class GameFixture {
public:
    explicit GameFixture(const QString& startDir = QString(),
                         std::optional<std::uint32_t> firstDeal = std::nullopt,
                         const QString& keptGameFolder = QString());
    ~GameFixture();

    TForm1& form() { return *form_; }
    CardTable& table() { return form_->table(); }
    VictoryRun& victory() { return form_->victory(); }
    GameModel& model() { return form_->model(); }
    StatsCounters& record() { return form_->statistics().StatsRecord; }

    // The pause hook; the argument is the pause's length in milliseconds.
    std::function<void(int)> onPause;
    int pauses = 0;  // pauses taken since the fixture was made
    // Times the table was cleared (a deal, the close), which tells one table from the next.
    unsigned int tablesCleared = 0;

    // Deals a game to its end.
    void deal();

    // The sprites of the cards on the table, in card-id order (missing ones left out).
    std::vector<TImageZund*> cards() const;
    // The model's card that `sprite` shows.
    const TableCard& cardOf(const TImageZund* sprite);

    static double fixedNow() { return Clock::fromDateTime(2026, 12, 15, 10, 30, 15, 250); }

private:
    QTemporaryDir ownStartDir_;
    Pump::Sleeper previousSleeper_;
    Clock::Source previousClock_;
    std::unique_ptr<TForm1> form_;
};

}  // namespace vo
