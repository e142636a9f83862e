// The solver over consecutive deal numbers (time per deal: median, 99th percentile, worst;
// the share of winnable deals; the largest search), and the hint's time on dealt tables and
// on tables 10, 20, 30 and 40 moves into a won game; then the hint followed from the dealt
// table to the end on the first 2,000 of those deals: the share won of those the solver
// proves winnable and of all, how many of the winnable are still winnable after each of the
// hint's first choices, and the CPU time of each hint over those games. Each time is
// taken on the wall clock and as the thread's CPU time, which the aims hold against, since
// the wall time also reads the machine's load. Needs no display.
//
//   bench_solver [deals, default 10000] [first deal number, default 1]

#include "Median.h"
#include "ReportRow.h"

#include "core/Hint.h"
#include "core/HintFollower.h"
#include "core/Position.h"
#include "core/SeenSteps.h"
#include "core/Solver.h"
#include "core/WinnableDeals.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace vo;

namespace {

// Games played by following the hint, of the first deals solved.
constexpr int FollowedDeals = 2000;

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The wall and CPU times of many runs, in milliseconds.
struct Timings {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <typename Work>
    void time(Work work) {
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        work();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpu.push_back(threadCpuMs() - cpuStart);
    }
};

// `position` after the first `count` moves of `moves`, turning what they uncover.
Position after(Position position, const std::vector<Move>& moves, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Move& move = moves[i];
        for (Pile& pile : position.piles) {
            if (pile.cards.empty() || pile.cards.back() != move.card) continue;
            pile.cards.pop_back();
            pile.faceDown = std::min(pile.faceDown, static_cast<int>(pile.cards.size()) - 1);
            pile.faceDown = std::max(pile.faceDown, 0);
        }
        if (move.to == ToFoundation) {
            ++position.foundations[static_cast<size_t>(suitOf(move.card))];
        } else {
            position.piles[static_cast<size_t>(move.to)].cards.push_back(move.card);
        }
    }
    return position;
}

// The hint's choices weighed in turn: the first three, as far as the ceiling's bounds reach.
constexpr std::array<const char*, 3> ChoicesWeighed{"first", "second", "third"};

