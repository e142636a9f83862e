#include "storage/Statistics.h"

#include "storage/StatsFile.h"

namespace vo {

Statistics::Statistics(const QByteArray& startDir) : filePath_(statsFilePath(startDir)) {}

QString Statistics::LoadStats() { return readStatsFile(filePath_, StatsRecord); }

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

QString Statistics::SaveStats() { return writeStatsFile(filePath_, StatsRecord); }

void Statistics::ResetStats() {
    StatsRecord = StatsCounters();
    removeStatsFile(filePath_);
}

}  // namespace vo
