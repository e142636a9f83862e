// The command line: --help, --version and --solve without a display, an output that cannot be
// written, a bad deal number refused with status 2 and no window, arguments that are not ours
// reported and ignored, and Qt's own options accepted without changing the game's start.

#include "app/CommandLine.h"
#include "app/GameProgram.h"
#include "app/TForm1.h"
#include "core/Position.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>

using namespace vo;

// Checks the command line at three depths. The parser is called directly on argument lists, the
// built program is run as a child process whose streams and exit status are compared whole, and
// the game is started inside this process through runGame. For the in-process starts, a routine
// run by Qt as the application object is made notes the look of the shown window in shared state
// and closes it. initTestCase must come first: it sets the working folder, registers that routine
// and records the plain start which the Qt option rows are measured against. The declaration below
// lets an Action be a column of a data table.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The whole line, newline included, since it is compared both with the parser's warnings and with
// everything the built program writes to its error stream.
const QString BogusIgnored = QStringLiteral("veltano-ombrizo: unknown option '--bogus' ignored\n");

// What a start shows of the options Qt would apply, seen on the shown main window.
struct StartLook {
    // The default equals the value expected later, so an unfilled look cannot be told by its
    // fields; absence is carried by the std::optional around the struct.
    Qt::LayoutDirection applicationDirection = Qt::LeftToRight;
    // Read from the widget apart from the application's, as a widget can be given a direction of
    // its own.
    Qt::LayoutDirection windowDirection = Qt::LeftToRight;
    // Depends on where the tests run, so it is compared with the plain start and not with a fixed
    // name.
    QString platform;
    QString style;
    QString styleSheet;
    // Taken from the QWindow, not the widget, so a title put on the window alone would show here.
    QString windowTitle;
    // The client area without the window frame, as QWidget::geometry() gives it.
    QRect geometry;
};

// Filled by the probe while a start runs; the probe is armed only then.
std::optional<StartLook> seenLook;
// The probe stays registered for the life of the process, so this flag is what keeps it from
// closing a form in an application object made outside startWith.
bool probeArmed = false;

// Runs as each application object is made: once the main window is shown, notes its look
// and closes it, which ends the start.
void probeTheStart() {
    if (!probeArmed) return;
    // No window exists yet while the application object is being made. The zero timer puts the
    // search off until events are processed; it fires once, so a form shown later than that would
    // be neither noted nor closed.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TForm1*>(widget);
            // The cast gives null for other top-level widgets. The visibility test also protects
            // windowHandle() below, which is null until a widget has its native window.
            if (form == nullptr || !form->isVisible()) continue;
            // Copied by value while the application object and the form still live; startWith
            // reads it only after runGame has returned.
            seenLook = StartLook{QGuiApplication::layoutDirection(),
                                 form->layoutDirection(),
                                 QGuiApplication::platformName(),
                                 form->style()->name(),
                                 qApp->styleSheet(),
                                 form->windowHandle()->title(),
                                 form->geometry()};
            form->close();
        }
    });
}

// Starts the game in this process with `arguments` after the program's name and returns
// what the shown window looked like.
std::optional<StartLook> startWith(const QStringList& arguments) {
    // Owns the characters that argv points into, so it must outlive runGame and must not change
    // once the pointers are taken. The first entry stands for argv[0].
    QByteArrayList bytes{QByteArrayLiteral("veltano-ombrizo")};
    for (const QString& argument : arguments) bytes.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The loop variable is a non-const reference so that data() yields a writable buffer inside
    // the list itself; a copy would leave the pointer dangling after each turn.
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    // The C convention of a null after the last argument. It is not counted: for {"-reverse"} the
    // count passed on is 2 while argv holds 3 entries.
    argv.push_back(nullptr);
    // Without this, a start that shows no window would return the look of the start before it.
    seenLook.reset();
    probeArmed = true;
    // Blocks until the game ends, which here depends on the probe closing the form.
    const int status = runGame(static_cast<int>(bytes.size()), argv.data());
    probeArmed = false;
    // An empty result thus means either a non-zero status or a start in which no visible form was
    // found; callers need only test has_value().
    if (status != 0) return std::nullopt;
    return seenLook;
}

// What one child process left behind: its exit code and both streams, decoded from the local 8-bit
// encoding.
struct Run {
    // Stays -1 when the child could not start, ran out of time or crashed, so a status of 0 or
    // more proves a normal exit.
    int status = -1;
    QString output;
    QString errors;
};

