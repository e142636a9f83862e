#pragma once

#include "platform/PictureList.h"
#include "table/TableGeometry.h"

#include <QMainWindow>
#include <QString>

#include <array>

class BevelPanel;
class ImgView32;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class ShapeRect;
class TImageZund;

// The main window: the table, the foundation outlines, the menu, the status bar and the
// game clock. The game's handlers are its methods; each lives in the folder of its part of
// the game (the deal and the cards in table/, and so on).
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Components, named as the game's code refers to them.
    BevelPanel* PanelGioco = nullptr;
    std::array<ShapeRect*, SlotCount> ShapeAsso{};  // outlines of foundation slots 0..3
    ImgView32* ImgView = nullptr;                   // surface of the victory animation
    QTimer* TimerTempo = nullptr;                   // the game clock, one tick a second
    PictureList ImageList;                          // card faces by id, then the back
    PictureList ImageList2;                         // the two victory banners

    QMenu* File1 = nullptr;
    QAction* Nuovapartita1 = nullptr;
    QAction* Esci1 = nullptr;
    QMenu* Statistiche1 = nullptr;
    QAction* Visualizzastatistiche1 = nullptr;
    QAction* Azzerastatistiche1 = nullptr;
    QMenu* N2 = nullptr;
    QAction* Help1 = nullptr;
    QAction* About1 = nullptr;

    // The status bar's three panels: placed cards, face-down cards left, game time.
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);

    // Window and menu (app/TForm1.cpp).
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void Esci1Click();

    // Help and About (app/Help1Click.cpp, about/About1Click.cpp).
    void Help1Click();
    void About1Click();

    // The cards and the table's queries (table/CardTable.cpp).
    TImageZund* FindCardSprite(int cardId) const;
    TImageZund* CreateCardSprite(int cardId, int imageIndex, int x, int y, bool faceDown,
                                 int layer);
    void DestroyCardSprites();
    TableCards TableSnapshot() const;
    TImageZund* FindTargetCard(TImageZund* card) const;
    bool IsCovered(TImageZund* card) const;
    void AssignLayer(TImageZund* card) const;

    // The deal (table/Deal.cpp).
    void Nuovapartita1Click();

    // The player's mouse on the cards (table/MouseHandlers.cpp).
    void ImageMouseDown(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    void ImageMouseMove(TImageZund* card, QPoint cursor);
    void ImageMouseUp(TImageZund* card, Qt::MouseButton button, QPoint cursor);
    void ImageClick(TImageZund* card);
    void ReleaseAceSlot(TImageZund* card);

    // A card glides to its home (table/Slide.cpp).
    void SlideToHome(TImageZund* card);

    // The counts in the status bar, the win and the game clock (table/ProgressAndClock.cpp).
    void UpdateProgress();
    void TimerTempoTimer();

    // The statistics menu (stats/StatsMenu.cpp).
    void Visualizzastatistiche1Click();
    void Azzerastatistiche1Click();

    // The victory animation and the hidden finish (victory/).
    // Covers the table with the won picture and flies the forty cards off the foundations;
    // returns when the last has flown or StopAnimation is raised. The view stays shown.
    void PlayVictoryAnimation();
    // Collects one character typed on the window; the hidden word calls ForceFinish.
    void FormKeyPress(QChar key);
    // Lays the four aces on the foundations and plays the victory animation, counting nothing;
    // does nothing while card 39 or an ace is not on the table.
    void ForceFinish();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // hands each character to FormKeyPress

private:
    bool TakesMouseInput(const TImageZund* card) const;
    void MoveHome(TImageZund* card, Point home);
    void buildMenu();
    void buildStatusBar();
    std::array<QLabel*, 3> statusPanels_{};
};
