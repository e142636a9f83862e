#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <optional>

namespace vo {

// The first deal number from `start` onward (after 4294967295 comes 0) that the solver proves
// winnable; none once `stop` is raised.
std::optional<std::uint32_t> FirstWinnableDeal(std::uint32_t start, const std::atomic<bool>& stop);

// FirstWinnableDeal from `start`, run on a thread of its own so that the window stays live.
// Destroying the search stops it and waits for its thread, at most the time of one solve.
class WinnableDealSearch {
public:
    explicit WinnableDealSearch(std::uint32_t start);
    ~WinnableDealSearch();
    WinnableDealSearch(const WinnableDealSearch&) = delete;
    WinnableDealSearch& operator=(const WinnableDealSearch&) = delete;

    // The search has ended.
    bool ready() const;
    // The number found; waits for the end of the search, and may be asked once.
    std::optional<std::uint32_t> take();

private:
    std::atomic<bool> stop_{false};  // declared first: it outlives the thread
    std::future<std::optional<std::uint32_t>> found_;
};

}  // namespace vo