// Runs the built program with `arguments` in `folder`, with no display to connect to: making
// an application object there would end the program with Qt's own error rather than the
// status expected.
Run runProgram(const QStringList& arguments, const QString& folder) {
    // A copy: the changes below reach the child but not this process, whose own starts still need
    // their platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Replaces any value inherited from the test's environment. With "offscreen" left in place an
    // application object could be made without a display, and the check would prove nothing.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(VO_PROGRAM_FILE), arguments);
    // A child that failed to start also ends up here, because waitForFinished() then returns
    // false. One still running after ten seconds is killed when the QProcess is destroyed. The
    // exit code means something only after a normal exit, so it is not read before this test.
    if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// Builds the two-line text of a refused command line, the same for the parser's text and for the
// program's error stream. The message "option '--solve' needs a value" becomes "veltano-ombrizo:
// option '--solve' needs a value", followed by the line pointing to --help.
QString refusal(const QString& message) {
    return QStringLiteral("veltano-ombrizo: %1\nTry 'veltano-ombrizo --help'.\n").arg(message);
}

}  // namespace

// Qt Test runs the slots in the order declared here, feeding each one from the slot of the same
// name ending in _data. The data slots run after initTestCase, so they may use the members it
// fills, as the style sheet row does.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void parsing_data();
    void parsing();

    void dealOptions_data();
    void dealOptions();

    void printsWithoutDisplay_data();
    void printsWithoutDisplay();
    void failedOutputIsAnError_data();
    void failedOutputIsAnError();

    void argumentsNotOursAreReportedAndIgnored_data();
    void argumentsNotOursAreReportedAndIgnored();
    void strayArgumentStartsTheGame();

    void solvesAsJson_data();
    void solvesAsJson();
    void solveLeavesTheStatisticsAlone();
    void hintPlayPrintsTheStepsOfTheFollowedHint_data();
    void hintPlayPrintsTheStepsOfTheFollowedHint();

    // The only test after initTestCase that starts the game in this process; coming last, whatever
    // an applied option leaves behind in Qt cannot reach another test.
    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();

private:
    // The current folder of this process from initTestCase on, and the working folder of children
    // that are given no folder of their own. It is deleted together with the test object.
    QTemporaryDir startFolder_;
    // A real sheet on disk, so that -stylesheet has something to load if it were applied.
    QString styleSheetFile_;
    // The look of a start without arguments, written once in initTestCase and only read
    // afterwards.
    StartLook plainStart_;
};

// Prepares what the other slots rely on. When a check in initTestCase fails, Qt Test does not run
// the remaining tests, so none of them meets an empty plainStart_.
void CommandLineTest::initTestCase() {
    QVERIFY(startFolder_.isValid());
    // The starts below keep their statistics in a folder of their own.
    QVERIFY(QDir::setCurrent(startFolder_.path()));
    styleSheetFile_ = startFolder_.filePath(QStringLiteral("red.qss"));
    QFile sheet(styleSheetFile_);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QMainWindow { background: red; }\n");
    sheet.close();

    // Has to precede the first startWith: without the probe nothing would close the window and
    // runGame would not return. It is registered once, as each registration would add another
    // probe to every start.
    qAddPreRoutine(probeTheStart);
    const std::optional<StartLook> plain = startWith({});
    QVERIFY(plain.has_value());
    plainStart_ = *plain;
    // The later comparisons only show that a start equals this one, so what can be known
    // beforehand is checked here against fixed values. Platform, style and geometry vary with the
    // machine and are left as found.
    QCOMPARE(plainStart_.applicationDirection, Qt::LeftToRight);
    QCOMPARE(plainStart_.windowDirection, Qt::LeftToRight);
    QCOMPARE(plainStart_.windowTitle, QStringLiteral("Veltano Ombrizo"));
    QVERIFY(plainStart_.styleSheet.isEmpty());
}

