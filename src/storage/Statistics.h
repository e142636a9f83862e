#pragma once

#include "storage/StartDir.h"
#include "storage/StatsFile.h"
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
    explicit Statistics(const StartFolder& startDir, QObject* parent = nullptr);

    StatsCounters StatsRecord;

    // The statistics file's path; empty when the folder's own path is not known.
    QByteArray filePath() const { return statsFilePath(folder_.path()); }

    // Counts every game of `model` that is abandoned or won from now on, unless the model
    // says its game counts nothing.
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

    // Zeroes the record and deletes the file (a link there, not what it leads to), ignoring
    // a failed delete.
    void ResetStats();

private:
    StartFolder folder_;
};

}  // namespace vo
