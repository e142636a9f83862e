#include "storage/Statistics.h"

namespace vo {

Statistics::Statistics(const StartFolder& startDir) : folder_(startDir) {}

QString Statistics::LoadStats() { return readStatsFile(folder_, StatsRecord); }

void Statistics::CountAbandonedGame(const GameState& game) {
    if (game.NoGameYet || game.GameWon) return;
    addOne(StatsRecord.GamesLost);
    addOne(StatsRecord.PlacedTally.at(game.PlacedCount));
}

void Statistics::CountWonGame(GameState& game) {
    addOne(StatsRecord.GamesWon);
    addOne(StatsRecord.PlacedTally.at(CardCount));
    game.GameWon = true;
}

QString Statistics::SaveStats() { return writeStatsFile(folder_, StatsRecord); }

void Statistics::ResetStats() {
    StatsRecord = StatsCounters();
    removeStatsFile(folder_);
}

}  // namespace vo
