// The date order of a sort and the scaling of cells by the data modification.
#include <gtest/gtest.h>

#include "pricedata/DataModification.h"
#include "pricedata/PriceRows.h"

namespace vorn {
namespace {

// The dates in the order a sort leaves them.
std::vector<std::string> Sorted(const std::vector<std::string>& dates) {
    // Sorted builds a key for each date with DateSortKey and maps DateSortOrder's indices back to
    // the dates, so each sort case reads as dates in and dates out. The modification test feeds
    // ScaleCellText one cell text at a time, with the factor picked by index through
    // ScaleFactorOf. It checks both the outcome returned and the text left behind.
    std::vector<double> keys;
    for (const std::string& d : dates) {
        PriceRecord r;
        r.Date = d;
        keys.push_back(DateSortKey(r));
    }
    std::vector<std::string> out;
    for (std::int32_t i : DateSortOrder(keys)) out.push_back(dates[size_t(i)]);
    return out;
}

// An empty date sorts first, and 5/1/04 sorts by its leading 5 ahead of the eight-digit dates.
// Within one date the letters run backwards: e before a, Z before Y before X.
TEST(DateSort, OrdersByTheNumberAtTheStartOfTheDate) {
    struct Case {
        std::vector<std::string> dates, expected;
    };
    // Rows of one date are told apart by a letter after the date's number.
    const Case cases[] = {
        {{"20040105a", "5/1/04", "", "20040101", "20040105e"},
         {"", "5/1/04", "20040101", "20040105e", "20040105a"}},
        {{"20040105X", "20040105Y"}, {"20040105Y", "20040105X"}},
        {{"20040105X", "20040105Y", "20040105Z"}, {"20040105Z", "20040105Y", "20040105X"}},
        {{"20040105"}, {"20040105"}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(c.dates), c.expected) << c.dates.size();
}

TEST(DataModification, ScalesOneCell) {
    struct Case {
        int column, factorIndex;
        std::string before, after;
        ScaleOutcome outcome;
    };
    using O = ScaleOutcome;
    // Index 0 multiplies by 10, 1 by 100, 2 divides by 10 and 3 by 100. Volumes stay whole and
    // drop the fraction, so 15 and -15 over 10 give 1 and -1, while whole prices in columns 3 and
    // 4 end in .0. A result beyond 32 bits or the float range leaves the text as it was, and zero,
    // empty or non-numeric text is unchanged.
    const Case cases[] = {
        {7, 1, " 15", "1500", O::Changed},
        {7, 1, " 0", " 0", O::Unchanged},
        {7, 1, " 7", "700", O::Changed},
        {7, 2, " 15", "1", O::Changed},
        {7, 2, "-15", "-1", O::Changed},
        {7, 0, "2.5", "20", O::Changed},  // taken as 2, halves to even
        {7, 1, " 30000000", " 30000000", O::OutOfRange},
        {7, 0, "1E12", "1E12", O::OutOfRange},
        {6, 3, " 1.5", ".015", O::Changed},
        {6, 0, " .05", ".5", O::Changed},
        {3, 2, " 120", "12.0", O::Changed},
        {4, 1, "-2.5", "-250.0", O::Changed},
        {5, 0, "", "", O::Unchanged},
        {5, 0, "abc", "abc", O::Unchanged},
        {6, 1, "3E38", "3E38", O::OutOfRange},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(ScaleCellText(text, c.column, ScaleFactorOf(c.factorIndex)), c.outcome)
            << c.before;
        EXPECT_EQ(text, c.after) << c.before;
    }
}

TEST(DataModification, Texts) {
    EXPECT_EQ(ModifyRowsText(7, 7), "Modify record  7");
    EXPECT_EQ(ModifyRowsText(3, 5), "Modify records  3 to  5");
    EXPECT_EQ(ItemDescription(1),
              "This procedure multiplies or divides the HIGH of the highlighted record/s, by the "
              "factor selected. ");
    // Adjust values 3, 6 and 7 keep their column, while 0 and 9 fall back to column 7, the volume.
    const std::pair<int, int> preselect[] = {{0, 7}, {3, 3}, {6, 6}, {7, 7}, {9, 7}};
    for (auto [adjust, column] : preselect) EXPECT_EQ(PreselectedColumn(adjust), column) << adjust;
}

}  // namespace
}  // namespace vorn
