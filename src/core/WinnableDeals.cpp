#include "core/WinnableDeals.h"

#include "core/Position.h"
#include "core/Solver.h"

#include <chrono>

namespace vo {

std::optional<std::uint32_t> FirstWinnableDeal(std::uint32_t start, const std::atomic<bool>& stop) {
    // About one deal in five is winnable: the loop ends long before it could come round.
    for (std::uint32_t number = start; !stop.load(); ++number) {
        if (Solve(DealPosition(number)).verdict == Verdict::Winnable) return number;
    }
    return std::nullopt;
}

WinnableDealSearch::WinnableDealSearch(std::uint32_t start)
    : found_(std::async(std::launch::async,
                        [this, start] { return FirstWinnableDeal(start, stop_); })) {}

WinnableDealSearch::~WinnableDealSearch() {
    stop_ = true;
    if (found_.valid()) found_.wait();
}

bool WinnableDealSearch::ready() const {
    return found_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::uint32_t> WinnableDealSearch::take() { return found_.get(); }

}  // namespace vo
