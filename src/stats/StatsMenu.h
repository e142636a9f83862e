#pragma once

#include <QPointer>

class QWidget;

namespace vo {

class Statistics;
class TFormStatistiche;

// The main window's "Statistics" menu: the dialog that shows the record, and its reset.
class StatsMenu {
public:
    // Shows and resets `statistics`; the dialogs belong to `owner`.
    StatsMenu(Statistics& statistics, QWidget& owner);

    // Shows a fresh statistics dialog, filled from the record as it stands now, and returns
    // when it closes.
    void ShowStatistics();

    // Asks for confirmation; on Yes zeroes the record and deletes the file, ignoring a failed
    // delete. The game flags are left alone.
    void ResetStats();

    // The dialog while ShowStatistics shows it; null otherwise.
    QPointer<TFormStatistiche> FormStatistiche;

private:
    Statistics& statistics_;
    QWidget& owner_;
};

}  // namespace vo
