#include "app/GameProgram.h"

#include "app/CommandLine.h"
#include "app/HintPlayReport.h"
#include "app/SolveReport.h"
#include "app/TForm1.h"
#include "platform/AbruptExit.h"
#include "platform/EndingSignals.h"
#include "storage/StartDir.h"
#include "storage/StatsFile.h"

#include <QApplication>
#include <QStringList>

#include <array>
#include <cstdio>

namespace vo {

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What a close keeps when the window system is gone: the game in play, counted as abandoned,
// and the saved statistics. No box can report a failed save any more.
void saveWithoutWindow(TForm1& form) {
    form.model().closeGame();
    form.statistics().SaveStats();
}

}  // namespace

int runGame(int argc, char** argv) {
    // The statistics live in the folder the program was started in, taken before anything
    // else runs.
    const StartFolder startDir = StartFolder::current();
    ignoreFileSizeSignal();

    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
        case CommandLine::Action::PrintVersion:
        case CommandLine::Action::PrintHelp:
            print(stdout, commandLine.text);
            return 0;
        case CommandLine::Action::Solve:
            print(stdout, solveReport(commandLine.solveDeal, commandLine.json));
            return 0;
        case CommandLine::Action::HintPlay:
            print(stdout, hintPlayReport(commandLine.hintPlayDeal, commandLine.json));
            return 0;
        case CommandLine::Action::Fail:
            print(stderr, commandLine.text);
            return 2;
        case CommandLine::Action::Start:
            break;
    }

    // Qt's own options are accepted but change nothing: Qt sees the program's name alone.
    int qtArgc = 1;
    std::array<char*, 2> qtArgv{argv[0], nullptr};
    QApplication application(qtArgc, qtArgv.data());
    // Names the desktop entry, so that the desktop shows the game's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("veltano-ombrizo"));
    // A logout or `kill` closes the game from the first instant the window system is up,
    // also while a start-up message shows.
    EndingSignals endingSignals;
    TForm1 form(startDir, commandLine.firstDeal);
    endingSignals.attach(form);
    // Qt ends the program at once when the X server or the Wayland compositor goes away.
    const AbruptExit windowSystemGone([&form] { saveWithoutWindow(form); });
    form.show();
    return QApplication::exec();
}

}  // namespace vo