// Rows for parsing(): the argument list without the program's name, the action chosen and the text
// to print, which is empty when the game is to start.
void CommandLineTest::parsing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("text");

    const QString version = QStringLiteral("veltano-ombrizo " VO_VERSION "\n");
    const auto start = CommandLine::Action::Start;
    QTest::newRow("nothing") << QStringList{} << start << QString();
    QTest::newRow("version") << QStringList{"--version"} << CommandLine::Action::PrintVersion
                             << version;
    // A Qt option is stepped over and does not end the search for the program's own options.
    QTest::newRow("Qt option, then version")
        << QStringList{"-reverse", "--version"} << CommandLine::Action::PrintVersion << version;
    QTest::newRow("version decides before a later unknown option")
        << QStringList{"--version", "--bogus"} << CommandLine::Action::PrintVersion << version;
    QTest::newRow("Qt flags, one dash and two")
        << QStringList{"-reverse", "--reverse", "-widgetcount", "-nograb",
                       "-dograb",  "-sync",     "--testability"}
        << start << QString();
    // Names and values alternate as separate arguments, the form Qt accepts for all of these; the
    // next row has those that may also be joined by '='.
    QTest::newRow("Qt options with their values") << QStringList{"-style",
                                                                 "fusion",
                                                                 "-stylesheet",
                                                                 "a.qss",
                                                                 "-platform",
                                                                 "offscreen",
                                                                 "--display",
                                                                 ":0",
                                                                 "-geometry",
                                                                 "10x10+1+1",
                                                                 "-qwindowgeometry",
                                                                 "5x5",
                                                                 "-qwindowtitle",
                                                                 "T",
                                                                 "-title",
                                                                 "T",
                                                                 "-qwindowicon",
                                                                 "i",
                                                                 "-icon",
                                                                 "i",
                                                                 "-platformtheme",
                                                                 "gtk3",
                                                                 "-platformpluginpath",
                                                                 "/p",
                                                                 "-plugin",
                                                                 "evdevmouse",
                                                                 "-session",
                                                                 "s",
                                                                 "-name",
                                                                 "n",
                                                                 "-visual",
                                                                 "33",
                                                                 "-qmljsdebugger",
                                                                 "port:1"}
                                                  << start << QString();
    QTest::newRow("Qt options with '='")
        << QStringList{"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"} << start
        << QString();
    // Qt takes the argument after -qwindowtitle as the title whatever it looks like, so reading it
    // as an option here would put the parser at odds with Qt.
    QTest::newRow("a value that looks like an option is a value")
        << QStringList{"-qwindowtitle", "--bogus"} << start << QString();
}

// Calls the parser alone, with no process and no application object. The warnings are compared in
// argumentsNotOursAreReportedAndIgnored.
void CommandLineTest::parsing() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, text);
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.text, text);
}

// Rows for a child without a display: its exit status and the complete contents of both streams.
// Status 0 goes with a request carried out, 2 with one refused.
void CommandLineTest::printsWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("veltano-ombrizo " VO_VERSION "\n") << QString();
    // The expected text comes from the parser itself, so this row checks that the program prints
    // what the parser returned, not the wording of the help.
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << parseCommandLine({QStringLiteral("--help")}).text << QString();
    // A warning goes to the error stream and changes neither the output nor the status.
    QTest::newRow("unknown option before the version")
        << QStringList{"--bogus", "--version"} << 0
        << QStringLiteral("veltano-ombrizo " VO_VERSION "\n") << BogusIgnored;
    // Printed raw, ESC [2J would clear the terminal. Control characters are expected as
    // hexadecimal escapes and printable ones as they are: ESC gives \x1b, the bell \x07 and U+0085
    // \x85, with "[2J" unchanged between them.
    QTest::newRow("control characters in a bad deal number")
        << QStringList{"--solve", "1\x1b[2J\a\u0085"} << 2 << QString()
        << refusal(QStringLiteral("'1\\x1b[2J\\x07\\x85' is not a deal number (0 to 4294967295)"));
    QTest::newRow("bad deal number to solve")
        << QStringList{"--solve", "12x"} << 2 << QString()
        << refusal(QStringLiteral("'12x' is not a deal number (0 to 4294967295)"));
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number holds; wrapped
    // round it would become deal 0.
    QTest::newRow("bad deal number to play by the hint")
        << QStringList{"--hint-play", "4294967296", "--json"} << 2 << QString()
        << refusal(QStringLiteral("'4294967296' is not a deal number (0 to 4294967295)"));
    QTest::newRow("hint play without its number")
        << QStringList{"--hint-play"} << 2 << QString()
        << refusal(QStringLiteral("option '--hint-play' needs a value"));
    // Both numbers are good here, so only the combination can be the reason for the refusal.
    QTest::newRow("solve and hint play together")
        << QStringList{"--solve", "1", "--hint-play", "1"} << 2 << QString()
        << refusal(QStringLiteral("options '--solve' and '--hint-play' exclude each other"));
    // With --deal the game would otherwise start, so this row shows that the number is refused
    // before an application object is made.
    QTest::newRow("bad deal number to deal")
        << QStringList{"--deal", "99999999999"} << 2 << QString()
        << refusal(QStringLiteral("'99999999999' is not a deal number (0 to 4294967295)"));
}

