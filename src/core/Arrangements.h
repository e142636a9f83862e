#pragma once

#include "core/Position.h"
#include "core/Random.h"

#include <vector>

namespace vo {

// Ways the unseen cards of a table seen may lie: each a whole position, the cards no one has
// seen dealt at random into the face-down places. The draw is seeded from what is seen alone,
// so the same table seen always gets the same arrangements, whatever lies face down.
class Arrangements {
public:
    explicit Arrangements(const SeenPosition& seen);

    // The number of arrangements worth drawing, `wanted` or a single one when nothing is unseen.
    int count(int wanted) const { return unseen_.empty() ? 1 : wanted; }
    // The next arrangement.
    Position next();

private:
    SeenPosition seen_;
    std::vector<int> unseen_;  // the cards neither face up nor on a foundation
    Random random_;
};

}  // namespace vo
