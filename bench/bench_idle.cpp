// The CPU the game takes while nobody plays, as a share of one core: the process's CPU time
// over spells of its event loop idling, first on the empty table before any deal (no clock),
// then on a dealt table with the game clock ticking once a second. Runs offscreen unless
// told otherwise (bench/report.sh runs it on an X server, as a player would).
//
//   bench_idle [spells of each kind, default 5] [seconds a spell, default 3]

#include "Median.h"
#include "ReportRow.h"

#include "app/TForm1.h"
#include "platform/Pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vo;

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Percent of one core used while the event loop idles for `seconds`.
double idleCpuPercent(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpuBefore = processCpuSeconds();
    wall.start();
    loop.exec();
    const double cpu = processCpuSeconds() - cpuBefore;
    return 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9);
}

std::vector<double> idleSpells(int spells, int seconds) {
    std::vector<double> percents;
    for (int i = 0; i < spells; ++i) percents.push_back(idleCpuPercent(seconds));
    return percents;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int spells = argc > 1 ? std::atoi(argv[1]) : 5;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 3;
    const QString platform = QGuiApplication::platformName();
    TForm1 form{StartFolder()};  // keeps no statistics
    form.show();
    // The window's first paints are start-up, not idling.
    idleCpuPercent(1);

    const std::vector<double> noClock = idleSpells(spells, seconds);
    Pump::setSleeper([](int) {});
    form.Nuovapartita1Click();
    Pump::setSleeper({});
    idleCpuPercent(1);
    const std::vector<double> clock = idleSpells(spells, seconds);

    std::printf("platform: %s, %d spells of %d s each\n", qPrintable(platform), spells, seconds);
    std::printf("idle before any deal:     %.3f%% of a core (%.3f to %.3f)\n", median(noClock),
                percentile(noClock, 0), percentile(noClock, 1));
    std::printf("idle with the clock on:   %.3f%% of a core (%.3f to %.3f)\n", median(clock),
                percentile(clock, 0), percentile(clock, 1));
    const QString spellsText =
        QStringLiteral("%1, median of %2 spells of %3 s").arg(platform).arg(spells).arg(seconds);
    printReportRow(formatted("Idle CPU before any deal, no clock (%s)", qPrintable(spellsText)),
                   formatted("%.3f%% of a core", median(noClock)), "-");
    printReportRow(formatted("Idle CPU with the clock running (%s)", qPrintable(spellsText)),
                   formatted("%.3f%% of a core", median(clock)), "-", "under 0.5% of a core",
                   yesNo(median(clock) < 0.5));
    return 0;
}