// Compares the errors first, so that a failing child shows its message in the test log rather than
// just a wrong status.
void CommandLineTest::printsWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    const Run run = runProgram(arguments, startFolder_.path());
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.output, output);
    QCOMPARE(run.status, status);
}

// One row for each kind of text written to standard output, as each must notice a failed write.
void CommandLineTest::failedOutputIsAnError_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("solve") << QStringList{"--solve", "5"};
    QTest::newRow("solve as JSON") << QStringList{"--solve", "5", "--json"};
}

// Does not use runProgram, which reads the output through a pipe that would accept it.
void CommandLineTest::failedOutputIsAnError() {
    QFETCH(QStringList, arguments);
    QProcess program;
    // On Linux this device opens normally and fails each write with ENOSPC. Where output is
    // buffered, the error may appear only at the flush, so a program that checks nothing after
    // printing would still end with 0.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(VO_PROGRAM_FILE), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // 1 stands for output that could not be written, apart from 2 for a refused command line.
    QCOMPARE(program.exitCode(), 1);
    // The reason is built from ENOSPC through strerror, so the expectation follows the system's
    // own wording.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("veltano-ombrizo: cannot write the output: %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
}

// Rows for arguments that are passed over: the action still chosen and the warnings, one line for
// each argument ignored.
void CommandLineTest::argumentsNotOursAreReportedAndIgnored_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("warnings");
    const auto start = CommandLine::Action::Start;
    // Wraps the middle part of a warning. The row for a missing value brings its own semicolon:
    // "option '-style' needs a value;" becomes "veltano-ombrizo: option '-style' needs a value;
    // ignored".
    const auto ignored = [](const char* what) {
        return QStringLiteral("veltano-ombrizo: %1 ignored\n").arg(QLatin1String(what));
    };
    QTest::newRow("a file name") << QStringList{"game.dat"} << start
                                 << ignored("unexpected argument 'game.dat'");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << start << BogusIgnored;
    QTest::newRow("unknown option, then help")
        << QStringList{"--bogus", "--help"} << CommandLine::Action::PrintHelp << BogusIgnored;
    // One dash or two are alike for Qt's options only; the program's own need two.
    QTest::newRow("single-dash help is not ours")
        << QStringList{"-help"} << start << ignored("unknown option '-help'");
    QTest::newRow("lone dash") << QStringList{"-"} << start << ignored("unknown option '-'");
    // Compare the rows of parsing_data, where -style, -stylesheet and -qmljsdebugger do take '='.
    QTest::newRow("'=' where Qt takes none")
        << QStringList{"-platform=xcb"} << start << ignored("unknown option '-platform=xcb'");
    // A Qt option without its value is only warned about, while one of the program's own, such as
    // --solve, is refused for the same lack.
    QTest::newRow("Qt value missing")
        << QStringList{"-style"} << start << ignored("option '-style' needs a value;");
    // The 4 belongs to --deal and is not reported. The warnings follow the order of the arguments,
    // and the tab inside the last one shows as \x09.
    QTest::newRow("several, with a deal")
        << QStringList{"a", "--deal", "4", "b\tc"} << start
        << ignored("unexpected argument 'a'") + ignored("unexpected argument 'b\\x09c'");
    QTest::newRow("control characters shown escaped")
        << QStringList{"\x1b]0;title\a\x7f\u200e"} << start
        << ignored("unexpected argument '\\x1b]0;title\\x07\\x7f\\u200e'");
}

// All warnings of one command line are joined in a single string, so their order and number are
// checked along with their wording.
void CommandLineTest::argumentsNotOursAreReportedAndIgnored() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, warnings);
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.warnings, warnings);
}

