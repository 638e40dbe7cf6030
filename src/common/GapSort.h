#pragma once
// The gap sort the list windows share: the order that puts rows' keys
// ascending under a given comparison. Counts are 32-bit: a 16-bit gap would
// stop doubling past 16,384 rows.

#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace vorn {

// The row order that sorts the keys: element i is the 0-based position of
// the row that goes to place i. A gap insertion sort whose gaps halve from one
// less than the smallest power of two (at least 4) not below the row count
// (63, 31, ..., 1 for 100 rows). Two rows stay as they are only when
// less(earlier, later); rows with equal keys are exchanged too, so the
// result is the exact order of the lists that used this sort (not stable).
template <class K, class Less = std::less<>>
std::vector<std::int32_t> GapSortOrder(std::vector<K> keys, Less less = {}) {
    const auto n = static_cast<std::int32_t>(keys.size());
    std::vector<std::int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Positions below are from 1, as the gaps are counted.
    auto at = [](auto& v, std::int32_t i) -> auto& {
        return v[static_cast<size_t>(i - 1)];
    };
    std::int32_t gap = 4;
    while (gap < n) gap *= 2;
    gap -= 1;
    for (;;) {
        gap /= 2;
        if (gap < 1) break;
        for (std::int32_t j = 1; j <= n - gap; ++j) {
            for (std::int32_t i = j; i >= 1; i -= gap) {
                if (less(at(keys, i), at(keys, i + gap))) break;
                using std::swap;
                swap(at(keys, i + gap), at(keys, i));
                std::swap(at(order, i + gap), at(order, i));
            }
        }
    }
    return order;
}

// The same for count rows whose keys keyOf(i) gives (i from 0), each taken
// once.
template <class KeyOf, class Less = std::less<>>
auto GapSortOrderBy(std::int32_t count, KeyOf keyOf, Less less = {}) {
    using K = std::decay_t<decltype(keyOf(std::int32_t{0}))>;
    std::vector<K> keys;
    keys.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (std::int32_t i = 0; i < count; ++i) keys.push_back(keyOf(i));
    return GapSortOrder(std::move(keys), less);
}

// Numeric keys ascending (the price grid's date sort and the lists after it).
inline std::vector<std::int32_t> DateSortOrder(const std::vector<double>& keys) {
    return GapSortOrder(keys, std::less<double>());
}

}  // namespace vorn
