// The yardstick for the game's start-up and memory: a bare Qt window of the game's shape
// (a menu, a status bar and a 598 x 544 central widget at a fixed size) with no game in it.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Close"), &window, &QWidget::close);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* table = new QWidget;
    table->setFixedSize(598, 544);
    window.setCentralWidget(table);
    window.adjustSize();
    window.setFixedSize(window.size());
    window.show();
    return QApplication::exec();
}
