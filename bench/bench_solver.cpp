// The solver over consecutive deal numbers (time per deal: median, 99th percentile, worst;
// the share of winnable deals; the largest search), and the hint's time on dealt tables and
// on tables 10, 20, 30 and 40 moves into a won game; then the hint followed from the dealt
// table to the end on the first 2,000 of those deals: the share won of those the solver
// proves winnable and of all, and the CPU time of each hint over those games. Needs no display.
//
//   bench_solver [deals, default 10000] [first deal number, default 1]

#include "Median.h"
#include "ReportRow.h"

#include "core/Hint.h"
#include "core/HintFollower.h"
#include "core/Position.h"
#include "core/Solver.h"
#include "core/WinnableDeals.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace vo;

namespace {

// Games played by following the hint, of the first deals solved.
constexpr int FollowedDeals = 2000;

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The CPU time `work` takes on this thread, which other programs on the machine do not stretch.
template <typename Work>
double cpuMillisecondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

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

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const auto first =
        static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);

    std::vector<double> solveMs;
    std::vector<Position> inPlay;
    std::vector<bool> winnableDeal;
    int winnable = 0;
    int unknown = 0;
    std::size_t mostPositions = 0;
    for (int i = 0; i < count; ++i) {
        const Position deal = DealPosition(first + static_cast<std::uint32_t>(i));
        Solution solution;
        solveMs.push_back(millisecondsOf([&] { solution = Solve(deal); }));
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
    std::printf("solver per deal: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", median(solveMs),
                percentile(solveMs, 0.99), percentile(solveMs, 1.0));

    std::vector<double> hintMs;
    for (int i = 0; i < 200; ++i) {
        const SeenPosition seen = Seen(DealPosition(first + static_cast<std::uint32_t>(i)));
        hintMs.push_back(millisecondsOf([&] { BestHint(seen); }));
    }
    for (const Position& position : inPlay) {
        const SeenPosition seen = Seen(position);
        hintMs.push_back(millisecondsOf([&] { BestHint(seen); }));
    }
    std::printf(
        "hint on %zu tables (200 dealt, %zu in play): median %.2f ms, p99 %.2f ms, "
        "worst %.2f ms\n",
        hintMs.size(), inPlay.size(), median(hintMs), percentile(hintMs, 0.99),
        percentile(hintMs, 1.0));

    // "Winnable deals only": the search from a clock reading (milliseconds of the day) to the
    // first winnable number, which the first card of the deal waits for.
    constexpr int Searches = 2000;
    constexpr std::uint32_t MillisecondsPerDay = 86'400'000;
    std::vector<double> searchMs;
    const std::atomic<bool> keepGoing{false};
    for (int i = 0; i < Searches; ++i) {
        const std::uint32_t clock = std::uint32_t(i) * (MillisecondsPerDay / Searches) + first;
        searchMs.push_back(millisecondsOf([&] { FirstWinnableDeal(clock, keepGoing); }));
    }
    std::printf(
        "winnable-only search from %d clock readings: median %.2f ms, p99 %.2f ms, "
        "worst %.2f ms\n",
        Searches, median(searchMs), percentile(searchMs, 0.99), percentile(searchMs, 1.0));

    const double p99 = percentile(solveMs, 0.99);
    const double worst = percentile(solveMs, 1.0);
    printReportRow(formatted("Solver, p99 of %d deals", count), formatted("%.1f ms", p99),
                   formatted("median %.2f ms", median(solveMs)), "< 20 ms", yesNo(p99 < 20));
    printReportRow(formatted("Solver, worst of %d deals", count), formatted("%.0f ms", worst),
                   formatted("%d undecided", unknown), "< 1000 ms",
                   yesNo(worst < 1000 && unknown == 0));
    printReportRow(formatted("Winnable deals, of %d", count),
                   formatted("%.1f%%", 100.0 * winnable / count), "-");
    const double hintWorst = percentile(hintMs, 1.0);
    printReportRow(formatted("Hint, worst of %zu tables", hintMs.size()),
                   formatted("%.0f ms", hintWorst), formatted("median %.0f ms", median(hintMs)),
                   "< 300 ms", yesNo(hintWorst < 300));
    const double searchWorst = percentile(searchMs, 1.0);
    printReportRow(formatted("Winnable-only search, worst of %d clock readings", Searches),
                   formatted("%.0f ms", searchWorst),
                   formatted("median %.1f ms; a deal's pause is 75 ms", median(searchMs)),
                   "< 75 ms", yesNo(searchWorst < 75));

    // The hint followed from the dealt table to the end, as a player who trusts it would play.
    const int followed = std::min(count, FollowedDeals);
    std::vector<double> hintCpuMs;
    const HintSource timedHint = [&hintCpuMs](const SeenPosition& seen) {
        Hint hint;
        hintCpuMs.push_back(cpuMillisecondsOf([&] { hint = BestHint(seen); }));
        return hint;
    };
    int won = 0;
    int wonOfWinnable = 0;
    int winnableFollowed = 0;
    for (int i = 0; i < followed; ++i) {
        const bool solverWins = winnableDeal[size_t(i)];
        winnableFollowed += solverWins;
        if (FollowHint(first + static_cast<std::uint32_t>(i), timedHint).won) {
            ++won;
            wonOfWinnable += solverWins;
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
