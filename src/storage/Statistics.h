#pragma once

#include "core/GameState.h"
#include "storage/StartDir.h"
#include "storage/StatsFile.h"
#include "storage/StatsRecord.h"

#include <QByteArray>
#include <QString>

namespace vo {

// The lifetime statistics of the player: the record, the steps that count games into it,
// and its file in the start-up folder. The steps that touch the file return the message to
// report in the error box, or an empty text.
class Statistics {
public:
    // Keeps the statistics file in `startDir`, the folder the program was started in.
    explicit Statistics(const StartFolder& startDir);

    StatsCounters StatsRecord;

    // The statistics file's path; empty when the folder's own path is not known.
    QByteArray filePath() const { return statsFilePath(folder_.path()); }

    // Loads the record from the file; a file that cannot be opened gives zeros.
    QString LoadStats();

    // Counts the game in play, if a dealt game is not won, as abandoned with its
    // PlacedCount cards on the foundations.
    void CountAbandonedGame(const GameState& game);

    // Counts a won game and marks the game won.
    void CountWonGame(GameState& game);

    // Writes the record to the file. A message means a write failed after the file was
    // opened: the window must then stay open.
    QString SaveStats();

    // Zeroes the record and deletes the file (a link there, not what it leads to), ignoring
    // a failed delete.
    void ResetStats();

private:
    StartFolder folder_;
};

}  // namespace vo
