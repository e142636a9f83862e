#include "app/GameProgram.h"

#include "app/CommandLine.h"
#include "app/HintPlayReport.h"
#include "app/SolveReport.h"
#include "app/TForm1.h"
#include "app/Translations.h"
#include "platform/AbruptExit.h"
#include "platform/EndingSignals.h"
#include "storage/KeptGameFile.h"
#include "storage/StartDir.h"
#include "storage/StatsFile.h"

#include <QApplication>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vo {

namespace {

// Writes `text` on `stream`; false when the stream did not take it all.
bool print(std::FILE* stream, const QString& text) {
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

// Prints `text` on the standard output and returns the exit status: 0, or 1 after saying on
// the standard error why the output did not take it (a full disk, say).
int printOutput(const QString& text) {
    if (print(stdout, text)) return 0;
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    print(stderr,
          programNotice(
              QCoreApplication::translate("GameProgram", "cannot write the output: %1").arg(why)));
    return 1;
}

// Prints the warnings of `commandLine`, then what it asks for, and returns the exit status;
// Start prints only the warnings.
int printAndExit(const CommandLine& commandLine) {
    print(stderr, commandLine.warnings);
    switch (commandLine.action) {
        case CommandLine::Action::PrintVersion:
        case CommandLine::Action::PrintHelp:
            return printOutput(commandLine.text);
        case CommandLine::Action::Solve:
            return printOutput(solveReport(commandLine.solveDeal, commandLine.json));
        case CommandLine::Action::HintPlay:
            return printOutput(hintPlayReport(commandLine.hintPlayDeal, commandLine.json));
        case CommandLine::Action::Fail:
            print(stderr, commandLine.text);
            return 2;
        case CommandLine::Action::Start:
            break;
    }
    return 0;
}

// What a close keeps when the window system is gone: the game in play, kept for the next
// start or counted as abandoned, and the saved statistics. No box can report a failed save any
// more.
void saveWithoutWindow(TForm1& form) {
    form.closeGameInPlay();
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
    // Qt's own options are accepted but change nothing: Qt sees the program's name alone.
    int qtArgc = 1;
    std::array<char*, 2> qtArgv{argv[0], nullptr};
    const CommandLine commandLine = parseCommandLine(arguments);
    // Texts are translated once an application holds the translations, and printing needs no
    // display: what the command line prints is said under an application of its own, the
    // command line read again there for its words, before any window system starts.
    if (commandLine.action != CommandLine::Action::Start || !commandLine.warnings.isEmpty()) {
        const QCoreApplication application(qtArgc, qtArgv.data());
        const Translations translations;
        const int status = printAndExit(parseCommandLine(arguments));
        if (commandLine.action != CommandLine::Action::Start) return status;
    }

    QApplication application(qtArgc, qtArgv.data());
    const Translations translations;
    // Names the desktop entry, so that the desktop shows the game's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("veltano-ombrizo"));
    // A logout or `kill` closes the game from the first instant the window system is up,
    // also while a start-up message shows.
    EndingSignals endingSignals;
    TForm1 form(startDir, commandLine.firstDeal, keptGameFolder());
    endingSignals.attach(form);
    // Qt ends the program at once when the X server or the Wayland compositor goes away.
    const AbruptExit windowSystemGone([&form] { saveWithoutWindow(form); });
    form.show();
    return QApplication::exec();
}

}  // namespace vo
