/*
 * Turns the argument list into one CommandLine value holding the action to take, the text to print
 * and the warnings gathered on the way; printing and exiting are left to the caller. The arguments
 * are read from left to right, and a request for help or the version, or a bad value, ends the
 * reading at once. Qt's options are looked up in a table just to tell them from unknown ones and
 * to step over their values. Rules between options are checked after the loop, so they hold in
 * whatever order the options come.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>

#include <array>

namespace vo {

namespace {

const QString ProgramName = QStringLiteral("veltano-ombrizo");

// The options of QGuiApplication, QApplication and the X11 platform, without their leading
// dash: Qt takes each with one dash or two. Those with a value take it as the next argument,
// and -style, -stylesheet and -qmljsdebugger also after '='.
struct QtOption {
    QLatin1StringView name;
    bool takesValue;
    bool valueAfterEquals;
};
// The count has to match the list. A larger one would add entries with an empty name, which a lone
// "-" would then match.
constexpr std::array<QtOption, 23> QtOptions{{
    {QLatin1StringView("platform"), true, false},
    {QLatin1StringView("platformpluginpath"), true, false},
    {QLatin1StringView("platformtheme"), true, false},
    {QLatin1StringView("plugin"), true, false},
    {QLatin1StringView("qmljsdebugger"), true, true},
    {QLatin1StringView("qwindowgeometry"), true, false},
    {QLatin1StringView("qwindowicon"), true, false},
    {QLatin1StringView("qwindowtitle"), true, false},
    {QLatin1StringView("reverse"), false, false},
    {QLatin1StringView("session"), true, false},
    {QLatin1StringView("testability"), false, false},
    {QLatin1StringView("style"), true, true},
    {QLatin1StringView("stylesheet"), true, true},
    {QLatin1StringView("widgetcount"), false, false},
    {QLatin1StringView("display"), true, false},
    {QLatin1StringView("geometry"), true, false},
    {QLatin1StringView("title"), true, false},
    {QLatin1StringView("icon"), true, false},
    {QLatin1StringView("name"), true, false},
    {QLatin1StringView("visual"), true, false},
    {QLatin1StringView("nograb"), false, false},
    {QLatin1StringView("dograb"), false, false},
    {QLatin1StringView("sync"), false, false},
}};

// Compares the whole name, case included. The pointer leads into the constant table and stays
// valid; an unknown name gives nullptr.
const QtOption* findQtOption(const QString& name) {
    for (const QtOption& option : QtOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// VO_VERSION has to be a string literal, as the compiler joins it with the line break.
QString versionText() { return ProgramName + QLatin1Char(' ') + QStringLiteral(VO_VERSION "\n"); }

QString helpText() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [OPTION]\n"
               "A patience card game with a 40-card Italian-suited deck.\n"
               "\n"
               "  --help       print this help and exit\n"
               "  --version    print the version and exit\n"
               "  --deal N     make the first \"New game\" deal number N\n"
               "  --solve N    print deal N's table and whether it can be won, with a winning\n"
               "               line of moves, and exit\n"
               "  --hint-play N\n"
               "               play deal N from its dealt table by the hint alone, print each\n"
               "               step and whether it won, and exit\n"
               "  --json       with --solve or --hint-play, print that as one JSON object\n"
               "\n"
               "A deal number is a whole number from 0 to 4294967295; the same number always\n"
               "deals the same table.\n"
               "\n"
               "The options of Qt, such as -style or -platform, are accepted and change nothing;\n"
               "other arguments are reported and ignored.\n")
        .arg(ProgramName);
}

// `commandLine`, with the warnings so far, decided: it prints `text`.
CommandLine printing(CommandLine commandLine, CommandLine::Action action, const QString& text) {
    // `commandLine` is a copy, so the warnings gathered so far travel on with the result while the
    // parser's own value is left alone.
    commandLine.action = action;
    commandLine.text = text;
    return commandLine;
}

// `message` comes without program name or line break, which programNotice adds; a second line then
// points to --help.
CommandLine failure(const CommandLine& commandLine, const QString& message) {
    return printing(
        commandLine, CommandLine::Action::Fail,
        programNotice(message) +
            QCoreApplication::translate("CommandLine", "Try '%1 --help'.\n").arg(ProgramName));
}

// The argument as a terminal may show it: control characters written as escapes.
QString shown(const QString& argument) {
    QString text;
    // Goes by whole code points, so a character outside the 16-bit range is not split into its two
    // surrogates.
    for (const char32_t point : argument.toUcs4()) {
        if (QChar::isPrint(point)) {
            text += QString::fromUcs4(&point, 1);
        } else if (point <= 0xFF) {
            // An escape character, 0x1B, becomes \x1b.
            text += QStringLiteral("\\x%1").arg(uint(point), 2, 16, QLatin1Char('0'));
        } else {
            text += QStringLiteral("\\u%1").arg(uint(point), 4, 16, QLatin1Char('0'));
        }
    }
    return text;
}

}  // namespace

std::optional<std::uint32_t> parseDealNumber(const QString& text) {
    // The largest deal number has ten digits, and ten digits fit easily in 64 bits, so the
    // conversion below cannot overflow. Leading zeros count: "0000000007" is 7, but one more zero
    // is refused.
    if (text.isEmpty() || text.size() > 10) return std::nullopt;
    for (QChar digit : text) {
        // Only ASCII digits pass, so a sign, a blank or a digit of another script makes the text
        // invalid.
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return std::nullopt;
    }
    const qulonglong value = text.toULongLong();
    // Ten digits can still exceed 32 bits: 4294967296 is refused here rather than wrapped to 0 by
    // the cast.
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Expects the arguments without the program's own path, which would otherwise be reported as an
// unexpected argument.
CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    bool solve = false;
    bool hintPlay = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Whatever ends the reading first wins: "--help --deal x" prints the help, while "--deal x
        // --help" fails on the x.
        if (argument == QLatin1StringView("--help")) {
            return printing(result, CommandLine::Action::PrintHelp, helpText());
        }
        if (argument == QLatin1StringView("--version")) {
            return printing(result, CommandLine::Action::PrintVersion, versionText());
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            result.warnings += programNotice(
                QCoreApplication::translate("CommandLine", "unexpected argument '%1' ignored")
                    .arg(shown(argument)));
            continue;
        }
        // Matches the bare option only; "--json=1" falls through to the Qt table and is reported
        // as unknown.
        if (argument == QLatin1StringView("--json")) {
            result.json = true;
            continue;
        }
        // The part before the first '=', or the whole argument when there is none: "--deal=5"
        // gives "--deal".
        const QString ours = argument.section(QLatin1Char('='), 0, 0);
        if (ours == QLatin1StringView("--deal") || ours == QLatin1StringView("--solve") ||
            ours == QLatin1StringView("--hint-play")) {
            QString value;
            if (ours.size() < argument.size()) {
                // Skips the name and its '='. "--deal=" leaves an empty value, which
                // parseDealNumber refuses.
                value = argument.mid(ours.size() + 1);
            } else if (++i < arguments.size()) {
                // The next argument is the value whatever it looks like, so "--deal --json" fails
                // because "--json" is no deal number.
                value = arguments[i];
            } else {
                return failure(
                    result, QCoreApplication::translate("CommandLine", "option '%1' needs a value")
                                .arg(argument));
            }
            const std::optional<std::uint32_t> number = parseDealNumber(value);
            if (!number) {
                return failure(result,
                               QCoreApplication::translate(
                                   "CommandLine", "'%1' is not a deal number (0 to 4294967295)")
                                   .arg(shown(value)));
            }
            if (ours == QLatin1StringView("--deal")) {
                // A repeated option overwrites the earlier one: "--deal 3 --deal 8" leaves 8.
                result.firstDeal = number;
            } else if (ours == QLatin1StringView("--hint-play")) {
                hintPlay = true;
                result.hintPlayDeal = *number;
            } else {
                solve = true;
                result.solveDeal = *number;
            }
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? name : name.left(equals);
        const QtOption* option = findQtOption(key);
        // "-style=fusion" passes, but "-platform=offscreen" is reported, since that option takes
        // its value only as the next argument.
        if (option == nullptr || (equals >= 0 && !option->valueAfterEquals)) {
            result.warnings += programNotice(
                QCoreApplication::translate("CommandLine", "unknown option '%1' ignored")
                    .arg(shown(argument)));
        } else if (equals < 0 && option->takesValue && ++i == arguments.size()) {
            // The ++i in the condition is also what steps over a value: for "-style fusion" it
            // moves to "fusion", which is then not reported as unexpected. This warning appears
            // only when no argument is left.
            result.warnings += programNotice(
                QCoreApplication::translate("CommandLine", "option '%1' needs a value; ignored")
                    .arg(shown(argument)));
        }
    }
    if (solve && hintPlay) {
        return failure(
            result, QCoreApplication::translate(
                        "CommandLine", "options '--solve' and '--hint-play' exclude each other"));
    }
    // Checked after the loop, so "--json --solve 5" is as good as "--solve 5 --json".
    if (result.json && !solve && !hintPlay)
        return failure(result, QCoreApplication::translate(
                                   "CommandLine", "option '--json' needs --solve or --hint-play"));
    if (solve) result.action = CommandLine::Action::Solve;
    if (hintPlay) result.action = CommandLine::Action::HintPlay;
    return result;
}

// Ends each notice with a line break, so that notices can simply be appended to one another in
// `warnings`.
QString programNotice(const QString& message) {
    return ProgramName + QStringLiteral(": ") + message + QLatin1Char('\n');
}

}  // namespace vo
