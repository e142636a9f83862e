// How many of the winnable deals a player who never peeks can win at best: the yardstick for
// the hint followed to the end. Needs no display.
//
// At a choice, no move wins more of the ways the unseen cards may lie than the solver, knowing
// them all, finds it wins. So of the deals still winnable at their first choice (after the steps
// that lose nothing), any player keeps at most the best move's share: a bound that grants the
// player every card from the second choice on. Granting them only after the first two or three
// choices, each made from the table as the moves before it and their sure steps leave it, the
// bound falls. Each bound is an average over the deals of shares drawn from arrangements.
//
//   bench_hint_ceiling [deals for one choice, default 2000] [for two, default 300]
//                      [for three, default 0: some fifty seconds of CPU per deal]

#include "ReportRow.h"

#include "core/Arrangements.h"
#include "core/Position.h"
#include "core/SeenSteps.h"
#include "core/Solver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <thread>
#include <vector>

using namespace vo;

namespace {

// Arrangements drawn per table at the first, second and third choice.
constexpr std::array<int, 3> Drawn{300, 200, 100};
constexpr std::size_t SearchCap = 1'000'000;

// Of the arrangements of a table seen, the share in which the game can still be won at all,
// and the share each move keeps winnable.
struct Shares {
    double winnable = 0;
    std::vector<double> afterMove;
};

Shares sharesAt(const SeenPosition& seen, const std::vector<Move>& choices, int wanted) {
    Arrangements arrangements(seen);
    const int drawn = arrangements.count(wanted);
    Shares shares{0, std::vector<double>(choices.size(), 0)};
    for (int i = 0; i < drawn; ++i) {
        const MoveVerdicts verdicts = JudgeMoves(arrangements.next(), choices, SearchCap);
        for (size_t m = 0; m < choices.size(); ++m)
            shares.afterMove[m] += verdicts.afterMove[m] == Verdict::Winnable ? 1.0 / drawn : 0;
        shares.winnable += verdicts.position == Verdict::Winnable ? 1.0 / drawn : 0;
    }
    return shares;
}

double bestShare(const SeenPosition& seen, size_t made, size_t blindChoices);

// The share a player keeps who makes `move` on `seen`, after `made` choices, then
// `blindChoices` more from what the table shows, and knows every card after them.
double shareAfter(const SeenPosition& seen, const Move& move, size_t made, size_t blindChoices) {
    Arrangements arrangements(seen);
    const int drawn = arrangements.count(Drawn[made]);
    std::map<SeenPosition, int> tablesAfter;
    double kept = 0;
    for (int i = 0; i < drawn; ++i) {
        Position after = arrangements.next();
        Play(after, move);
        PlaySureSteps(after);
        if (IsWon(after))
            ++kept;
        else
            ++tablesAfter[Seen(after)];
    }
    for (const auto& [table, count] : tablesAfter)
        kept += count * bestShare(table, made + 1, blindChoices);
    return kept / drawn;
}

// The share a player keeps who, after `made` choices, makes `blindChoices` more from `seen` on
// from what the table shows, and knows every card after them; `shares` are those of `choices`,
// the moves on `seen`.
double bestShareOf(const SeenPosition& seen, const std::vector<Move>& choices, const Shares& shares,
                   size_t made, size_t blindChoices) {
    double best = 0;
    // No move keeps more with a later choice made blind than with every card known, so a move
    // whose share is no more than the best found needs no closer look: the moves are looked at
    // from the largest share down.
    std::vector<size_t> order(choices.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return shares.afterMove[a] > shares.afterMove[b]; });
    for (size_t m : order) {
        if (shares.afterMove[m] <= best) break;
        best = std::max(best, blindChoices == 1
                                  ? shares.afterMove[m]
                                  : shareAfter(seen, choices[m], made, blindChoices - 1));
    }
    return best;
}

double bestShare(const SeenPosition& seen, size_t made, size_t blindChoices) {
    const std::vector<Move> choices = StepsOn(seen).choices;
    if (choices.empty()) return 0;
    return bestShareOf(seen, choices, sharesAt(seen, choices, Drawn[made]), made, blindChoices);
}

// Of deals 1 to `count`, how many are winnable at their first choice and how many a player
// who makes `blindChoices` choices blind keeps at most, summed on two threads.
struct Bound {
    double winnable = 0;
    double kept = 0;
};

Bound boundOver(int count, size_t blindChoices) {
    std::vector<Bound> perDeal(static_cast<size_t>(count));
    const auto work = [&](int from) {
        for (int i = from; i < count; i += 2) {
            Position position = DealPosition(static_cast<std::uint32_t>(i + 1));
            const std::vector<Move> choices = PlaySureSteps(position).choices;
            Bound& deal = perDeal[size_t(i)];
            if (IsWon(position)) {
                deal = {1, 1};
            } else if (!choices.empty()) {
                const SeenPosition seen = Seen(position);
                const Shares shares = sharesAt(seen, choices, Drawn[0]);
                deal.winnable = shares.winnable;
                deal.kept = bestShareOf(seen, choices, shares, 0, blindChoices);
            }
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    Bound sum;
    for (const Bound& deal : perDeal) {
        sum.winnable += deal.winnable;
        sum.kept += deal.kept;
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    std::array<int, Drawn.size()> deals{2000, 300, 0};
    for (size_t i = 0; i < deals.size() && int(i) + 1 < argc; ++i) {
        deals[i] = std::atoi(argv[i + 1]);
        if (deals[i] < 0) {
            std::fprintf(stderr, "usage: bench_hint_ceiling [deals] [deals] [deals]\n");
            return 2;
        }
    }
    static const char* const known[] = {"every card known from the second choice on",
                                        "every card known from the third choice on",
                                        "every card known from the fourth choice on"};
    for (size_t blind = 1; blind <= deals.size(); ++blind) {
        const int count = deals[blind - 1];
        if (count == 0) continue;
        const Bound bound = boundOver(count, blind);
        std::printf(
            "deals 1 to %d: %.1f winnable at the first choice, at most %.1f won with %zu "
            "choice(s) made blind\n",
            count, bound.winnable, bound.kept, blind);
        printReportRow(formatted("Ceiling for any player who never peeks, deals 1 to %d", count),
                       formatted("%.1f%% of the winnable", 100 * bound.kept / bound.winnable),
                       known[blind - 1]);
    }
    return 0;
}
