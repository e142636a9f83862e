#include "stats/TFormStatistiche.h"

#include "core/CardId.h"
#include "look/TableLook.h"
#include "platform/Forms.h"
#include "platform/Shapes.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace vo {

namespace {

constexpr int PanelBorderWidth = 2;
constexpr QSize ClientSize(258, 481);
constexpr int GridRowHeight = 16;
constexpr int PlacedColumnWidth = 90;
constexpr int CountColumnWidth = 65;
// A cell's height and width leave out its grid line; the grid draws the line inside the
// section, so each section is one pixel larger.
constexpr int GridLineWidth = 1;

QString countText(std::int32_t count) {
    return count > 0 ? TFormStatistiche::tr("%n times", nullptr, count) : QStringLiteral("-");
}

}  // namespace

TFormStatistiche::TFormStatistiche(const StatsCounters& record, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Statistics", "dialog"));
    setFont(formFont());
    setFixedSize(ClientSize);

    Panel = new BevelPanel(DialogBackground, DialogBorder, PanelBorderWidth, this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(QRect(QPoint(0, 0), ClientSize));

    LabelGamesWon = addLabel(tr("Games won:"), 39, 35);
    LabelGamesLost = addLabel(tr("Games lost:"), 39, 71);
    EditVinte = addCountEdit(107, 32);
    EditPerse = addCountEdit(107, 68);

    StringGrid = new QTableWidget(CardCount + 1, 2, Panel);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setGeometry(39, 120, 180, 327);
    // The headers stay hidden; a screen reader names the columns by them.
    StringGrid->setHorizontalHeaderLabels({tr("Cards placed"), tr("Games that ended so")});
    StringGrid->horizontalHeader()->hide();
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setMinimumSectionSize(GridRowHeight + GridLineWidth);
    StringGrid->verticalHeader()->setDefaultSectionSize(GridRowHeight + GridLineWidth);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->installEventFilter(this);

    LabelPlaced = addLabel(tr("Placed:", "games that ended with this many cards placed"), 39, 104);

    Panel->installEventFilter(this);
    // The edits are no tab stops and hand their focus to the panel: for the keyboard and a
    // screen reader the panel stands in for them, a tab stop after the grid carrying their
    // texts. The grid keeps the first focus, and Tab leaves it rather than walk its cells.
    Panel->setFocusPolicy(Qt::TabFocus);
    StringGrid->setFocus();
    StringGrid->setTabKeyNavigation(false);
    StringGrid->setAccessibleName(tr("Placed", "games that ended with this many cards placed"));
    EditVinte->setAccessibleName(tr("Games won"));
    EditPerse->setAccessibleName(tr("Games lost"));
    centreOnScreen(*this);
    FormCreate(record);
}

QLabel* TFormStatistiche::addLabel(const QString& text, int left, int top) {
    auto* label = new QLabel(text, Panel);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* TFormStatistiche::addCountEdit(int left, int top) {
    auto* edit = new QLineEdit(Panel);
    edit->setGeometry(left, top, 80, 21);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    edit->setCursor(Qt::ArrowCursor);
    edit->installEventFilter(this);
    return edit;
}

void TFormStatistiche::FormCreate(const StatsCounters& record) {
    EditVinte->setText(QString::number(record.GamesWon));
    EditPerse->setText(QString::number(record.GamesLost));
    Panel->setAccessibleName(
        tr("Games won: %1, games lost: %2").arg(EditVinte->text(), EditPerse->text()));
    StringGrid->setColumnWidth(0, PlacedColumnWidth + GridLineWidth);
    StringGrid->setColumnWidth(1, CountColumnWidth + GridLineWidth);
    for (int placed = CardCount; placed >= 0; --placed) {
        const int row = CardCount - placed;
        StringGrid->setItem(row, 0, new QTableWidgetItem(tr("%n placed", nullptr, placed)));
        StringGrid->setItem(row, 1, new QTableWidgetItem(countText(record.PlacedTally[placed])));
    }
}

void TFormStatistiche::EditEnter() { Panel->setFocus(); }

bool TFormStatistiche::FormKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return false;
    reject();
    return true;
}

bool TFormStatistiche::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return FormKeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && (watched == EditVinte || watched == EditPerse)) {
        EditEnter();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vo
