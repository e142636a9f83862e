#include "app/CommandLine.h"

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

const QtOption* findQtOption(const QString& name) {
    for (const QtOption& option : QtOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

QString versionText() { return ProgramName + QLatin1Char(' ') + QStringLiteral(VO_VERSION "\n"); }

QString helpText() {
    return QStringLiteral(
               "Usage: %1 [OPTION]\n"
               "A patience card game with a 40-card Italian-suited deck.\n"
               "\n"
               "  --help     print this help and exit\n"
               "  --version  print the version and exit\n"
               "\n"
               "The options of Qt, such as -style or -platform, are accepted and change nothing.\n")
        .arg(ProgramName);
}

CommandLine failure(const QString& message) {
    return {CommandLine::Action::Fail,
            QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(ProgramName, message)};
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1StringView("--help")) {
            return {CommandLine::Action::PrintHelp, helpText()};
        }
        if (argument == QLatin1StringView("--version")) {
            return {CommandLine::Action::PrintVersion, versionText()};
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            return failure(QStringLiteral("unexpected argument '%1'").arg(argument));
        }
        const QString name = argument.mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? name : name.left(equals);
        const QtOption* option = findQtOption(key);
        if (option == nullptr || (equals >= 0 && !option->valueAfterEquals)) {
            return failure(QStringLiteral("unknown option '%1'").arg(argument));
        }
        if (equals < 0 && option->takesValue && ++i == arguments.size()) {
            return failure(QStringLiteral("option '%1' needs a value").arg(argument));
        }
    }
    return {};
}

}  // namespace vo
