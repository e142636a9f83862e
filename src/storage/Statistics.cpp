/*
 * Counts games in memory as the model signals their end; the file is touched only by the load,
 * save and reset calls, so counts not saved are lost with the object.
 */
#include "storage/Statistics.h"

#include "core/CardId.h"
#include "core/GameModel.h"

namespace vo {

Statistics::Statistics(const StartFolder& startDir, QObject* parent)
    : QObject(parent), folder_(startDir) {}

// With `this` as context, each connection ends when either object is destroyed, so the captured
// model is not used after its end.
void Statistics::listenTo(const GameModel& model) {
    // A table the game played itself counts nothing, whoever finishes it.
    connect(&model, &GameModel::gameAbandoned, this, [this, &model](int placed) {
        if (model.countsInStatistics()) CountAbandonedGame(placed);
    });
    connect(&model, &GameModel::gameWon, this, [this, &model] {
        if (model.countsInStatistics()) CountWonGame();
    });
}

QString Statistics::LoadStats() { return readStatsFile(folder_, StatsRecord); }

void Statistics::CountAbandonedGame(int placed) {
    addOne(StatsRecord.GamesLost);
    // at() throws for an index outside 0 to 40; a negative count becomes a huge size_t and throws
    // too.
    addOne(StatsRecord.PlacedTally.at(size_t(placed)));
}

void Statistics::CountWonGame() {
    addOne(StatsRecord.GamesWon);
    addOne(StatsRecord.PlacedTally.at(CardCount));
}

QString Statistics::SaveStats() { return writeStatsFile(folder_, StatsRecord); }

void Statistics::ResetStats() {
    StatsRecord = StatsCounters();
    removeStatsFile(folder_);
}

}  // namespace vo
