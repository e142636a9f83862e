#include "app/TForm1.h"
#include "rules/StartDir.h"
#include "rules/StatsFile.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The statistics live in the folder the program was started in, taken before anything
    // else runs.
    const QByteArray startDir = vo::captureStartDir();
    vo::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    // Names the desktop entry, so that the desktop shows the game's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("veltano-ombrizo"));
    vo::TForm1 form(startDir);
    form.show();
    return QApplication::exec();
}