void CommandLineTest::strayArgumentStartsTheGame() {
    // The built program, on Qt's offscreen screen, with a stray file name: it says so, starts
    // and runs until SIGTERM closes it as Esc does, saving its statistics.
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Unlike runProgram, this child is meant to get as far as a window, and the offscreen platform
    // lets it do so without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(VO_PROGRAM_FILE), {QStringLiteral("foo")});
    QVERIFY(program.waitForStarted());
    // Still running after three seconds: refused, it would have ended at once.
    QVERIFY2(!program.waitForFinished(3000), "the game did not start");
    // SIGTERM kills a process that does not handle it, and QProcess would then report a crash; the
    // normal exit with 0 checked below shows that the game closed itself.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Qt may add notes of its own after it.
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(errors.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("veltano-ombrizo: unexpected argument 'foo' ignored"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("statistiche.dat"))));
}

// Rows for the options about deals. A column that does not matter for a row's action still needs a
// value; dealOptions() decides which ones are compared.
void CommandLineTest::dealOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    // 64 bits wide, so that the full range up to 4294967295 fits beside -1.
    QTest::addColumn<qint64>("firstDeal");  // -1 for none
    QTest::addColumn<uint>("solveDeal");    // or the deal to play by the hint
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("errors");

    const auto start = CommandLine::Action::Start;
    const auto solve = CommandLine::Action::Solve;
    const auto fail = CommandLine::Action::Fail;
    const QString notANumber = QStringLiteral("'%1' is not a deal number (0 to 4294967295)");
    QTest::newRow("deal") << QStringList{"--deal", "42"} << start << qint64(42) << 0u << false
                          << QString();
    // Deal 0 is a real deal and must not be confused with no deal given.
    QTest::newRow("deal=") << QStringList{"--deal=0"} << start << qint64(0) << 0u << false
                           << QString();
    QTest::newRow("largest deal") << QStringList{"--deal", "4294967295"} << start
                                  << qint64(4294967295) << 0u << false << QString();
    QTest::newRow("deal among Qt's options")
        << QStringList{"-style", "fusion", "--deal", "7", "-reverse"} << start << qint64(7) << 0u
        << false << QString();
    QTest::newRow("the last deal counts") << QStringList{"--deal", "1", "--deal", "2"} << start
                                          << qint64(2) << 0u << false << QString();
    QTest::newRow("solve") << QStringList{"--solve", "17"} << solve << qint64(-1) << 17u << false
                           << QString();
    QTest::newRow("solve as JSON, either order")
        << QStringList{"--json", "--solve=4294967295"} << solve << qint64(-1) << 4294967295u << true
        << QString();
    const auto hintPlay = CommandLine::Action::HintPlay;
    QTest::newRow("hint play") << QStringList{"--hint-play", "8"} << hintPlay << qint64(-1) << 8u
                               << false << QString();
    QTest::newRow("hint play as JSON, keeping the deal")
        << QStringList{"--hint-play=4294967295", "--deal", "3", "--json"} << hintPlay << qint64(3)
        << 4294967295u << true << QString();
    QTest::newRow("solve keeps the deal") << QStringList{"--deal", "3", "--solve", "5"} << solve
                                          << qint64(3) << 5u << false << QString();
    // The 5 is not compared, since dealOptions() returns before the solver's fields when the
    // action is PrintHelp.
    QTest::newRow("help decides before solving")
        << QStringList{"--solve", "5", "--help"} << CommandLine::Action::PrintHelp << qint64(-1)
        << 5u << false << QString();
    QTest::newRow("too large") << QStringList{"--solve", "4294967296"} << fail << qint64(-1) << 0u
                               << false << refusal(notANumber.arg("4294967296"));
    // The argument after --deal is its value even with a leading dash, so the complaint is about
    // the number and not about an unknown option.
    QTest::newRow("negative") << QStringList{"--deal", "-1"} << fail << qint64(-1) << 0u << false
                              << refusal(notANumber.arg("-1"));
    // Only bare digits are accepted: a sign is refused even though 5 itself is in range, and so is
    // the space in " 5" further down.
    QTest::newRow("signed") << QStringList{"--deal=+5"} << fail << qint64(-1) << 0u << false
                            << refusal(notANumber.arg("+5"));
    QTest::newRow("not a number") << QStringList{"--solve", "seven"} << fail << qint64(-1) << 0u
                                  << false << refusal(notANumber.arg("seven"));
    // An empty value is a value given and found bad, so its message differs from that of --solve
    // with nothing after it.
    QTest::newRow("empty") << QStringList{"--solve="} << fail << qint64(-1) << 0u << false
                           << refusal(notANumber.arg(""));
    QTest::newRow("spaces") << QStringList{"--solve", " 5"} << fail << qint64(-1) << 0u << false
                            << refusal(notANumber.arg(" 5"));
    // The value would be 1, but eleven digits are one more than the largest deal number has, and
    // the length alone refuses it.
    QTest::newRow("many digits") << QStringList{"--deal", "00000000001"} << fail << qint64(-1) << 0u
                                 << false << refusal(notANumber.arg("00000000001"));
    QTest::newRow("value missing") << QStringList{"--solve"} << fail << qint64(-1) << 0u << false
                                   << refusal(QStringLiteral("option '--solve' needs a value"));
    QTest::newRow("JSON alone") << QStringList{"--json"} << fail << qint64(-1) << 0u << false
                                << refusal(QStringLiteral(
                                       "option '--json' needs --solve or --hint-play"));
    // Passed over with a warning, as every argument that is not ours.
    QTest::newRow("one dash is not ours")
        << QStringList{"-solve", "5"} << start << qint64(-1) << 0u << false << QString();
}

