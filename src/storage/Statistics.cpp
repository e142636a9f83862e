#include "storage/Statistics.h"

#include "core/CardId.h"
#include "core/GameModel.h"
#include "storage/StatsFile.h"

namespace vo {

Statistics::Statistics(const QByteArray& startDir, QObject* parent)
    : QObject(parent), filePath_(statsFilePath(startDir)) {}

void Statistics::listenTo(const GameModel& model) {
    connect(&model, &GameModel::gameAbandoned, this, &Statistics::CountAbandonedGame);
    connect(&model, &GameModel::gameWon, this, &Statistics::CountWonGame);
}

QString Statistics::LoadStats() { return readStatsFile(filePath_, StatsRecord); }

void Statistics::CountAbandonedGame(int placed) {
    addOne(StatsRecord.GamesLost);
    addOne(StatsRecord.PlacedTally.at(size_t(placed)));
}

void Statistics::CountWonGame() {
    addOne(StatsRecord.GamesWon);
    addOne(StatsRecord.PlacedTally.at(CardCount));
}

QString Statistics::SaveStats() { return writeStatsFile(filePath_, StatsRecord); }

void Statistics::ResetStats() {
    StatsRecord = StatsCounters();
    removeStatsFile(filePath_);
}

}  // namespace vo
