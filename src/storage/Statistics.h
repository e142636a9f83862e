#pragma once

#include "core/GameState.h"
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
    explicit Statistics(const QByteArray& startDir);

    StatsCounters StatsRecord;

    // The statistics file's path.
    QByteArray filePath() const { return filePath_; }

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

    // Zeroes the record and deletes the file, ignoring a failed delete.
    void ResetStats();

private:
    QByteArray filePath_;
};

}  // namespace vo
