// Figures of the victory animation: the work of one frame (the blended draw of a card and
// the repaint it causes) without the pause, and the wall time of a whole forty-card run
// against the sum of its pauses. Runs offscreen unless told otherwise; bench/report.sh runs
// it at 1x and again on a 2x screen (QT_SCALE_FACTOR=2), where the view draws four times the
// pixels.
//
//   bench_victory [whole runs, default 3]

#include "Median.h"
#include "RealPauses.h"
#include "ReportRow.h"

#include "app/TForm1.h"
#include "platform/ColorKey.h"
#include "platform/ImgView32.h"
#include "platform/Pump.h"
#include "core/Timings.h"
#include "support/PlainCards.h"
#include "victory/VictoryRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vo;

namespace {

// Adds up the pixels the view is asked to repaint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += qint64(r.width()) * r.height();
            }
        }
        return false;
    }
};

// "offscreen, 2x": where the figures were taken.
std::string screenText() {
    return formatted("%s, %gx", qPrintable(QGuiApplication::platformName()),
                     QGuiApplication::primaryScreen()->devicePixelRatio());
}

void dealQuickly(TForm1& form) {
    const Pump::Sleeper previous = Pump::setSleeper([](int) {});
    form.Nuovapartita1Click();
    Pump::setSleeper(previous);
}

// The blended draw alone: a card onto a view's surface, the way a flight moves it, at the
// screen's density.
void benchBlendedDraw(TForm1& form) {
    const qreal ratio = form.devicePixelRatioF();
    ImgView32 view;
    view.resize(594, 540);
    view.resetSurface(ratio, QColor(0, 128, 0));
    const QImage card = withColorKey(form.cardPictures().image(9, ratio), ratio);
    constexpr int Draws = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Draws; ++i) {
        view.drawPicture({qRound((51 + (i * 3) % 540) * ratio), qRound((i * 7) % 440 * ratio)},
                         card);
    }
    std::printf("blended draw of a %d x %d card:        %8.2f us\n", card.width(), card.height(),
                double(timer.nsecsElapsed()) / Draws / 1000.0);
}

// Whole runs with the pause taken out: the time from one pause to the next is one frame's
// work (draw, pump with its repaint, and the step of the flight).
void benchFrameWork(TForm1& form) {
    std::vector<qint64> frameNs;
    QElapsedTimer sincePause;
    const Pump::Sleeper previous = Pump::setSleeper([&](int) {
        if (sincePause.isValid()) frameNs.push_back(sincePause.nsecsElapsed());
        sincePause.start();
    });
    PaintCounter counter(form.victoryView());
    constexpr int Runs = 3;
    for (int run = 0; run < Runs; ++run) {
        dealQuickly(form);
        form.random().seed(1000 + run);
        sincePause.invalidate();
        form.victory().ForceFinish();
    }
    Pump::setSleeper(previous);
    double total = 0;
    for (qint64 ns : frameNs) total += double(ns);
    std::printf(
        "frame work, draw + repaint (%zu frames): mean %6.1f us, median %6.1f us, "
        "p99 %6.1f us\n",
        frameNs.size(), total / double(frameNs.size()) / 1000.0, percentile(frameNs, 0.5) / 1000.0,
        percentile(frameNs, 0.99) / 1000.0);
    const double frames = double(std::max<size_t>(frameNs.size(), 1));
    std::printf(
        "repaints: %lld for %zu frames, %.0f pixels a frame (a card is 5871, the view "
        "320760)\n",
        counter.paints, frameNs.size(), double(counter.pixels) / frames);
    printReportRow(formatted("Victory frame's work, draw + repaint (%s, median of %zu frames in "
                             "%d runs)",
                             screenText().c_str(), frameNs.size(), Runs),
                   formatted("%.1f us", median(frameNs) / 1000.0),
                   formatted("p99 %.1f us; the pause is %d us", percentile(frameNs, 0.99) / 1000.0,
                             FramePauseMs * 1000),
                   "under 300 us", yesNo(median(frameNs) < 300000));
}

// A whole run with the real 1 ms pauses.
PausedRun wholeRun(TForm1& form, int seed) {
    dealQuickly(form);
    form.random().seed(seed);
    return timeWithRealPauses([&form] { form.victory().ForceFinish(); });
}

// Whole runs, each with its own flights: the ratio of wall time to pause floor per run.
void benchWholeRuns(TForm1& form, int runs) {
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const PausedRun run = wholeRun(form, 7 + i);
        const double workMs = run.wallMs - run.asleepMs;
        std::printf(
            "whole run: %.0f frames, wall %.0f ms, pause floor %.0f ms, ratio %.3f; asleep %.0f "
            "ms (%.3f ms a pause), work %.0f ms (%.1f us a frame)\n",
            run.floorMs, run.wallMs, run.floorMs, run.wallMs / run.floorMs, run.asleepMs,
            run.asleepMs / run.floorMs, workMs, workMs * 1000.0 / run.floorMs);
        ratios.push_back(run.wallMs / run.floorMs);
    }
    printReportRow(
        formatted("Whole victory run, real 1 ms pauses (%s, median of %d runs)",
                  screenText().c_str(), runs),
        formatted("%.3fx its pause floor", median(ratios)),
        formatted("runs from %.3fx to %.3fx", percentile(ratios, 0), percentile(ratios, 1)),
        "within 1.2x its pause floor", yesNo(median(ratios) <= 1.2));
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 form{StartFolder()};  // keeps no statistics
    // Plain cards, so that the figures do not depend on the artwork at hand.
    const PlainCards cards(form);
    form.show();
    QCoreApplication::processEvents();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    benchBlendedDraw(form);
    benchFrameWork(form);
    benchWholeRuns(form, argc > 1 ? std::atoi(argv[1]) : 3);
    return 0;
}
