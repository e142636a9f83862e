#include "app/TForm1.h"

#include "about/TFormAbout.h"
#include "app/DealNumberDialog.h"
#include "app/HelpFile.h"
#include "app/KeptGameAtStart.h"
#include "core/Clock.h"
#include "core/Progress.h"
#include "core/SeenTable.h"
#include "core/Solver.h"
#include "core/Timings.h"
#include "core/WinnableDeals.h"
#include "look/Artwork.h"
#include "look/TableLook.h"
#include "platform/Announcer.h"
#include "platform/Forms.h"
#include "platform/HelpWindow.h"
#include "platform/ImgView32.h"
#include "platform/MessageBoxes.h"
#include "platform/Shapes.h"
#include "storage/GameSettings.h"
#include "storage/KeptGameFile.h"
#include "storage/KeptGameFormat.h"
#include "table/CardTable.h"
#include "table/HintDisplay.h"
#include "table/KeyboardPlay.h"
#include "table/PlayNarration.h"
#include "table/TableAccessibility.h"
#include "table/UndoRedo.h"
#include "table/WinningLine.h"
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
const char* const StatusPanelMeanings[] = {
    QT_TRANSLATE_NOOP("vo::TForm1", "Cards on the foundations"),
    QT_TRANSLATE_NOOP("vo::TForm1", "Face-down cards left"),
    QT_TRANSLATE_NOOP("vo::TForm1", "Time spent on the game")};

