#pragma once

#include "storage/StatsRecord.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vo {

class BevelPanel;

// The statistics dialog: games won and lost, and for every number of placed cards from 40
// down to 0 how many games ended so. It shows the record as it stands when the dialog is
// made and changes nothing; Esc closes it.
class TFormStatistiche : public QDialog {
    Q_OBJECT

public:
    explicit TFormStatistiche(const StatsCounters& record, QWidget* parent = nullptr);

    // The components; the panel is the parent of the rest.
    BevelPanel* Panel = nullptr;
    QLabel* LabelGamesWon = nullptr;
    QLabel* LabelGamesLost = nullptr;
    QLineEdit* EditVinte = nullptr;
    QLineEdit* EditPerse = nullptr;
    QTableWidget* StringGrid = nullptr;  // one row per number of placed cards, 40 first
    QLabel* LabelPlaced = nullptr;       // heads the grid

    // Fills the edits and the grid from `record`.
    void FormCreate(const StatsCounters& record);
    // An edit never keeps the focus: it passes it on to the panel.
    void EditEnter();
    // Sees every key before the focused control; Esc closes the dialog. True when handled.
    bool FormKeyPress(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const QString& text, int left, int top);
    QLineEdit* addCountEdit(int left, int top);
};

}  // namespace vo
