#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vo {

// What the program does with its command line.
struct CommandLine {
    enum class Action {
        Start,         // play: no option of ours, at most Qt's own, which change nothing
        PrintVersion,  // print `text` on the standard output and exit with 0
        PrintHelp,     // print `text` on the standard output and exit with 0
        Solve,         // print deal `solveDeal` and its verdict, as JSON if `json`; exit with 0
        HintPlay,      // print deal `hintPlayDeal` played by the hint, as JSON if `json`; exit 0
        Fail,          // print `text` on the standard error and exit with 2
    };
    Action action = Action::Start;
    QString text;  // the lines to print, each ending in a newline; empty for Start and Solve
    // Arguments passed over, one line each, to print on the standard error before acting.
    QString warnings;
    std::optional<std::uint32_t> firstDeal;  // --deal: the number the first "New game" deals
    std::uint32_t solveDeal = 0;
    std::uint32_t hintPlayDeal = 0;
    bool json = false;
};

// A deal number: decimal digits alone, from 0 to 4294967295; none for anything else.
std::optional<std::uint32_t> parseDealNumber(const QString& text);

// Reads the arguments after the program's name, in order: --help and --version decide at
// once; --deal N, --solve N and --hint-play N (N from 0 to 4294967295, as the next argument
// or after '=') and --json (only with --solve or --hint-play, which exclude each other) are
// noted, the last of each counting; a bad or missing value of these fails with a message
// naming it and the usage hint. The options Qt knows (with their value, where they take one)
// are passed over; anything else is passed over with a warning. Control characters of an
// argument are shown escaped ("\x1b").
CommandLine parseCommandLine(const QStringList& arguments);

// A line of the program's own for the standard error: its name, `message` and a newline.
QString programNotice(const QString& message);

}  // namespace vo
