/*
 * Counts how games end in the shared StatsRecord and moves that record to and from its file.
 * Counting changes memory only; SaveStats writes it out.
 */
#include "stats/Statistics.h"

#include "platform/MessageBoxes.h"
#include "stats/StatsFile.h"
#include "stats/StatsRecord.h"
#include "util/ApplicationTitle.h"
#include "util/GameState.h"
#include "util/StartDir.h"

void LoadStats() {
    const QString message = readStatsFile(statsFilePath(StartDir), StatsRecord);
    if (!message.isEmpty()) showErrorBox(ApplicationTitle, message);
}

void CountAbandonedGame() {
    if (NoGameYet || GameWon) return;
    addOne(StatsRecord.GamesLost);
    // A game left with 12 cards placed raises entry 12.
    addOne(StatsRecord.PlacedTally.at(PlacedCount));
}

void CountWonGame() {
    addOne(StatsRecord.GamesWon);
    addOne(StatsRecord.PlacedTally.at(CardCount));
    // Without this flag CountAbandonedGame would later count the won game as lost too.
    GameWon = true;
}

bool SaveStats() {
    const QString message = writeStatsFile(statsFilePath(StartDir), StatsRecord);
    if (message.isEmpty()) return true;
    showErrorBox(ApplicationTitle, message);
    return false;
}

void ResetStats() {
    if (!askConfirmation(QStringLiteral("Reset statistics?"))) return;
    StatsRecord = StatsCounters();
    removeStatsFile(statsFilePath(StartDir));
}
