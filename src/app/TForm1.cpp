#include "app/TForm1.h"

#include "about/TFormAbout.h"
#include "app/DealNumberDialog.h"
#include "app/HelpFile.h"
#include "core/Clock.h"
#include "core/Progress.h"
#include "core/SeenTable.h"
#include "core/Timings.h"
#include "core/WinnableDeals.h"
#include "look/Artwork.h"
#include "look/TableLook.h"
#include "platform/Forms.h"
#include "platform/HelpWindow.h"
#include "platform/ImgView32.h"
#include "platform/MessageBoxes.h"
#include "platform/Shapes.h"
#include "storage/GameSettings.h"
#include "table/CardTable.h"
#include "table/HintDisplay.h"
#include "table/KeyboardPlay.h"
#include "table/TableAccessibility.h"
#include "victory/VictoryRun.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <utility>

namespace vo {

namespace {

constexpr int StatusBarHeight = 19;
constexpr int StatusPanelWidth = 90;
// How often a deal waiting for a winnable number looks whether the search has found it.
constexpr int SearchPollMs = 5;
// What each status panel counts, for a screen reader: its name is the text it shows.
const char* const StatusPanelMeanings[] = {"Cards on the foundations", "Face-down cards left",
                                           "Time spent on the game"};

}  // namespace

TForm1::TForm1(const StartFolder& startDir, std::optional<std::uint32_t> firstDeal, QWidget* parent)
    : QMainWindow(parent),
      ImageList(CardSize, cardPicturePaths()),
      BannerList(BannerSize, bannerPicturePaths()),
      statistics_(startDir),
      statsMenu_(statistics_, *this),
      currentDeal_(firstDeal),
      pendingDeal_(firstDeal) {
    setWindowTitle(QStringLiteral("Veltano Ombrizo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(formFont());

    buildTable();
    buildMenu();
    buildStatusBar();

    // The client area is the table and the status bar; the window cannot be resized.
    adjustSize();
    setFixedSize(size());
    centreOnScreen(*this);
    setWindowIcon(iconLoad_.take());

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildTable() {
    PanelGioco = new BevelPanel(TableGreen, TableBorder, TableBorderWidth, this);
    PanelGioco->setObjectName(QStringLiteral("PanelGioco"));
    PanelGioco->setFixedSize(TableSize);
    setCentralWidget(PanelGioco);

    for (int slot = 0; slot < SlotCount; ++slot) {
        ShapeAsso[slot] = new ShapeRect(OutlineGreen, OutlinePenWidth, TableGreen, PanelGioco);
        ShapeAsso[slot]->setObjectName(QStringLiteral("ShapeAsso%1").arg(slot + 1));
        ShapeAsso[slot]->setGeometry(FoundationOutline(slot));
    }

    ImgView = new ImgView32(PanelGioco);
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->setGeometry(146, 62, 594, 540);
    ImgView->hide();

    TimerTempo = new QTimer(this);
    TimerTempo->setObjectName(QStringLiteral("TimerTempo"));
    TimerTempo->setInterval(ClockTickMs);
    connect(TimerTempo, &QTimer::timeout, this, &TForm1::TimerTempoTimer);

    // A win is counted before the victory plays: a close inside the victory saves it.
    statistics_.listenTo(model_);
    table_ = new CardTable(*PanelGioco, ImageList, model_, pacing_);
    connect(&model_, &GameModel::progressChanged, this, &TForm1::showProgress);
    connect(&model_, &GameModel::gameBegun, this, &TForm1::startClock);
    connect(&model_, &GameModel::gameWon, this, &TForm1::playWin);
    victory_ =
        new VictoryRun(*PanelGioco, *ImgView, model_, pacing_, ImageList, BannerList, random_);
    connect(victory_, &VictoryRun::finishStarted, TimerTempo, &QTimer::stop);
    keyboard_ = new KeyboardPlay(*PanelGioco, *table_, model_, *ImgView);
    auto* accessibility = new TableAccessibility(*PanelGioco, model_, *keyboard_);
    connect(table_, &CardTable::moveRefused, accessibility, &TableAccessibility::announceRefusal);
    hint_ = new HintDisplay(*PanelGioco, model_);
}

void TForm1::buildMenu() {
    FileMenu = menuBar()->addMenu(QStringLiteral("File"));
    Nuovapartita1 = FileMenu->addAction(QStringLiteral("New game"));
    Nuovapartita1->setShortcut(Qt::Key_F2);
    connect(Nuovapartita1, &QAction::triggered, this, &TForm1::Nuovapartita1Click);
    ReplayDeal = FileMenu->addAction(QStringLiteral("Replay deal"));
    ReplayDeal->setShortcut(Qt::Key_F6);
    ReplayDeal->setEnabled(currentDeal_.has_value());
    connect(ReplayDeal, &QAction::triggered, this, &TForm1::ReplayDealClick);
    DealNumber = FileMenu->addAction(QStringLiteral("Deal number..."));
    DealNumber->setShortcut(Qt::Key_F7);
    connect(DealNumber, &QAction::triggered, this, &TForm1::DealNumberClick);
    HintItem = FileMenu->addAction(QStringLiteral("Hint"));
    HintItem->setShortcut(Qt::Key_F5);
    connect(HintItem, &QAction::triggered, this, &TForm1::HintClick);
    WinnableOnly = FileMenu->addAction(QStringLiteral("Winnable deals only"));
    WinnableOnly->setCheckable(true);
    WinnableOnly->setChecked(GameSettings::winnableDealsOnly());
    connect(WinnableOnly, &QAction::toggled, this, &TForm1::WinnableOnlyClick);
    FileMenu->addSeparator();
    Esci1 = FileMenu->addAction(QStringLiteral("Close"));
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

    HelpMenu = menuBar()->addMenu(QStringLiteral("?"));
    Help1 = HelpMenu->addAction(QStringLiteral("Help"));
    Help1->setShortcut(Qt::Key_F1);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    HelpMenu->addSeparator();
    About1 = HelpMenu->addAction(QStringLiteral("About"));
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(StatusBarHeight);
    // The panels lie side by side from the left edge, with no gap between them: they are
    // placed by hand, since the status bar's own layout would space them apart.
    for (int index = 0; index < int(statusPanels_.size()); ++index) {
        QLabel*& panel = statusPanels_[index];
        panel = new QLabel(bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(index * StatusPanelWidth, 0, StatusPanelWidth, StatusBarHeight);
        panel->setAccessibleDescription(StatusPanelMeanings[index]);
    }
}

QString TForm1::statusText(StatusPanel panel) const {
    return statusPanels_.at(size_t(panel))->text();
}

void TForm1::setStatusText(StatusPanel panel, const QString& text) {
    statusPanels_.at(size_t(panel))->setText(text);
}

void TForm1::showProgress(int placed, int faceDown) {
    setStatusText(PlacedPanel, placedText(placed));
    setStatusText(RemainsPanel, remainsText(faceDown));
}

void TForm1::startClock() {
    const ProgressCount dealt = model_.progress();
    showProgress(dealt.placed, dealt.faceDown);
    setStatusText(TimePanel, clockText(0.0));
    TimerTempo->start();
}

void TForm1::playWin() {
    TimerTempo->stop();
    victory_->PlayVictoryAnimation();
}

void TForm1::FormCreate() {
    // The model starts with no game dealt, nothing placed and nothing won.
    ApplicationTitle = windowTitle();
    victory_->KeyBuffer.clear();
    const QString message = statistics_.LoadStats();
    if (!message.isEmpty()) showErrorBox(ApplicationTitle, message);
}

void TForm1::FormCloseQuery(bool& canClose) {
    pacing_.closeBegun();
    Pacing::dispatch();
    // The cards go, and the game in play is counted once: a close refused below and asked
    // again counts nothing more.
    model_.closeGame();
    // Only a save that failed after the file was opened keeps the window open.
    const QString message = statistics_.SaveStats();
    if (!message.isEmpty()) showErrorBox(ApplicationTitle, message);
    canClose = message.isEmpty();
    if (!canClose) pacing_.closeWithdrawn();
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

void TForm1::Nuovapartita1Click() { dealGame(pendingDeal_); }

void TForm1::ReplayDealClick() {
    if (currentDeal_) dealGame(currentDeal_);
}

void TForm1::DealNumberClick() {
    // Asked while a deal lays out its cards, the number could not be dealt.
    if (model_.DealRunning()) return;
    DealNumberDialog dialog(currentDeal_, ApplicationTitle, this);
    if (dialog.exec() == QDialog::Accepted) dealGame(dialog.number());
}

void TForm1::HintClick() {
    if (!keyboard_->takesKeys()) return;
    hint_->ask(seenTable(model_));
}

void TForm1::WinnableOnlyClick(bool on) { GameSettings::setWinnableDealsOnly(on); }

void TForm1::dealGame(std::optional<std::uint32_t> number) {
    // A deal is already laying out its cards further down the stack: it carries on.
    if (model_.DealRunning()) return;

    pacing_.stopAnimations();
    ImgView->hide();
    if (number) {
        random_.seed(*number);
    } else {
        random_.randomize();
    }
    pendingDeal_.reset();
    TimerTempo->stop();
    for (StatusPanel panel : {PlacedPanel, RemainsPanel, TimePanel}) setStatusText(panel, {});
    model_.startDeal();
    if (!number && WinnableOnly->isChecked() && !seedWithWinnableDeal()) return;
    currentDeal_ = random_.currentSeed();
    ReplayDeal->setEnabled(true);
    if (!table_->DealCards(random_)) return;
    model_.finishDeal(Clock::now());
}

bool TForm1::seedWithWinnableDeal() {
    // Left early, the search is stopped and its thread joined on the way out.
    WinnableDealSearch search(random_.currentSeed());
    PacedRun wait = pacing_.tableLoop();
    while (!search.ready()) {
        if (!wait.pause(SearchPollMs)) return false;
    }
    if (const std::optional<std::uint32_t> found = search.take()) random_.seed(*found);
    return true;
}

void TForm1::Esci1Click() { close(); }

void TForm1::Visualizzastatistiche1Click() { statsMenu_.ShowStatistics(); }

void TForm1::Azzerastatistiche1Click() { statsMenu_.ResetStats(); }

void TForm1::Help1Click() {
    HelpWindow::open(*this, HelpFileName, HelpFolders(QCoreApplication::applicationDirPath()));
}

void TForm1::About1Click() {
    TFormAbout dialog(ApplicationTitle, this);
    FormAbout = &dialog;
    dialog.exec();
}

void TForm1::TimerTempoTimer() {
    setStatusText(TimePanel, clockText(Clock::now() - model_.GameStartTime()));
}

void TForm1::showEvent(QShowEvent* event) {
    // A window shown again after its close plays its victories again.
    pacing_.closeWithdrawn();
    QMainWindow::showEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    for (const QChar key : typed) FormKeyPress(key);
    keyboard_->keyPressed(event->key());
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormKeyPress(QChar key) { victory_->FormKeyPress(key.unicode()); }

}  // namespace vo