// Compares only what has a meaning for the action: after a refusal just the text, for a start or
// the help the first deal, and for the two solving actions also the deal number and the JSON flag.
void CommandLineTest::dealOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(qint64, firstDeal);
    QFETCH(uint, solveDeal);
    QFETCH(bool, json);
    QFETCH(QString, errors);
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    if (action == CommandLine::Action::Fail) {
        QCOMPARE(commandLine.text, errors);
        return;
    }
    // has_value() is compared before the number is read, which keeps deal 0 apart from no deal and
    // avoids reading an empty optional.
    QCOMPARE(commandLine.firstDeal.has_value(), firstDeal >= 0);
    if (firstDeal >= 0) QCOMPARE(qint64(*commandLine.firstDeal), firstDeal);
    if (action != CommandLine::Action::Solve && action != CommandLine::Action::HintPlay) return;
    QVERIFY(commandLine.text.isEmpty());
    // One column serves both actions, so the field to compare is picked by the action.
    QCOMPARE(
        action == CommandLine::Action::Solve ? commandLine.solveDeal : commandLine.hintPlayDeal,
        solveDeal);
    QCOMPARE(commandLine.json, json);
}

// Rows for solvesAsJson(). An empty firstPile means that the pile is not compared.
void CommandLineTest::solvesAsJson_data() {
    QTest::addColumn<uint>("deal");
    QTest::addColumn<bool>("winnable");
    QTest::addColumn<QList<int>>("firstPile");
    // Deals 1 and 2, the first winnable and the second not, as the solver's tests know them.
    QTest::newRow("1") << 1u << true << QList<int>{5, 2, 18};
    QTest::newRow("2") << 2u << false << QList<int>{};
}

