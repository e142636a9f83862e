#include "app/TForm1.h"
#include "stats/StatsFile.h"

#include <QApplication>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication application(argc, argv);
    // Names the desktop entry, so that the desktop shows the game's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("veltano-ombrizo"));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
