// Figures of the victory animation: the work of one frame (the blended draw of a card and
// the repaint it causes) without the pause, and the wall time of a whole forty-card run
// against the sum of its pauses. Runs offscreen unless told otherwise.

#include "app/TForm1.h"
#include "platform/Bitmap32.h"
#include "platform/ImgView32.h"
#include "platform/Pump.h"
#include "platform/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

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

double percentile(std::vector<qint64> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : double(values[size_t(p * double(values.size() - 1))]);
}

// Opaque cards with keyed corners, so that the figures do not depend on the artwork at hand.
void useBenchCards(TForm1& form, const QTemporaryDir& dir) {
    QStringList paths;
    for (int id = 0; id <= 40; ++id) {
        QImage card(57, 103, QImage::Format_RGB32);
        card.fill(qRgb(250, 245, 230 - id));
        for (QPoint corner : {QPoint(0, 0), QPoint(54, 0), QPoint(0, 100), QPoint(54, 100)}) {
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) card.setPixel(corner + QPoint(x, y), qRgb(255, 0, 255));
            }
        }
        paths << dir.filePath(QStringLiteral("card%1.png").arg(id));
        card.save(paths.back());
    }
    form.ImageList = PictureList(QSize(57, 103), paths);
}

void dealQuickly(TForm1& form) {
    const Pump::Sleeper previous = Pump::setSleeper([](int) {});
    form.Nuovapartita1Click();
    Pump::setSleeper(previous);
}

// The blended draw alone: a card onto the view's bitmap, the way a flight moves it.
void benchBlendedDraw(TForm1& form) {
    Bitmap32 target;
    target.setSize(594, 540);
    target.clear(0x00008000);
    Bitmap32 card;
    card.assignKeyed(form.ImageList.image(9));
    card.setDrawMode(DrawMode::Blend);
    constexpr int Draws = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Draws; ++i) card.drawTo(target, 51 + (i * 3) % 540, (i * 7) % 440);
    std::printf("blended draw of a 57 x 103 card:        %8.2f us\n",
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
    PaintCounter counter(form.ImgView);
    constexpr int Runs = 3;
    for (int run = 0; run < Runs; ++run) {
        dealQuickly(form);
        Random::seed(1000 + run);
        sincePause.invalidate();
        form.ForceFinish();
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
}

// A whole run with the real 1 ms pauses.
void benchWholeRun(TForm1& form) {
    dealQuickly(form);
    Random::seed(7);
    long long frames = 0;
    qint64 sleptNs = 0;
    const Pump::Sleeper previous = Pump::setSleeper([&](int ms) {
        ++frames;
        QElapsedTimer slept;
        slept.start();
        QThread::msleep(static_cast<unsigned long>(ms));
        sleptNs += slept.nsecsElapsed();
    });
    QElapsedTimer wall;
    wall.start();
    form.ForceFinish();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    Pump::setSleeper(previous);
    const double floorMs = double(frames);
    std::printf("whole run: %lld frames, wall %.0f ms, pause floor %.0f ms, ratio %.3f\n", frames,
                wallMs, floorMs, wallMs / floorMs);
    std::printf(
        "           time actually asleep %.0f ms (%.3f ms a pause), work %.0f ms "
        "(%.1f us a frame)\n",
        double(sleptNs) / 1e6, double(sleptNs) / 1e6 / double(frames),
        wallMs - double(sleptNs) / 1e6, (wallMs - double(sleptNs) / 1e6) * 1000.0 / double(frames));
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 form;
    const QTemporaryDir cards;
    useBenchCards(form, cards);
    form.show();
    QCoreApplication::processEvents();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    benchBlendedDraw(form);
    benchFrameWork(form);
    benchWholeRun(form);
    return 0;
}