void CommandLineTest::solvesAsJson() {
    QFETCH(uint, deal);
    QFETCH(bool, winnable);
    QFETCH(QList<int>, firstPile);
    const QString number = QString::number(deal);

    const Run run = runProgram({"--solve", number, "--json"}, startFolder_.path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.errors.isEmpty());
    QVERIFY(run.output.endsWith(QLatin1Char('\n')));
    // Together with the check above, this makes the output exactly one line, its newline at the
    // very end.
    QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject object = document.object();
    // QJsonObject gives its keys sorted, so this checks that there are exactly these four,
    // whatever their order in the output.
    QCOMPARE(object.keys(), (QStringList{"deal", "moves", "piles", "winnable"}));
    QCOMPARE(object["deal"].toInteger(), qint64(deal));
    QCOMPARE(object["winnable"].toBool(true), winnable);

    const QJsonArray piles = object["piles"].toArray();
    QCOMPARE(piles.size(), 16);
    std::set<int> cards;
    for (const QJsonValue& pile : piles) {
        QVERIFY(pile.toArray().size() == 2 || pile.toArray().size() == 3);
        // Anything that is not a number becomes -1, which would then be the smallest entry and
        // fail the check for 0 below.
        for (const QJsonValue& card : pile.toArray()) cards.insert(card.toInt(-1));
    }
    // Forty different whole numbers with 0 as the smallest and 39 as the largest can only be 0 to
    // 39, so every card is on the table.
    QCOMPARE(cards.size(), size_t(40));
    QCOMPARE(*cards.begin(), 0);
    QCOMPARE(*cards.rbegin(), 39);
    if (!firstPile.isEmpty()) {
        QList<int> first;
        for (const QJsonValue& card : piles[0].toArray()) first.append(card.toInt());
        QCOMPARE(first, firstPile);
    }

    // A winning line lays every card on its foundation; each move goes to a foundation or a
    // pile index.
    const QJsonArray moves = object["moves"].toArray();
    int laid = 0;
    for (const QJsonValue& move : moves) {
        const QJsonValue to = move.toObject()["to"];
        if (to == QJsonValue(QStringLiteral("foundation"))) {
            ++laid;
        } else {
            QVERIFY(to.isDouble() && to.toInt() >= 0 && to.toInt() < 16);
        }
    }
    // Forty cards laid are the whole pack. For a deal that cannot be won, no move to a foundation
    // may be listed at all.
    QCOMPARE(laid, winnable ? 40 : 0);

    // The same in words: the table, the verdict and as many moves.
    const Run words = runProgram({"--solve", number}, startFolder_.path());
    QCOMPARE(words.status, 0);
    QVERIFY(words.output.startsWith(QStringLiteral("Deal %1\n").arg(number)));
    // Compared with winnable rather than just required, so each verdict must be there when it is
    // true and missing when it is not. The leading newline ties the words to the start of a line.
    QCOMPARE(words.output.contains(QStringLiteral("\nWinnable in %1 moves").arg(moves.size())),
             winnable);
    QCOMPARE(words.output.endsWith(QStringLiteral("\nNot winnable.\n")), !winnable);
    // The pile that reads 5, 2, 18 in JSON. With ten cards to a suit and ranks counted from 0, 5
    // and 2 are the 6 and 3 of coins, and 18 is rank 8 of the next suit, the knight of swords.
    if (deal == 1) {
        QVERIFY(words.output.contains(
            QStringLiteral("\n  1: [6 of coins], [3 of coins], knight of swords\n")));
    }
}

// Puts a known statistics file in a fresh folder and runs the program there in ways that play no
// game; neither the file nor the folder's contents may change.
void CommandLineTest::solveLeavesTheStatisticsAlone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("statistiche.dat"));
    // The two bytes set below make the contents differ from plain zeros, so a file written anew
    // with empty counts would be noticed.
    QByteArray counts(172, '\0');
    counts[0] = 3;
    counts[4] = 8;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(counts);
    file.close();

    for (const QStringList& arguments :
         {QStringList{"--solve", "1"}, QStringList{"--solve", "1", "--json"},
          QStringList{"--solve", "x"}, QStringList{"--deal", "5", "--help"}}) {
        // Only a normal exit is asked for, as the statuses differ: the row with "x" is refused.
        // Without this check, a child that failed to start would pass for one that left the file
        // alone.
        QVERIFY(runProgram(arguments, folder.path()).status >= 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), counts);
        file.close();
    }
    // Nor may the program leave a file of its own beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"statistiche.dat"});
}

void CommandLineTest::hintPlayPrintsTheStepsOfTheFollowedHint_data() {
    QTest::addColumn<uint>("deal");
    QTest::addColumn<bool>("won");
    // Deal 105 the hint wins; deal 2 no one can.
    QTest::newRow("won") << 105u << true;
    QTest::newRow("lost") << 2u << false;
}

