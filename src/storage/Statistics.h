#pragma once

#include "storage/StatsRecord.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace vo {

class GameModel;

// The lifetime statistics of the player: the record, the steps that count games into it,
// and its file in the start-up folder. It counts the games of the model it listens to. The
// steps that touch the file return the message to report in the error box, or an empty text.
class Statistics : public QObject {
    Q_OBJECT

public:
    // Keeps the statistics file in `startDir`, the folder the program was started in.
    explicit Statistics(const QByteArray& startDir, QObject* parent = nullptr);

    StatsCounters StatsRecord;

    // The statistics file's path.
    QByteArray filePath() const { return filePath_; }

    // Counts every game of `model` that is abandoned or won from now on.
    void listenTo(const GameModel& model);

    // Loads the record from the file; a file that cannot be opened gives zeros.
    QString LoadStats();

    // Counts a game abandoned with `placed` cards on the foundations.
    void CountAbandonedGame(int placed);

    // Counts a won game.
    void CountWonGame();

    // Writes the record to the file. A message means a write failed after the file was
    // opened: the window must then stay open.
    QString SaveStats();

    // Zeroes the record and deletes the file, ignoring a failed delete.
    void ResetStats();

private:
    QByteArray filePath_;
};

}  // namespace vo
