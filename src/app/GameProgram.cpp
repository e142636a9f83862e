#include "app/GameProgram.h"

#include "app/CommandLine.h"
#include "app/SolveReport.h"
#include "app/TForm1.h"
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

}  // namespace

int runGame(int argc, char** argv) {
    // The statistics live in the folder the program was started in, taken before anything
    // else runs.
    const QByteArray startDir = captureStartDir();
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
    TForm1 form(startDir);
    const EndingSignals endingSignals(form);
    form.show();
    return QApplication::exec();
}

}  // namespace vo
