// A whole deal with its real pauses, against the floor those pauses add up to (forty cards,
// one pause each): what a deal costs beyond them is making the cards and repainting the table.
// Runs offscreen unless told otherwise.
//
//   bench_deal [deals, default 7]

#include "Median.h"
#include "RealPauses.h"
#include "ReportRow.h"

#include "app/TForm1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vo;

namespace {

PausedRun timeDeal(TForm1& form) {
    return timeWithRealPauses([&form] { form.Nuovapartita1Click(); });
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 7;
    TForm1 form{StartFolder()};  // keeps no statistics
    form.show();
    QCoreApplication::processEvents();

    // The first deal also decodes the card pictures, which the game loads on first use.
    const PausedRun first = timeDeal(form);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("first deal, decoding the cards: wall %.1f ms, floor %.0f ms\n", first.wallMs,
                first.floorMs);
    std::vector<double> wall;
    std::vector<double> overshoot;
    std::vector<double> work;
    double floorMs = 0;
    for (int i = 0; i < count; ++i) {
        const PausedRun deal = timeDeal(form);
        wall.push_back(deal.wallMs);
        overshoot.push_back(deal.asleepMs - deal.floorMs);
        work.push_back(deal.wallMs - deal.asleepMs);
        floorMs = deal.floorMs;
    }
    std::printf(
        "deal, median of %d: wall %.1f ms (%.1f to %.1f), floor %.0f ms; pauses overslept "
        "%.1f ms, work %.1f ms\n",
        count, median(wall), percentile(wall, 0), percentile(wall, 1), floorMs, median(overshoot),
        median(work));
    const double beyond = median(wall) / floorMs - 1.0;
    printReportRow(formatted("Whole deal, real pauses (%s, median of %d)",
                             qPrintable(QGuiApplication::platformName()), count),
                   formatted("%.1f ms", median(wall)),
                   formatted("floor of pauses %.0f ms: %+.2f%%", floorMs, beyond * 100.0),
                   "within 2% of the floor", yesNo(beyond <= 0.02));
    return 0;
}
