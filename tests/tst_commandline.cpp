// The command line: --help and --version without a display, an unknown option refused with
// status 2 and no window, and Qt's own options accepted without changing the game's start.

#include "app/CommandLine.h"
#include "app/GameProgram.h"
#include "app/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

using namespace vo;

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

const QString UnknownBogus =
    QStringLiteral("veltano-ombrizo: unknown option '--bogus'\nTry 'veltano-ombrizo --help'.\n");

// What a start shows of the options Qt would apply, seen on the shown main window.
struct StartLook {
    Qt::LayoutDirection applicationDirection = Qt::LeftToRight;
    Qt::LayoutDirection windowDirection = Qt::LeftToRight;
    QString platform;
    QString style;
    QString styleSheet;
    QString windowTitle;
    QRect geometry;
};

// Filled by the probe while a start runs; the probe is armed only then.
std::optional<StartLook> seenLook;
bool probeArmed = false;

// Runs as each application object is made: once the main window is shown, notes its look
// and closes it, which ends the start.
void probeTheStart() {
    if (!probeArmed) return;
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TForm1*>(widget);
            if (form == nullptr || !form->isVisible()) continue;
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
    QByteArrayList bytes{QByteArrayLiteral("veltano-ombrizo")};
    for (const QString& argument : arguments) bytes.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    argv.push_back(nullptr);
    seenLook.reset();
    probeArmed = true;
    const int status = runGame(static_cast<int>(bytes.size()), argv.data());
    probeArmed = false;
    if (status != 0) return std::nullopt;
    return seenLook;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void parsing_data();
    void parsing();

    void printsWithoutDisplay_data();
    void printsWithoutDisplay();

    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();

private:
    QTemporaryDir startFolder_;
    QString styleSheetFile_;
    StartLook plainStart_;
};

void CommandLineTest::initTestCase() {
    QVERIFY(startFolder_.isValid());
    // The starts below keep their statistics in a folder of their own.
    QVERIFY(QDir::setCurrent(startFolder_.path()));
    styleSheetFile_ = startFolder_.filePath(QStringLiteral("red.qss"));
    QFile sheet(styleSheetFile_);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QMainWindow { background: red; }\n");
    sheet.close();

    qAddPreRoutine(probeTheStart);
    const std::optional<StartLook> plain = startWith({});
    QVERIFY(plain.has_value());
    plainStart_ = *plain;
    QCOMPARE(plainStart_.applicationDirection, Qt::LeftToRight);
    QCOMPARE(plainStart_.windowDirection, Qt::LeftToRight);
    QCOMPARE(plainStart_.windowTitle, QStringLiteral("Veltano Ombrizo"));
    QVERIFY(plainStart_.styleSheet.isEmpty());
}

void CommandLineTest::parsing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("text");

    const QString version = QStringLiteral("veltano-ombrizo " VO_VERSION "\n");
    const auto start = CommandLine::Action::Start;
    const auto fail = CommandLine::Action::Fail;
    QTest::newRow("nothing") << QStringList{} << start << QString();
    QTest::newRow("version") << QStringList{"--version"} << CommandLine::Action::PrintVersion
                             << version;
    QTest::newRow("Qt option, then version")
        << QStringList{"-reverse", "--version"} << CommandLine::Action::PrintVersion << version;
    QTest::newRow("version decides before a later unknown option")
        << QStringList{"--version", "--bogus"} << CommandLine::Action::PrintVersion << version;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << fail << UnknownBogus;
    QTest::newRow("unknown option decides before a later help")
        << QStringList{"--bogus", "--help"} << fail << UnknownBogus;
    QTest::newRow("single-dash help is not ours")
        << QStringList{"-help"} << fail
        << QStringLiteral(
               "veltano-ombrizo: unknown option '-help'\nTry 'veltano-ombrizo --help'.\n");
    QTest::newRow("operand") << QStringList{"game.dat"} << fail
                             << QStringLiteral(
                                    "veltano-ombrizo: unexpected argument 'game.dat'\n"
                                    "Try 'veltano-ombrizo --help'.\n");
    QTest::newRow("lone dash") << QStringList{"-"} << fail
                               << QStringLiteral(
                                      "veltano-ombrizo: unknown option '-'\n"
                                      "Try 'veltano-ombrizo --help'.\n");
    QTest::newRow("Qt value missing") << QStringList{"-style"} << fail
                                      << QStringLiteral(
                                             "veltano-ombrizo: option '-style' needs a value\n"
                                             "Try 'veltano-ombrizo --help'.\n");
    QTest::newRow("'=' where Qt takes none")
        << QStringList{"-platform=xcb"} << fail
        << QStringLiteral(
               "veltano-ombrizo: unknown option '-platform=xcb'\n"
               "Try 'veltano-ombrizo --help'.\n");
    QTest::newRow("Qt flags, one dash and two")
        << QStringList{"-reverse", "--reverse", "-widgetcount", "-nograb",
                       "-dograb",  "-sync",     "--testability"}
        << start << QString();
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
    QTest::newRow("a value that looks like an option is a value")
        << QStringList{"-qwindowtitle", "--bogus"} << start << QString();
}

void CommandLineTest::parsing() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, text);
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.text, text);
}

void CommandLineTest::printsWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("veltano-ombrizo " VO_VERSION "\n") << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << parseCommandLine({QStringLiteral("--help")}).text << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString() << UnknownBogus;
    QTest::newRow("unknown option after Qt's")
        << QStringList{"-reverse", "-style", "fusion", "--bogus"} << 2 << QString() << UnknownBogus;
}

void CommandLineTest::printsWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The X platform with no display to connect to: making an application object would end
    // the program with Qt's own error rather than the status expected.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(startFolder_.path());
    program.start(QStringLiteral(VO_PROGRAM_FILE), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(program.exitCode(), status);
}

void CommandLineTest::qtOptionsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Another title"};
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

QTEST_APPLESS_MAIN(CommandLineTest)

#include "tst_commandline.moc"
