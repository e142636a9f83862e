#pragma once

#include <QString>
#include <QStringList>

namespace vo {

// What the program does with its command line.
struct CommandLine {
    enum class Action {
        Start,         // play: no option of ours, at most Qt's own, which change nothing
        PrintVersion,  // print `text` on the standard output and exit with 0
        PrintHelp,     // print `text` on the standard output and exit with 0
        Fail,          // print `text` on the standard error and exit with 2
    };
    Action action = Action::Start;
    QString text;  // the lines to print, each ending in a newline; empty for Start
};

// Reads the arguments after the program's name, in order: --help and --version decide at
// once; the options Qt knows (with their value, where they take one) are passed over; anything
// else, or a Qt option missing its value, fails with a message naming it and the usage hint.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace vo
