// Prints how long the table's queries take on a dealt table, and what a slide step costs
// beyond its 10 ms pause (offscreen: moving the card, dispatching events, repainting).

#include "app/TForm1.h"
#include "platform/Clock.h"
#include "platform/Pump.h"
#include "table/TImageZund.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

double microsecondsPerCall(int calls, const std::function<void()>& call) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i) call();
    return static_cast<double>(timer.nsecsElapsed()) / calls / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int slideSteps = 0;
    Pump::setSleeper([&](int ms) { slideSteps += ms == 10; });
    Clock::setSource([] { return Clock::fromDateTime(2026, 12, 15, 12, 0, 0, 0); });

    TForm1 form;
    form.show();
    form.Nuovapartita1Click();
    TImageZund* card = form.FindCardSprite(17);

    constexpr int Calls = 20000;
    std::printf("table queries on a dealt table, microseconds per call (%d calls each)\n", Calls);
    std::printf("  FindCardSprite   %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.FindCardSprite(33); }));
    std::printf("  FindTargetCard   %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.FindTargetCard(card); }));
    std::printf("  IsCovered        %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.IsCovered(card); }));
    const int layer = card->Layer;
    std::printf("  AssignLayer      %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.AssignLayer(card); }));
    card->Layer = layer;
    std::printf("  UpdateProgress   %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.UpdateProgress(); }));

    // Slides of 400 pixels (ten steps) with the pause taken out.
    constexpr int Slides = 300;
    slideSteps = 0;
    const QPoint home = card->pos();
    const double perSlide = microsecondsPerCall(Slides, [&] {
        card->move(home + QPoint(400, 0));
        form.SlideToHome(card);
    });
    std::printf("slide step beyond its 10 ms pause: %.1f microseconds (%d steps)\n",
                perSlide * Slides / slideSteps, slideSteps);
    return 0;
}
