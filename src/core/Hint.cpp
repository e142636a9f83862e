#include "core/Hint.h"

#include "core/Arrangements.h"
#include "core/SeenSteps.h"
#include "core/Solver.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vo {

namespace {

// Arrangements drawn per hint; the positions one search may examine, and all the searches of
// a hint together, so that a hint takes a bounded time whatever the position.
constexpr int ArrangementsDrawn = 128;
constexpr std::size_t SearchCap = 20'000;
constexpr std::size_t HintPositionBudget = 1'000'000;

// The searches of one hint, drawing on its budget of positions: once it is spent, what is
// left undecided counts as not won.
class SearchBudget {
public:
    bool winnable(const Position& position) {
        const Solution solution = Solve(position, cap());
        spend(solution.positions);
        return solution.verdict == Verdict::Winnable;
    }

    MoveVerdicts judge(const Position& position, const std::vector<Move>& moves) {
        const MoveVerdicts verdicts = JudgeMoves(position, moves, cap());
        spend(verdicts.positions);
        return verdicts;
    }

private:
    std::size_t cap() const { return std::min(left_, SearchCap); }
    void spend(std::size_t positions) { left_ -= std::min(left_, positions); }

    std::size_t left_ = HintPositionBudget;
};

// The choice a player meets after a move, in every arrangement that the move leaves winnable.
// What the table then shows tells the arrangements apart only as far as the player can: for
// each table seen, the player makes one pick, so the move is worth the arrangements won by the
// best pick per table seen, not by a pick knowing every card.
class ChoiceAhead {
public:
    void add(Position after, SearchBudget& budget) {
        const SeenSteps steps = PlaySureSteps(after);
        if (IsWon(after)) {
            ++won_;
            return;
        }
        if (steps.choices.empty()) return;
        const MoveVerdicts verdicts = budget.judge(after, steps.choices);
        std::vector<int>& wins = winsByTableSeen_[Seen(after)];
        wins.resize(steps.choices.size());
        for (size_t m = 0; m < wins.size(); ++m) {
            if (verdicts.afterMove[m] == Verdict::Winnable) ++wins[m];
        }
    }

    int arrangementsWon() const {
        int won = won_;
        for (const auto& [table, wins] : winsByTableSeen_)
            won += *std::max_element(wins.begin(), wins.end());
        return won;
    }

private:
    int won_ = 0;  // won by sure steps alone
    std::map<SeenPosition, std::vector<int>> winsByTableSeen_;
};

}  // namespace

Hint BestHint(const SeenPosition& seen) {
    const SeenSteps steps = StepsOn(seen);
    if (!steps.sure && steps.choices.empty()) return {};
    Arrangements arrangements(seen);
    const int drawn = arrangements.count(ArrangementsDrawn);
    SearchBudget budget;
    if (steps.sure) {
        Hint hint = *steps.sure;
        hint.arrangements = drawn;
        for (int i = 0; i < drawn; ++i) hint.winning += budget.winnable(arrangements.next());
        return hint;
    }

    const std::vector<Move>& choices = steps.choices;
    std::vector<int> wins(choices.size(), 0);
    std::vector<ChoiceAhead> ahead(choices.size());
    for (int i = 0; i < drawn; ++i) {
        const Position position = arrangements.next();
        const MoveVerdicts verdicts = budget.judge(position, choices);
        for (size_t m = 0; m < choices.size(); ++m) {
            if (verdicts.afterMove[m] != Verdict::Winnable) continue;
            ++wins[m];
            Position after = position;
            Play(after, choices[m]);
            ahead[m].add(after, budget);
        }
    }
    const auto worth = [&](size_t m) {
        return std::make_tuple(ahead[m].arrangementsWon(), wins[m], steps.uncoversFaceDown[m]);
    };
    size_t best = 0;
    for (size_t m = 1; m < choices.size(); ++m) {
        if (worth(m) > worth(best)) best = m;
    }
    return {Hint::Kind::Move, choices[best], -1, wins[best], drawn};
}

void PlayHint(Position& position, const Hint& hint) {
    if (hint.kind == Hint::Kind::Turn) {
        --position.piles[static_cast<size_t>(hint.pile)].faceDown;
    } else if (hint.kind == Hint::Kind::Move) {
        Play(position, hint.move);
    }
}

}  // namespace vo
