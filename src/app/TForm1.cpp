#include "app/TForm1.h"

#include "app/Artwork.h"
#include "platform/BevelPanel.h"
#include "platform/FormFont.h"
#include "platform/ImgView32.h"
#include "platform/Pump.h"
#include "platform/ScreenCentre.h"
#include "platform/ShapeRect.h"
#include "stats/Statistics.h"
#include "util/ApplicationTitle.h"
#include "util/GameState.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

const QColor TableGreen(0, 128, 0);
const QColor TableBorder(255, 201, 105);
const QColor OutlineGreen(0, 100, 0);
constexpr int TableBorderWidth = 2;
constexpr int OutlinePenWidth = 2;
constexpr QSize TableSize(598, 544);
constexpr int StatusBarHeight = 19;
constexpr int StatusPanelWidth = 90;

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ImageList(QSize(57, 103), cardPicturePaths()),
      ImageList2(QSize(198, 37), bannerPicturePaths()) {
    setWindowTitle(QStringLiteral("Veltano Ombrizo"));
    setWindowIcon(applicationIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(formFont());

    PanelGioco = new BevelPanel(TableGreen, TableBorder, TableBorderWidth, this);
    PanelGioco->setObjectName(QStringLiteral("PanelGioco"));
    PanelGioco->setFixedSize(TableSize);
    setCentralWidget(PanelGioco);

    for (int slot = 0; slot < SlotCount; ++slot) {
        ShapeAsso[slot] = new ShapeRect(OutlineGreen, OutlinePenWidth, TableGreen, PanelGioco);
        ShapeAsso[slot]->setObjectName(QStringLiteral("ShapeAsso%1").arg(slot + 1));
        ShapeAsso[slot]->setGeometry(50, 49 + 112 * slot, 63, 109);
    }

    ImgView = new ImgView32(PanelGioco);
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->setGeometry(146, 62, 594, 540);
    ImgView->hide();

    TimerTempo = new QTimer(this);
    TimerTempo->setObjectName(QStringLiteral("TimerTempo"));
    TimerTempo->setInterval(1000);
    connect(TimerTempo, &QTimer::timeout, this, &TForm1::TimerTempoTimer);

    buildMenu();
    buildStatusBar();

    // The client area is the table and the status bar; the window cannot be resized.
    adjustSize();
    setFixedSize(size());
    centreOnScreen(*this);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildMenu() {
    File1 = menuBar()->addMenu(QStringLiteral("File"));
    Nuovapartita1 = File1->addAction(QStringLiteral("New game"));
    Nuovapartita1->setShortcut(Qt::Key_F2);
    connect(Nuovapartita1, &QAction::triggered, this, &TForm1::Nuovapartita1Click);
    File1->addSeparator();
    Esci1 = File1->addAction(QStringLiteral("Close"));
    Esci1->setShortcut(Qt::Key_Escape);
    connect(Esci1, &QAction::triggered, this, &TForm1::Esci1Click);

    Statistiche1 = menuBar()->addMenu(QStringLiteral("Statistics"));
    Visualizzastatistiche1 = Statistiche1->addAction(QStringLiteral("Show statistics"));
    Visualizzastatistiche1->setShortcut(Qt::Key_F3);
    Azzerastatistiche1 = Statistiche1->addAction(QStringLiteral("Reset statistics"));
    Azzerastatistiche1->setShortcut(Qt::Key_F4);
    connect(Visualizzastatistiche1, &QAction::triggered, this,
            &TForm1::Visualizzastatistiche1Click);
    connect(Azzerastatistiche1, &QAction::triggered, this, &TForm1::Azzerastatistiche1Click);

    N2 = menuBar()->addMenu(QStringLiteral("?"));
    Help1 = N2->addAction(QStringLiteral("Help"));
    Help1->setShortcut(Qt::Key_F1);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    N2->addSeparator();
    About1 = N2->addAction(QStringLiteral("About"));
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(StatusBarHeight);
    for (QLabel*& panel : statusPanels_) {
        panel = new QLabel(bar);
        panel->setFixedWidth(StatusPanelWidth);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel);
    }
}

QString TForm1::statusText(int panel) const { return statusPanels_.at(panel)->text(); }

void TForm1::setStatusText(int panel, const QString& text) {
    statusPanels_.at(panel)->setText(text);
}

void TForm1::FormCreate() {
    ApplicationTitle = windowTitle();
    PanelGioco->setDoubleBuffered(true);
    PlacedCount = 0;
    NoGameYet = true;
    GameWon = false;
    KeyBuffer.clear();
    LoadStats();
}

void TForm1::FormCloseQuery(bool& canClose) {
    StopAnimation = true;
    Pump::dispatch();
    DestroyCardSprites();
    CountAbandonedGame();
    // Only a save that failed after the file was opened keeps the window open.
    canClose = SaveStats();
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::Esci1Click() { close(); }
