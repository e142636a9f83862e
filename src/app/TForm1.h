#pragma once

#include "core/GameModel.h"
#include "core/Random.h"
#include "look/Artwork.h"
#include "platform/Pacing.h"
#include "platform/PictureList.h"
#include "stats/StatsMenu.h"
#include "storage/Statistics.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace vo {

class Announcer;
class BevelPanel;
class CardTable;
class HintDisplay;
class ImgView32;
class KeyboardPlay;
class ShapeRect;
class TableAccessibility;
class TFormAbout;
class UndoRedo;
class VictoryRun;
class WinningLine;

// The main window: the table, the foundation outlines, the menu, the status bar and the
// game clock. It owns the game's model, the pace of its loops, the statistics and the random
// source, and hands each command over to the part of the game that carries it out.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Keeps the statistics file in `startDir`, the folder the program was started in; the
    // first deal is number `firstDeal` when one is given. A game kept for the next start lies
    // in `keptGameFolder`: laid out at once when there is one, kept there at a close when the
    // player chose so; with no folder no game is kept.
    explicit TForm1(const StartFolder& startDir,
                    std::optional<std::uint32_t> firstDeal = std::nullopt,
                    QByteArray keptGameFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The parts of the game the window owns.
    GameModel& model() { return model_; }
    Pacing& pacing() { return pacing_; }
    Statistics& statistics() { return statistics_; }
    Random& random() { return random_; }
    CardTable& table() { return *table_; }
    KeyboardPlay& keyboard() { return *keyboard_; }
    VictoryRun& victory() { return *victory_; }
    StatsMenu& statsMenu() { return statsMenu_; }
    HintDisplay& hintDisplay() { return *hint_; }
    // Says what happens to a screen reader: every action goes through it.
    Announcer& announcer() { return *announcer_; }
    UndoRedo& undoRedo() { return *undoRedo_; }
    WinningLine& winningLine() { return *winningLine_; }

    // The number of the deal on the table, or before the first deal the one it will be
    // given; none before a first deal with no number given.
    std::optional<std::uint32_t> currentDeal() const { return currentDeal_; }

    // The green surface the cards lie on, inside its bevelled border.
    BevelPanel* tableSurface() const { return PanelGioco; }
    // The outline of foundation slot `slot` (0 to 3) on the table.
    ShapeRect* slotOutline(int slot) const { return ShapeAsso.at(size_t(slot)); }
    // The surface the victory animation draws on, over the table; hidden until a victory.
    ImgView32* victoryView() const { return ImgView; }
    // The game clock ticks: from the start of a game until it is won, finished or left.
    bool clockRunning() const;
    // The card faces by card id, then the back.
    const PictureList& cardPictures() const { return ImageList; }
    // Shows the cards laid from now on and the victory banners with these pictures in place
    // of the artwork: for tests and benchmarks, whose pictures must not depend on the drawing.
    void usePictures(PictureList cards, PictureList banners);
    // The program's title: it names the error boxes and the mail subject.
    QString applicationTitle() const { return ApplicationTitle; }
    // The About dialog while it is shown; null otherwise.
    TFormAbout* aboutDialog() const;

    // The status bar's three panels.
    enum StatusPanel { PlacedPanel, RemainsPanel, TimePanel };
    QString statusText(StatusPanel panel) const;

    // The window's handlers and the menu commands.
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    // Takes the game in play off the table for good: kept for the next start when the player
    // chose so and it can be kept, counted as abandoned otherwise.
    void closeGameInPlay();
    void Nuovapartita1Click();
    // Deals the current deal again; nothing before there is one.
    void ReplayDealClick();
    // Asks for a deal number and deals it.
    void DealNumberClick();
    // Shows the hint for the table as the player sees it; nothing while it takes no input.
    void HintClick();
    // Keeps the player's choice of winnable deals only.
    void WinnableOnlyClick(bool on);
    // Takes the last step back, or plays the step taken back again.
    void UndoClick();
    void RedoClick();
    // Deals the deal on the table again and plays a winning line of it, counting nothing;
    // says so when the deal cannot be won.
    void WinningLineClick();
    // Keeps the player's choice that a double-click sends a card to its foundation.
    void DoubleClickClick(bool on);
    void Esci1Click();
    void Visualizzastatistiche1Click();
    void Azzerastatistiche1Click();
    void Help1Click();
    void About1Click();
    void TimerTempoTimer();
    // Hands one character typed on the window to the hidden finish.
    void FormKeyPress(QChar key);

protected:
    // Esc with a card held by the keys puts it back instead of closing.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Hands each character to FormKeyPress, then the key to the keyboard play of the table.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTable();
    void buildMenu();
    void buildMoveMenu();
    // Greys out the Move menu's commands that cannot run on the table as it stands.
    void refreshMoveItems();
    // A deal is on the table, and no deal or winning line runs.
    bool canShowWinningLine() const;
    void buildStatusBar();
    void setStatusText(StatusPanel panel, const QString& text);
    void showProgress(int placed, int faceDown);
    void startClock();
    // Tells the player, when `why` is not empty, that the choice of `item` will not last.
    void tellChoiceNotKept(const QAction& item, const QString& why);
    void playWin();
    // The table has the focus again after a dialog or a deal, and its focused place is read.
    void backToTable();
    // The deal of every command: ends the game in play and deals number `number`, or a number
    // taken from the clock (the first winnable one from there when so chosen).
    void dealGame(std::optional<std::uint32_t> number,
                  GameModel::Counting counting = GameModel::Counting::Counted);
    // Waits, the window live, for the first winnable deal from the clock's reading; false when
    // the close or another deal took the table meanwhile.
    bool seedWithWinnableDeal();
    // Keeps the game in play for the next start when the player chose so; false when there is
    // none to keep (not dealt whole, won or finished) or it could not be kept.
    bool keepGameInPlay();
    // Lays out the game kept at the last close, or tells the player why it cannot come back.
    void restoreKeptGame();

    // The components. Each widget, the timer, each menu and command bears its name as its
    // object name; the outlines are ShapeAsso1 to ShapeAsso4.
    BevelPanel* PanelGioco = nullptr;
    std::array<ShapeRect*, SlotCount> ShapeAsso{};  // outlines of foundation slots 0..3
    ImgView32* ImgView = nullptr;                   // surface of the victory animation
    QTimer* TimerTempo = nullptr;                   // the game clock, one tick a second
    PictureList ImageList;                          // card faces by id, then the back
    PictureList BannerList;                         // the two victory banners

    QMenu* FileMenu = nullptr;
    QAction* Nuovapartita1 = nullptr;
    QAction* ReplayDeal = nullptr;
    QAction* DealNumber = nullptr;
    QAction* WinnableOnly = nullptr;
    QAction* Esci1 = nullptr;
    QMenu* MoveMenu = nullptr;
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QAction* HintItem = nullptr;
    QAction* WinningLineItem = nullptr;
    QAction* DoubleClickItem = nullptr;
    QMenu* Statistiche1 = nullptr;
    QAction* Visualizzastatistiche1 = nullptr;
    QAction* Azzerastatistiche1 = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* Help1 = nullptr;
    QAction* About1 = nullptr;

    // The program's title, taken from the caption when the window is made.
    QString ApplicationTitle;
    QPointer<TFormAbout> FormAbout;

    ApplicationIconLoad iconLoad_;  // decoded while the rest of the window is built
    GameModel model_;
    Pacing pacing_;
    Statistics statistics_;
    Random random_;
    CardTable* table_ = nullptr;
    KeyboardPlay* keyboard_ = nullptr;
    VictoryRun* victory_ = nullptr;
    HintDisplay* hint_ = nullptr;
    Announcer* announcer_ = nullptr;
    TableAccessibility* accessibility_ = nullptr;
    UndoRedo* undoRedo_ = nullptr;
    WinningLine* winningLine_ = nullptr;
    StatsMenu statsMenu_;
    std::array<QLabel*, 3> statusPanels_{};
    QAction* keepGameItem_ = nullptr;  // "Keep the game when closing"
    // The hidden word ended the game in play: it is over, although not won.
    bool finishedByHiddenWord_ = false;
    std::optional<std::uint32_t> currentDeal_;
    // The deal the next command deals by itself: the number given at start, until used.
    std::optional<std::uint32_t> pendingDeal_;
    QByteArray keptGameFolder_;  // where a game is kept for the next start; none when empty
};

}  // namespace vo