// The choice of `game`, a game of deal `number` followed by the hint, after which the deal
// could no longer be won, counted from 1; 0 when none lost it. A choice is a step taken where
// the table offers no sure step (one that loses nothing however the unseen cards lie): the
// same choices as those bench_hint_ceiling makes blind.
size_t choiceThatLost(std::uint32_t number, const FollowedGame& game) {
    Position position = DealPosition(number);
    size_t choices = 0;
    for (const Hint& step : game.steps) {
        const bool choice = !StepsOn(Seen(position)).sure;
        PlayHint(position, step);
        if (!choice) continue;
        ++choices;
        if (Solve(position).verdict != Verdict::Winnable) return choices;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const auto first =
        static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);

    Timings solveMs;
    std::vector<Position> inPlay;
    std::vector<bool> winnableDeal;
    int winnable = 0;
    int unknown = 0;
    std::size_t mostPositions = 0;
    for (int i = 0; i < count; ++i) {
        const Position deal = DealPosition(first + static_cast<std::uint32_t>(i));
        Solution solution;
        solveMs.time([&] { solution = Solve(deal); });
        mostPositions = std::max(mostPositions, solution.positions);
        winnableDeal.push_back(solution.verdict == Verdict::Winnable);
        if (solution.verdict == Verdict::Winnable) {
            ++winnable;
            for (size_t moves = 10; moves <= 40 && inPlay.size() < 800; moves += 10) {
                inPlay.push_back(after(deal, solution.moves, moves));
            }
        }
        if (solution.verdict == Verdict::Unknown) ++unknown;
    }
    std::printf("deals %u to %u: %d winnable, %d not, %d undecided; largest search %zu positions\n",
                first, first + static_cast<std::uint32_t>(count - 1), winnable,
                count - winnable - unknown, unknown, mostPositions);
    for (const auto* times : {&solveMs.wall, &solveMs.cpu}) {
        std::printf("solver per deal, %s: median %.3f ms, p99 %.3f ms, worst %.3f ms\n",
                    times == &solveMs.cpu ? "CPU" : "wall", median(*times),
                    percentile(*times, 0.99), percentile(*times, 1.0));
    }

    Timings hintMs;
    for (int i = 0; i < 200; ++i) {
        const SeenPosition seen = Seen(DealPosition(first + static_cast<std::uint32_t>(i)));
        hintMs.time([&] { BestHint(seen); });
    }
    for (const Position& position : inPlay) {
        const SeenPosition seen = Seen(position);
        hintMs.time([&] { BestHint(seen); });
    }
    for (const auto* times : {&hintMs.wall, &hintMs.cpu}) {
        std::printf(
            "hint on %zu tables (200 dealt, %zu in play), %s: median %.2f ms, p99 %.2f ms, "
            "worst %.2f ms\n",
            times->size(), inPlay.size(), times == &hintMs.cpu ? "CPU" : "wall", median(*times),
            percentile(*times, 0.99), percentile(*times, 1.0));
    }

    // "Winnable deals only": the search from a clock reading (milliseconds of the day) to the
    // first winnable number, which the first card of the deal waits for.
    constexpr int Searches = 2000;
    constexpr std::uint32_t MillisecondsPerDay = 86'400'000;
    Timings searchMs;
    const std::atomic<bool> keepGoing{false};
    for (int i = 0; i < Searches; ++i) {
        const std::uint32_t clock = std::uint32_t(i) * (MillisecondsPerDay / Searches) + first;
        searchMs.time([&] { FirstWinnableDeal(clock, keepGoing); });
    }
    for (const auto* times : {&searchMs.wall, &searchMs.cpu}) {
        std::printf(
            "winnable-only search from %d clock readings, %s: median %.2f ms, "
            "p99 %.2f ms, worst %.2f ms\n",
            Searches, times == &searchMs.cpu ? "CPU" : "wall", median(*times),
            percentile(*times, 0.99), percentile(*times, 1.0));
    }

    // The aims hold against the CPU time; the wall time stands beside it.
    const double p99 = percentile(solveMs.cpu, 0.99);
    const double worst = percentile(solveMs.cpu, 1.0);
    printReportRow(formatted("Solver, p99 of %d deals (CPU)", count), formatted("%.1f ms", p99),
                   formatted("median %.2f ms; wall p99 %.1f ms", median(solveMs.cpu),
                             percentile(solveMs.wall, 0.99)),
                   "< 20 ms", yesNo(p99 < 20));
    printReportRow(
        formatted("Solver, worst of %d deals (CPU)", count), formatted("%.0f ms", worst),
        formatted("%d undecided; wall worst %.0f ms", unknown, percentile(solveMs.wall, 1.0)),
        "< 1000 ms", yesNo(worst < 1000 && unknown == 0));
    printReportRow(formatted("Winnable deals, of %d", count),
                   formatted("%.1f%%", 100.0 * winnable / count), "-");
    const double hintWorst = percentile(hintMs.cpu, 1.0);
    printReportRow(formatted("Hint, worst of %zu tables (CPU)", hintMs.cpu.size()),
                   formatted("%.0f ms", hintWorst),
                   formatted("median %.0f ms; wall worst %.0f ms", median(hintMs.cpu),
                             percentile(hintMs.wall, 1.0)),
                   "< 300 ms", yesNo(hintWorst < 300));
    const double searchWorst = percentile(searchMs.cpu, 1.0);
    printReportRow(formatted("Winnable-only search, worst of %d clock readings (CPU)", Searches),
                   formatted("%.0f ms", searchWorst),
                   formatted("median %.1f ms; wall worst %.0f ms; a deal's pause is 75 ms",
                             median(searchMs.cpu), percentile(searchMs.wall, 1.0)),
                   "< 75 ms", yesNo(searchWorst < 75));

    // The hint followed from the dealt table to the end, as a player who trusts it would play.
    const int followed = std::min(count, FollowedDeals);
    Timings followedHintMs;
    const std::vector<double>& hintCpuMs = followedHintMs.cpu;
    const HintSource timedHint = [&followedHintMs](const SeenPosition& seen) {
        Hint hint;
        followedHintMs.time([&] { hint = BestHint(seen); });
        return hint;
    };
    int won = 0;
    int wonOfWinnable = 0;
    int winnableFollowed = 0;
    std::array<int, ChoicesWeighed.size()> lostAtChoice{};  // [k]: lost by choice k + 1
    for (int i = 0; i < followed; ++i) {
        const bool solverWins = winnableDeal[size_t(i)];
        winnableFollowed += solverWins;
        const std::uint32_t number = first + static_cast<std::uint32_t>(i);
        const FollowedGame game = FollowHint(number, timedHint);
        if (game.won) {
            ++won;
            wonOfWinnable += solverWins;
        } else if (solverWins) {
            const size_t lostAt = choiceThatLost(number, game);
            if (lostAt >= 1 && lostAt <= lostAtChoice.size()) ++lostAtChoice[lostAt - 1];
        }
    }
    std::printf(
        "hint followed on deals %u to %u: won %d of the %d winnable, %d of all; "
        "hint CPU time over %zu calls: median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
        first, first + static_cast<std::uint32_t>(followed - 1), wonOfWinnable, winnableFollowed,
        won, hintCpuMs.size(), median(hintCpuMs), percentile(hintCpuMs, 0.99),
        percentile(hintCpuMs, 1.0));
    const double share = 100.0 * wonOfWinnable / std::max(winnableFollowed, 1);
    printReportRow(formatted("Hint followed to the end, of the %d winnable deals of %d",
                             winnableFollowed, followed),
                   formatted("%.1f%% won", share),
                   formatted("%.1f%% of all %d deals", 100.0 * won / followed, followed), ">= 85%",
                   yesNo(share >= 85));
    int stillWinnable = winnableFollowed;
    for (size_t k = 0; k < ChoicesWeighed.size(); ++k) {
        stillWinnable -= lostAtChoice[k];
        printReportRow(formatted("Of those winnable, still winnable after the hint's %s choice",
                                 ChoicesWeighed[k]),
                       formatted("%.1f%%", 100.0 * stillWinnable / std::max(winnableFollowed, 1)),
                       formatted("%d deals; bounded by the ceiling with %zu choice(s) made blind",
                                 stillWinnable, k + 1));
    }
    const double hintP99 = percentile(hintCpuMs, 0.99);
    const double hintCpuWorst = percentile(hintCpuMs, 1.0);
    printReportRow(
        formatted("Hint CPU time per call, p99 of %zu calls in those games", hintCpuMs.size()),
        formatted("%.1f ms", hintP99), formatted("median %.2f ms", median(hintCpuMs)), "<= 50 ms",
        yesNo(hintP99 <= 50));
    printReportRow(formatted("Hint CPU time per call, worst of %zu calls", hintCpuMs.size()),
                   formatted("%.0f ms", hintCpuWorst), "-", "<= 300 ms",
                   yesNo(hintCpuWorst <= 300));
    return 0;
}
