#pragma once

#include <algorithm>
#include <vector>

// The nearest-rank figure at fraction `p` (0..1) of the sorted figures: 0.5 is the median of
// an odd number of figures. Zero for no figures.
template <typename T>
double percentile(std::vector<T> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return double(values[size_t(p * double(values.size() - 1))]);
}

template <typename T>
double median(const std::vector<T>& values) {
    return percentile(values, 0.5);
}