// Replays the printed steps on a table dealt here, checking each against the rules before it is
// carried out, so a wrong step fails at the point where it occurs.
void CommandLineTest::hintPlayPrintsTheStepsOfTheFollowedHint() {
    QFETCH(uint, deal);
    QFETCH(bool, won);
    const QString number = QString::number(deal);
    // Gives --json first and the deal with '=', while the run in words further down uses the
    // separate form.
    const Run run = runProgram({"--json", "--hint-play=" + number}, startFolder_.path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.errors.isEmpty());
    QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.output.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys(), (QStringList{"deal", "steps", "won"}));
    QCOMPARE(object["deal"].toInteger(), qint64(deal));
    // The default is the opposite of what is expected, so a value that is not a boolean fails in
    // both rows.
    QCOMPARE(object["won"].toBool(!won), won);

    // Every step is legal from the dealt table on, turns only uncover, and the end is as told.
    Position table = DealPosition(deal);
    const QJsonArray steps = object["steps"].toArray();
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        if (step.contains(QStringLiteral("turn"))) {
            QCOMPARE(step.keys(), QStringList{"turn"});
            Pile& pile = table.piles[size_t(step["turn"].toInt(-1))];
            // A card may be turned only when the whole pile is face down. With 2 cards and
            // faceDown 2, the count drops to 1 and the last card becomes playable.
            QVERIFY(pile.faceDown > 0 && pile.faceDown == int(pile.cards.size()));
            --pile.faceDown;
            // Turning a card is a step of its own and no Move, so Play() is not called for it.
            continue;
        }
        QCOMPARE(step.keys(), (QStringList{"card", "to"}));
        const Move move{step["card"].toInt(-1),
                        step["to"] == QJsonValue(QStringLiteral("foundation"))
                            ? ToFoundation
                            : step["to"].toInt(-1)};
        // A step names the card but not the pile it leaves, so the pile is searched for by its
        // last card. Requiring more cards than faceDown means that card faces up, and also keeps
        // back() from being called on an empty pile.
        const auto from = std::find_if(table.piles.begin(), table.piles.end(), [&](const Pile& p) {
            return int(p.cards.size()) > p.faceDown && p.cards.back() == move.card;
        });
        QVERIFY(from != table.piles.end());
        if (move.to == ToFoundation) {
            // The foundation of a suit takes its cards in order of rank, so its entry must equal
            // the rank of the card now laid.
            QCOMPARE(rankOf(move.card), table.foundations[size_t(suitOf(move.card))]);
        } else {
            const Pile& onto = table.piles[size_t(move.to)];
            // A card goes onto the face-up last card numbered one higher, such as 4 onto 5. An
            // empty pile fails the first half, so nothing may be moved there.
            QVERIFY(int(onto.cards.size()) > onto.faceDown && onto.cards.back() == move.card + 1);
        }
        Play(table, move);
    }
    QCOMPARE(IsWon(table), won);

    // The same in words, as many steps.
    const Run words = runProgram({"--hint-play", number}, startFolder_.path());
    QCOMPARE(words.status, 0);
    QVERIFY(words.output.startsWith(QStringLiteral("Deal %1 played by the hint:\n").arg(number)));
    // One line for each step, plus the heading and the verdict: 50 steps make 52 lines.
    QCOMPARE(words.output.count(QLatin1Char('\n')), steps.size() + 2);
    QVERIFY(words.output.endsWith(
        won ? QStringLiteral("\nWon in %1 steps.\n").arg(steps.size())
            : QStringLiteral("\nLost after %1 steps: no moves left.\n").arg(steps.size())));
}

// Rows of Qt options that would each show in some field of StartLook if Qt were allowed to apply
// them.
void CommandLineTest::qtOptionsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Another title"};
    // Another platform plugin that comes with Qt; if it were applied, platformName() would differ
    // from the plain start.
    QTest::newRow("-platform") << QStringList{"-platform", "minimal"};
    // Last: once applied, Qt keeps a style sheet, a style and a reversed direction for every
    // later application object.
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", styleSheetFile_};
    QTest::newRow("-style") << QStringList{"-style", "windows"};
    QTest::newRow("-style=") << QStringList{"-style=windows"};
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("--reverse") << QStringList{"--reverse"};
    QTest::newRow("all at once") << QStringList{"-reverse",      "-style",        "windows",
                                                "-qwindowtitle", "Another title", "-widgetcount"};
}

// Starts the game in this process with the row's options and compares every field of its look with
// the plain start. The directions are compared with the fixed value that initTestCase found there.
void CommandLineTest::qtOptionsChangeNothing() {
    QFETCH(QStringList, arguments);
    const std::optional<StartLook> look = startWith(arguments);
    QVERIFY2(look.has_value(), "the game did not start and close normally");
    QCOMPARE(look->applicationDirection, Qt::LeftToRight);
    QCOMPARE(look->windowDirection, Qt::LeftToRight);
    QCOMPARE(look->platform, plainStart_.platform);
    QCOMPARE(look->style, plainStart_.style);
    QCOMPARE(look->styleSheet, plainStart_.styleSheet);
    QCOMPARE(look->windowTitle, plainStart_.windowTitle);
    QCOMPARE(look->geometry, plainStart_.geometry);
}

// Makes no application object for the tests: runGame needs to make its own at each start, and Qt
// allows only one at a time. The QProcess tests manage without one because their waiting calls
// need no running event loop.
QTEST_APPLESS_MAIN(CommandLineTest)

#include "tst_commandline.moc"
