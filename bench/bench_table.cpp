// Prints how long the table's queries take on a dealt table, what a slide step costs beyond
// its pause (moving the card, dispatching events, repainting), and what an undo costs beyond
// its slide's pauses. Runs offscreen unless told otherwise.

#include "Median.h"
#include "ReportRow.h"

#include "app/TForm1.h"
#include "core/Clock.h"
#include "core/Timings.h"
#include "platform/Pump.h"
#include "table/CardTable.h"
#include "table/TImageZund.h"
#include "table/UndoRedo.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

using namespace vo;

namespace {

// One timer spans the whole loop, so reading it costs next to nothing per call, while the
// std::function call itself stays in the figure. 20000 calls in 10 ms are 10,000,000 ns / 20000 /
// 1000 = 0.5 microseconds. `calls` must not be zero.
double microsecondsPerCall(int calls, const std::function<void()>& call) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i) call();
    return static_cast<double>(timer.nsecsElapsed()) / calls / 1000.0;
}

// Plays the first legal move found on the dealt table, as a double-click or a drop would;
// false when there is none.
bool playSomeMove(TForm1& form) {
    // Cards are tried in id order and, at each index, the foundation before the pile; the first
    // move that playGliding accepts has already been played when the search ends.
    for (int id = 0; id < CardCount; ++id) {
        for (int index = 0; index < 16; ++index) {
            for (Place::Kind kind : {Place::Kind::Foundation, Place::Kind::Pile}) {
                if (form.table().playGliding(moveStep(id, {kind, index}))) return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which reads the variable to choose its
    // platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int slideSteps = 0;
    // Returns without sleeping, so pauses take no time, and counts only those as long as a
    // slide's, which makes the count one of slide steps.
    Pump::setSleeper([&](int ms) { slideSteps += ms == SlidePauseMs; });
    Clock::setSource([] { return Clock::fromDateTime(2026, 12, 15, 12, 0, 0, 0); });

    TForm1 form{StartFolder()};  // keeps no statistics
    form.show();
    form.Nuovapartita1Click();
    TImageZund* card = form.table().FindCardSprite(17);

    constexpr int Calls = 20000;
    std::printf("table queries on a dealt table, microseconds per call (%d calls each)\n", Calls);
    std::printf("  FindCardSprite   %8.2f\n",
                microsecondsPerCall(Calls, [&] { form.table().FindCardSprite(33); }));
    GameModel& model = form.model();
    const Point there = model.card(card->CardId).position;
    // The snapshot and the ace slot query are made inside the timed call, so their cost belongs to
    // this figure.
    std::printf("  decideDrop       %8.2f\n", microsecondsPerCall(Calls, [&] {
                    decideDrop(model.TableSnapshot(), card->CardId, there, model.AceSlotTaken());
                }));
    std::printf("  IsCovered        %8.2f\n",
                microsecondsPerCall(Calls, [&] { model.IsCovered(card->CardId); }));
    std::printf("  UpdateProgress   %8.2f\n",
                microsecondsPerCall(Calls, [&] { model.UpdateProgress(); }));

    // Rounds of slides of 400 pixels (ten steps each) with the pause taken out.
    constexpr int Rounds = 7;
    constexpr int Slides = 300;
    // Read once before the rounds, so that each slide is set up with the same coordinates.
    const Point home = model.card(card->CardId).position;
    std::vector<double> stepUs;
    for (int round = 0; round < Rounds; ++round) {
        // Counted afresh each round, because the division below needs the steps of this round
        // alone.
        slideSteps = 0;
        const double perSlide = microsecondsPerCall(Slides, [&] {
            model.moveCard(card->CardId, {home.x + 400, home.y});
            form.table().SlideToHome(card->CardId);
        });
        // Turns the average back into the round's total and shares it among the steps counted: 45
        // us a slide over 300 slides is 13500 us, and 3000 steps make that 4.5 us each. The
        // moveCard call is part of it.
        stepUs.push_back(perSlide * Slides / slideSteps);
    }
    std::printf(
        "slide step beyond its %d ms pause: %.1f microseconds (%.1f to %.1f; %d rounds of "
        "%d steps)\n",
        SlidePauseMs, median(stepUs), percentile(stepUs, 0), percentile(stepUs, 1), Rounds,
        slideSteps);
    // The pause in microseconds is SlidePauseMs * 1000, so a percentage divides by SlidePauseMs *
    // 10: 50 us against a 10 ms pause would be 0.50%.
    printReportRow(
        formatted("Slide step beyond its %d ms pause (%s, median of %d rounds of %d "
                  "steps)",
                  SlidePauseMs, qPrintable(QGuiApplication::platformName()), Rounds, slideSteps),
        formatted("%.1f us", median(stepUs)),
        formatted("%.2f%% of the pause", median(stepUs) / (SlidePauseMs * 10.0)));

    // Rounds of undos, each followed by its redo, with the slides' pauses taken out.
    if (!playSomeMove(form)) {
        // Without a played move the history offers nothing to time, so the run ends here with a
        // failing exit code, after the slide figures are out.
        std::printf("no move to take back on this table\n");
        return 1;
    }
    UndoRedo& history = form.undoRedo();
    constexpr int Undos = 300;
    std::vector<double> undoUs;
    int stepsPerUndo = 0;
    for (int round = 0; round < Rounds; ++round) {
        double undoNs = 0;
        slideSteps = 0;
        for (int i = 0; i < Undos; ++i) {
            QElapsedTimer timer;
            timer.start();
            // The timer is read before the redo, which stays out of the time; the redo restores
            // the move so that the next pass undoes the same one.
            history.undo();
            undoNs += double(timer.nsecsElapsed());
            history.redo();
        }
        // The sleeper counted the redo's slides too, hence twice Undos: 6000 steps over 300 pairs
        // are 10 for each slide.
        stepsPerUndo = slideSteps / (2 * Undos);
        undoUs.push_back(undoNs / Undos / 1000.0);
    }
    std::printf(
        "undo beyond its slide's pauses: %.1f microseconds (%.1f to %.1f; %d rounds of "
        "%d undos, %d slide steps each)\n",
        median(undoUs), percentile(undoUs, 0), percentile(undoUs, 1), Rounds, Undos, stepsPerUndo);
    printReportRow(formatted("Undo beyond its slide's pauses (%s, median of %d rounds of %d "
                             "undos)",
                             qPrintable(QGuiApplication::platformName()), Rounds, Undos),
                   formatted("%.1f us", median(undoUs)),
                   formatted("its slide: %d steps of %d ms", stepsPerUndo, SlidePauseMs));
    return 0;
}
