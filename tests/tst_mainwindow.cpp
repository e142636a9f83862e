// The main window as the player first meets it: layout, menu, shortcuts and the close.

#include "platform/ImgView32.h"
#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "table/TImageZund.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace vo;

// Checks the main window from outside, through the form, its status bar, its actions and the
// model. Each test builds its own GameFixture, so it starts from a fresh window with nothing
// dealt, and no test depends on what another left behind. Qt Test feeds a slot from the rows of
// the slot named the same with _data at its end, running it once for each row. Sizes, colours and
// texts are written out as literals, so a deliberate change to the window has to be made here too.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowLayout() {
        GameFixture game;
        TForm1& form = game.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Veltano Ombrizo"));
        // Four sizes, so the icon must carry four separate pictures and not one that gets scaled.
        QCOMPARE(form.windowIcon().availableSizes().size(), 4);
        QCOMPARE(game.form().applicationTitle(), QStringLiteral("Veltano Ombrizo"));
        // The client area below the menu: the table and the status bar.
        QCOMPARE(form.tableSurface()->geometry(), QRect(0, form.menuBar()->height(), 598, 544));
        QCOMPARE(form.statusBar()->height(), 19);
        // The table and the status bar fill the height below the menu exactly: 544 + 19 = 563.
        QCOMPARE(form.height() - form.menuBar()->height(), 563);
        QCOMPARE(form.width(), 598);
        // Equal minimum and maximum sizes fix the window, so a maximize button would have nothing
        // to do.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);

        QCOMPARE(form.tableSurface()->brushColor(), QColor(0, 128, 0));
        QCOMPARE(form.tableSurface()->penColor(), QColor(255, 201, 105));
        QCOMPARE(form.tableSurface()->penWidth(), 2);
        for (int slot = 0; slot < 4; ++slot) {
            ShapeRect* shape = form.slotOutline(slot);
            // Object names count from 1 while slots count from 0: slot 0 is ShapeAsso1.
            QCOMPARE(shape->objectName(), QStringLiteral("ShapeAsso%1").arg(slot + 1));
            // Tops fall at 49, 161, 273 and 385. A step of 112 with outlines 109 high leaves a gap
            // of 3 pixels between neighbours.
            QCOMPARE(shape->geometry(), QRect(50, 49 + 112 * slot, 63, 109));
            QCOMPARE(shape->penColor(), QColor(0, 100, 0));
            QCOMPARE(shape->penWidth(), 2);
            QCOMPARE(shape->brushColor(), QColor(0, 128, 0));
        }
        QCOMPARE(form.victoryView()->geometry(), QRect(146, 62, 594, 540));
        // isHidden() asks about the view's own state, so the answer does not depend on whether the
        // window is on screen.
        QVERIFY(form.victoryView()->isHidden());
        // Only the interval is checked here, one tick a second, not whether the timer runs.
        QCOMPARE(namedChild<QTimer>(form, "TimerTempo").interval(), 1000);
    }

    void tablePaintsGreenWithItsBorderAndOutlines() {
        GameFixture game;
        // grab() renders the widget at the screen's device pixel ratio, and pixelColor() counts
        // device pixels, so the coordinates below match the layout at a ratio of 1.
        const QImage table = game.form().tableSurface()->grab().toImage();
        QCOMPARE(table.pixelColor(0, 0), QColor(255, 201, 105));
        // The border pen is 2 wide: columns 0 and 1 carry its colour, and (2, 2) is the first
        // green pixel.
        QCOMPARE(table.pixelColor(1, 300), QColor(255, 201, 105));
        QCOMPARE(table.pixelColor(2, 2), QColor(0, 128, 0));
        QCOMPARE(table.pixelColor(300, 300), QColor(0, 128, 0));
        QCOMPARE(table.pixelColor(50, 49), QColor(0, 100, 0));  // outline of slot 0
        QCOMPARE(table.pixelColor(51, 50), QColor(0, 100, 0));
        QCOMPARE(table.pixelColor(52, 51), QColor(0, 128, 0));  // inside it
        // The last pixel of slot 0's outline: 50 + 63 - 1 = 112 across and 49 + 109 - 1 = 157
        // down.
        QCOMPARE(table.pixelColor(112, 157), QColor(0, 100, 0));
    }

    void afterStartUp() {
        GameFixture game;
        QVERIFY(game.cards().empty());
        for (auto panel : {TForm1::PlacedPanel, TForm1::RemainsPanel, TForm1::TimePanel})
            QVERIFY(game.form().statusText(panel).isEmpty());
        QVERIFY(!game.form().clockRunning());
        // Having no game yet is a state of its own and must not read as a won one, though no cards
        // are on the table in it.
        QVERIFY(game.model().NoGameYet());
        QVERIFY(!game.model().GameWon());
        QCOMPARE(game.model().PlacedCount(), 0);
        QVERIFY(game.victory().KeyBuffer.empty());
    }

    void statusPanels() {
        GameFixture game;
        // The search goes through all descendants, so another QLabel anywhere in the status bar
        // would upset this count.
        const auto panels = game.form().statusBar()->findChildren<QLabel*>();
        QCOMPARE(panels.size(), 3);
        // Side by side from the left edge: the third ends at 270.
        QList<QRect> places;
        for (QLabel* panel : panels) places << panel->geometry();
        // The order findChildren() returns is not the order on screen, so the places are sorted by
        // their left edge first.
        std::sort(places.begin(), places.end(),
                  [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        for (int panel = 0; panel < 3; ++panel) {
            QCOMPARE(places[panel].x(), 90 * panel);
            QCOMPARE(places[panel].width(), 90);
        }
    }

    void menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        // An item is written as its text, a tab and its shortcut, so one without a shortcut ends
        // in a bare tab. A dash stands for a separator.
        QTest::newRow("File") << "File" << QStringList{"New game\tF2",
                                                       "Replay deal\tF6",
                                                       "Deal number...\tF7",
                                                       "Winnable deals only\t",
                                                       "Keep the game when closing\t",
                                                       "-",
                                                       "Close\tEsc"};
        QTest::newRow("Move") << "Move"
                              << QStringList{"Undo\tCtrl+Z",
                                             "Redo\tCtrl+Shift+Z",
                                             "-",
                                             "Hint\tF5",
                                             "Show a winning line\tF8",
                                             "-",
                                             "Double-click to foundation\t"};
        QTest::newRow("Statistics")
            << "Statistics" << QStringList{"Show statistics\tF3", "Reset statistics\tF4"};
        QTest::newRow("?") << "?" << QStringList{"Help\tF1", "-", "About\t"};
    }
    void menu() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        GameFixture game;
        QMenu* found = nullptr;
        for (QAction* top : game.form().menuBar()->actions())
            if (top->text() == menu) found = top->menu();
        // Stops the test here if no menu bears that title, before the null pointer is used below.
        QVERIFY(found);
        QStringList shown;
        for (QAction* item : found->actions()) {
            shown << (item->isSeparator() ? QStringLiteral("-")
                                          : item->text() + '\t' + item->shortcut().toString());
        }
        // Comparing whole lists catches a missing, added or moved item as well as a changed text
        // or key.
        QCOMPARE(shown, items);
    }

    void menusInOrder() {
        GameFixture game;
        QStringList menus;
        for (QAction* top : game.form().menuBar()->actions()) menus << top->text();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(menus, (QStringList{"File", "Move", "Statistics", "?"}));
        // Redo answers to Ctrl+Y as well.
        QCOMPARE(namedChild<QAction>(game.form(), "RedoItem").shortcuts().value(1),
                 QKeySequence(Qt::CTRL | Qt::Key_Y));
    }

    void shortcutsFireTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("action");
        QTest::newRow("F2") << int(Qt::Key_F2) << "New game";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "Close";
        QTest::newRow("F3") << int(Qt::Key_F3) << "Show statistics";
        QTest::newRow("F4") << int(Qt::Key_F4) << "Reset statistics";
        QTest::newRow("F1") << int(Qt::Key_F1) << "Help";
        QTest::newRow("F7") << int(Qt::Key_F7) << "Deal number...";
        QTest::newRow("F5") << int(Qt::Key_F5) << "Hint";
    }
    void shortcutsFireTheirCommands() {
        QFETCH(int, key);
        QFETCH(QString, action);
        GameFixture game;
        QAction* target = nullptr;
        // Actions are found by their visible text across the whole form, so a renamed menu item
        // must be renamed in the rows too.
        for (QAction* item : game.form().findChildren<QAction*>())
            if (item->text() == action) target = item;
        QVERIFY(target);
        QSignalSpy triggered(target, &QAction::triggered);
        // F3's and F7's dialogs, F4's box
        ModalAnswerer closer([](QWidget* window) { window->close(); });
        // The answerer is set up before the key is sent, because a modal dialog's own event loop
        // would hold this call until somebody closed it.
        QTest::keyClick(&game.form(), Qt::Key(key));
        // Qt triggers neither action when two claim the same key, so a count of 0 can also mean a
        // clash of shortcuts.
        QCOMPARE(triggered.count(), 1);
    }

    void f2DealsAndEscCloses() {
        GameFixture game;
        QTest::keyClick(&game.form(), Qt::Key_F2);
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QTest::keyClick(&game.form(), Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
        // The cards go when the window closes; the form object itself is still there to be asked.
        QVERIFY(game.cards().empty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
