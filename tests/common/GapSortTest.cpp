// The shared gap sort: exact order for equal keys, any key and comparison,
// and counts past 16 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/GapSort.h"

namespace vorn {
namespace {

TEST(GapSort, KeepsTheExactOrderOfEqualKeys) {
    struct Case {
        std::vector<double> keys;
        std::vector<std::int32_t> order;
    };
    // Equal keys are exchanged: two come out reversed, and five of one key
    // come out in the order the gaps leave them, not reversed.
    const Case cases[] = {
        {{}, {}},
        {{7}, {0}},
        {{1, 1}, {1, 0}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 1, 1, 1, 1}, {1, 0, 2, 4, 3}},
        {{3, 1, 2}, {1, 2, 0}},
        {{2, 1, 2, 1}, {3, 1, 2, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(DateSortOrder(c.keys), c.order) << c.keys.size();
}

TEST(GapSort, TakesAnyKeyAndComparison) {
    const std::vector<std::string> codes = {"0124ABC", "0054XYZ", "BHP", "AAA"};
    std::vector<std::string> asc;
    for (std::int32_t i : GapSortOrder(codes)) asc.push_back(codes[size_t(i)]);
    EXPECT_EQ(asc, (std::vector<std::string>{"0054XYZ", "0124ABC", "AAA", "BHP"}));

    const std::vector<int> values = {5, 9, 1};
    const auto desc = GapSortOrderBy(
        3, [&](std::int32_t i) { return values[size_t(i)]; }, std::greater<>());
    EXPECT_EQ(desc, (std::vector<std::int32_t>{1, 0, 2}));
}

TEST(GapSort, SortsMoreRowsThanSixteenBitsCount) {
    std::mt19937 rng(7);
    std::vector<double> keys(20000);
    for (double& k : keys) k = 20000101 + double(rng() % 5000);
    const std::vector<std::int32_t> order = DateSortOrder(keys);
    ASSERT_EQ(order.size(), keys.size());
    std::vector<std::int32_t> seen(order);
    std::sort(seen.begin(), seen.end());
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], std::int32_t(i));
    for (size_t i = 1; i < order.size(); ++i)
        ASSERT_LE(keys[size_t(order[i - 1])], keys[size_t(order[i])]) << i;
}

}  // namespace
}  // namespace vorn