// Menus and commands bear their names as object names, so that they can be found by them.
QMenu* addNamedMenu(QMenuBar& bar, const QString& title, const char* name) {
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addNamedAction(QMenu* menu, const QString& text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

TForm1::TForm1(const StartFolder& startDir, std::optional<std::uint32_t> firstDeal,
               QByteArray keptGameFolder, QWidget* parent)
    : QMainWindow(parent),
      ImageList(CardSize, cardPicturePaths()),
      BannerList(BannerSize, bannerPicturePaths()),
      statistics_(startDir),
      statsMenu_(statistics_, *this),
      currentDeal_(firstDeal),
      pendingDeal_(firstDeal),
      keptGameFolder_(std::move(keptGameFolder)) {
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
    // The table has the keyboard focus, so that a screen reader starts there.
    PanelGioco->setFocusPolicy(Qt::StrongFocus);
    PanelGioco->setFocus();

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
    announcer_ = new Announcer(*this);
    // Told before the victory plays: the winning move and the win are said as one.
    auto* narration = new PlayNarration(model_, *table_, *announcer_);
    connect(&model_, &GameModel::progressChanged, this, &TForm1::showProgress);
    connect(&model_, &GameModel::gameBegun, this, &TForm1::startClock);
    connect(&model_, &GameModel::gameWon, this, &TForm1::playWin);
    victory_ =
        new VictoryRun(*PanelGioco, *ImgView, model_, pacing_, ImageList, BannerList, random_);
    connect(victory_, &VictoryRun::finishStarted, TimerTempo, &QTimer::stop);
    connect(victory_, &VictoryRun::finishStarted, announcer_, [this] {
        announcer_->announce(tr("The aces are laid on the foundations; the game ends"));
    });
    connect(victory_, &VictoryRun::finishStarted, this, [this] { finishedByHiddenWord_ = true; });
    keyboard_ = new KeyboardPlay(*PanelGioco, *table_, model_, *ImgView, *announcer_);
    accessibility_ = new TableAccessibility(*PanelGioco, model_, *keyboard_);
    hint_ = new HintDisplay(*PanelGioco, model_, *announcer_);
    undoRedo_ = new UndoRedo(*table_, model_, *keyboard_);
    connect(undoRedo_, &UndoRedo::stepTaken, narration, &PlayNarration::stepTaken);
    winningLine_ = new WinningLine(*table_, model_, pacing_);
}

void TForm1::buildMenu() {
    FileMenu = addNamedMenu(*menuBar(), tr("File"), "FileMenu");
    Nuovapartita1 = addNamedAction(FileMenu, tr("New game"), "Nuovapartita1");
    Nuovapartita1->setShortcut(Qt::Key_F2);
    connect(Nuovapartita1, &QAction::triggered, this, &TForm1::Nuovapartita1Click);
    ReplayDeal = addNamedAction(FileMenu, tr("Replay deal"), "ReplayDeal");
    ReplayDeal->setShortcut(Qt::Key_F6);
    ReplayDeal->setEnabled(currentDeal_.has_value());
    connect(ReplayDeal, &QAction::triggered, this, &TForm1::ReplayDealClick);
    DealNumber = addNamedAction(FileMenu, tr("Deal number..."), "DealNumber");
    DealNumber->setShortcut(Qt::Key_F7);
    connect(DealNumber, &QAction::triggered, this, &TForm1::DealNumberClick);
    WinnableOnly = addNamedAction(FileMenu, tr("Winnable deals only"), "WinnableOnly");
    WinnableOnly->setCheckable(true);
    WinnableOnly->setChecked(GameSettings::winnableDealsOnly());
    connect(WinnableOnly, &QAction::toggled, this, &TForm1::WinnableOnlyClick);
    keepGameItem_ =
        addNamedAction(FileMenu, tr("Keep the game when closing"), "KeepGameWhenClosing");
    keepGameItem_->setCheckable(true);
    keepGameItem_->setChecked(GameSettings::keepGameWhenClosing());
    connect(keepGameItem_, &QAction::toggled, this, [this](bool on) {
        tellChoiceNotKept(*keepGameItem_, GameSettings::setKeepGameWhenClosing(on));
    });
    FileMenu->addSeparator();
    Esci1 = addNamedAction(FileMenu, tr("Close", "ends the game and closes its window"), "Esci1");
    Esci1->setShortcut(Qt::Key_Escape);
    connect(Esci1, &QAction::triggered, this, &TForm1::Esci1Click);

    buildMoveMenu();

    Statistiche1 = addNamedMenu(*menuBar(), tr("Statistics", "menu"), "Statistiche1");
    Visualizzastatistiche1 =
        addNamedAction(Statistiche1, tr("Show statistics"), "Visualizzastatistiche1");
    Visualizzastatistiche1->setShortcut(Qt::Key_F3);
    Azzerastatistiche1 = addNamedAction(Statistiche1, tr("Reset statistics"), "Azzerastatistiche1");
    Azzerastatistiche1->setShortcut(Qt::Key_F4);
    connect(Visualizzastatistiche1, &QAction::triggered, this,
            &TForm1::Visualizzastatistiche1Click);
    connect(Azzerastatistiche1, &QAction::triggered, this, &TForm1::Azzerastatistiche1Click);

    HelpMenu = addNamedMenu(*menuBar(), QStringLiteral("?"), "HelpMenu");
    Help1 = addNamedAction(HelpMenu, tr("Help"), "Help1");
    Help1->setShortcut(Qt::Key_F1);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    HelpMenu->addSeparator();
    About1 = addNamedAction(HelpMenu, tr("About"), "About1");
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::buildMoveMenu() {
    MoveMenu = addNamedMenu(*menuBar(), tr("Move"), "MoveMenu");
    UndoItem = addNamedAction(MoveMenu, tr("Undo"), "UndoItem");
    UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(UndoItem, &QAction::triggered, this, &TForm1::UndoClick);
    RedoItem = addNamedAction(MoveMenu, tr("Redo"), "RedoItem");
    RedoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(RedoItem, &QAction::triggered, this, &TForm1::RedoClick);
    MoveMenu->addSeparator();
    HintItem = addNamedAction(MoveMenu, tr("Hint"), "HintItem");
    HintItem->setShortcut(Qt::Key_F5);
    connect(HintItem, &QAction::triggered, this, &TForm1::HintClick);
    WinningLineItem = addNamedAction(MoveMenu, tr("Show a winning line"), "WinningLineItem");
    WinningLineItem->setShortcut(Qt::Key_F8);
    connect(WinningLineItem, &QAction::triggered, this, &TForm1::WinningLineClick);
    MoveMenu->addSeparator();
    DoubleClickItem = addNamedAction(MoveMenu, tr("Double-click to foundation"), "DoubleClickItem");
    DoubleClickItem->setCheckable(true);
    DoubleClickItem->setChecked(GameSettings::doubleClickToFoundation());
    table_->setDoubleClickToFoundation(DoubleClickItem->isChecked());
    connect(DoubleClickItem, &QAction::toggled, this, &TForm1::DoubleClickClick);

    // The commands follow the table; a change no signal tells (a drag begun) shows when the
    // menu opens, and the commands themselves refuse what they cannot do.
    refreshMoveItems();
    connect(MoveMenu, &QMenu::aboutToShow, this, &TForm1::refreshMoveItems);
    connect(keyboard_, &KeyboardPlay::focusChanged, this, &TForm1::refreshMoveItems);
    connect(victory_, &VictoryRun::finishStarted, this, &TForm1::refreshMoveItems);
    for (auto changed : {&GameModel::historyChanged, &GameModel::tableCleared,
                         &GameModel::gameBegun, &GameModel::gameWon})
        connect(&model_, changed, this, &TForm1::refreshMoveItems);
    connect(&model_, &GameModel::progressChanged, this, &TForm1::refreshMoveItems);
}

void TForm1::refreshMoveItems() {
    UndoItem->setEnabled(undoRedo_->canUndo());
    RedoItem->setEnabled(undoRedo_->canRedo());
    WinningLineItem->setEnabled(canShowWinningLine());
}

bool TForm1::canShowWinningLine() const {
    return currentDeal_ && !model_.NoGameYet() && !model_.DealRunning() &&
           !winningLine_->isPlaying();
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
        panel->setAccessibleDescription(tr(StatusPanelMeanings[index]));
    }
}

bool TForm1::clockRunning() const { return TimerTempo->isActive(); }

void TForm1::usePictures(PictureList cards, PictureList banners) {
    ImageList = std::move(cards);
    BannerList = std::move(banners);
}

TFormAbout* TForm1::aboutDialog() const { return FormAbout; }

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
    finishedByHiddenWord_ = false;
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
    restoreKeptGame();
}

void TForm1::FormCloseQuery(bool& canClose) {
    pacing_.closeBegun();
    Pacing::dispatch();
    // The cards go, and the game in play is kept or counted once: a close refused below and
    // asked again keeps or counts nothing more.
    closeGameInPlay();
    // Only a save that failed after the file was opened keeps the window open.
    const QString message = statistics_.SaveStats();
    if (!message.isEmpty()) showErrorBox(ApplicationTitle, message);
    canClose = message.isEmpty();
    if (!canClose) pacing_.closeWithdrawn();
}

void TForm1::closeGameInPlay() {
    if (keepGameInPlay()) {
        model_.closeKeptGame();
    } else {
        model_.closeGame();
    }
}

bool TForm1::keepGameInPlay() {
    // A table the game played itself ("Show a winning line") is not the player's to keep.
    const bool overOrUnfinished = !model_.gameInPlay() || model_.DealRunning() ||
                                  finishedByHiddenWord_ || !model_.countsInStatistics();
    if (keptGameFolder_.isEmpty() || !keepGameItem_->isChecked() || overOrUnfinished) return false;
    const KeptGame game =
        keptGameOf(model_, currentDeal_.value_or(0), Clock::now(), keyboard_->heldCard());
    return KeptGameFile(keptGameFolder_).keep(encodeKeptGame(game)) == KeptGameFile::Kept::Written;
}

void TForm1::restoreKeptGame() {
    if (keptGameFolder_.isEmpty()) return;
    KeptGameFile file(keptGameFolder_);
    const KeptGameAtStart kept = takeKeptGame(file);
    if (!kept.problem.isEmpty()) showErrorBox(ApplicationTitle, kept.problem);
    if (!kept.game) return;
    currentDeal_ = kept.game->deal;
    ReplayDeal->setEnabled(true);
    layKeptGame(model_, *kept.game, Clock::now());
    // The clock goes on from the time kept.
    TimerTempoTimer();
    // A card the keys held lies at its place again, the focus on it to pick it up anew.
    if (kept.game->heldCard >= 0) keyboard_->focusOn(model_.placeOf(kept.game->heldCard));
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
    if (dialog.exec() == QDialog::Accepted) {
        dealGame(dialog.number());
    } else {
        backToTable();
    }
}

void TForm1::HintClick() {
    if (!keyboard_->takesKeys()) return;
    hint_->ask(seenTable(model_));
}

void TForm1::WinnableOnlyClick(bool on) {
    tellChoiceNotKept(*WinnableOnly, GameSettings::setWinnableDealsOnly(on));
}

void TForm1::tellChoiceNotKept(const QAction& item, const QString& why) {
    // The choice holds for this session either way; the player hears when it will not last.
    if (why.isEmpty()) return;
    showErrorBox(ApplicationTitle,
                 tr("\"%1\" could not be kept for the next start: %2").arg(item.text(), why));
}

void TForm1::UndoClick() { undoRedo_->undo(); }

void TForm1::RedoClick() { undoRedo_->redo(); }

void TForm1::WinningLineClick() {
    if (!canShowWinningLine()) return;
    const Solution solution = Solve(DealPosition(*currentDeal_));
    if (solution.verdict != Verdict::Winnable) {
        showInformationBox(ApplicationTitle, solution.verdict == Verdict::NotWinnable
                                                 ? tr("This deal cannot be won.")
                                                 : tr("No winning line was found for this deal."));
        return;
    }
    dealGame(currentDeal_, GameModel::Counting::Uncounted);
    // The close or another deal inside the deal's pauses leaves no table to play.
    if (model_.gameInPlay()) winningLine_->play(solution.moves);
    refreshMoveItems();
}

void TForm1::DoubleClickClick(bool on) {
    table_->setDoubleClickToFoundation(on);
    tellChoiceNotKept(*DoubleClickItem, GameSettings::setDoubleClickToFoundation(on));
}

void TForm1::dealGame(std::optional<std::uint32_t> number, GameModel::Counting counting) {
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
    model_.startDeal(counting);
    if (!number && WinnableOnly->isChecked() && !seedWithWinnableDeal()) return;
    currentDeal_ = random_.currentSeed();
    ReplayDeal->setEnabled(true);
    if (!table_->DealCards(random_)) return;
    model_.finishDeal(Clock::now());
    announcer_->announce(
        tr("Deal %1 dealt: %n face down", nullptr, model_.progress().faceDown).arg(*currentDeal_));
    backToTable();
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

void TForm1::Visualizzastatistiche1Click() {
    statsMenu_.ShowStatistics();
    backToTable();
}

void TForm1::Azzerastatistiche1Click() {
    statsMenu_.ResetStats();
    backToTable();
}

void TForm1::Help1Click() {
    const QStringList folders = HelpFolders(QCoreApplication::applicationDirPath());
    HelpWindow::open(*this, HelpFileFor(folders), folders);
}

void TForm1::About1Click() {
    TFormAbout dialog(ApplicationTitle, this);
    FormAbout = &dialog;
    dialog.exec();
    backToTable();
}

void TForm1::backToTable() {
    PanelGioco->setFocus();
    accessibility_->rereadFocus();
}

void TForm1::TimerTempoTimer() {
    setStatusText(TimePanel, clockText(Clock::now() - model_.GameStartTime()));
}

void TForm1::showEvent(QShowEvent* event) {
    // A window shown again after its close plays its victories again.
    pacing_.closeWithdrawn();
    QMainWindow::showEvent(event);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && keyboard_->takesEscape()) {
        event->accept();  // comes as a key press, which puts the card back
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    for (const QChar key : typed) FormKeyPress(key);
    keyboard_->keyPressed(event->key());
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormKeyPress(QChar key) { victory_->FormKeyPress(key.unicode()); }

}  // namespace vo
