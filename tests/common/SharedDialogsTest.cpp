// The Print dialog's copies and the zoom dialog's choice of option.
#include <gtest/gtest.h>

#include "common/SharedDialogs.h"

namespace vorn {
namespace {

TEST(SharedDialogs, CopiesAndZoomOptions) {
    const std::pair<const char*, double> copies[] = {
        {"1", 1}, {"3", 3},  {" 2 ", 2}, {"2.5", 2.5}, {"", 1},
        {"0", 1}, {"-2", 1}, {"abc", 1}, {"2x", 1},    {"1E999", 1},
    };
    // Copies are trimmed and may be fractional. Empty, zero, negative, trailing-junk and
    // overflowing text all fall back to 1.
    for (const auto& [text, want] : copies) EXPECT_EQ(PrintCopiesFrom(text), want) << text;

    // The known zoom percentages map to options 0 to 7. Any other value, such as 75 or 0, gets
    // option 2, the same as 100.
    const std::pair<double, int> zooms[] = {{80, 0},  {90, 1},  {100, 2}, {110, 3}, {120, 4},
                                            {130, 5}, {150, 6}, {200, 7}, {75, 2},  {0, 2}};
    for (const auto& [zoom, index] : zooms) EXPECT_EQ(ZoomOptionIndex(zoom), index) << zoom;
    // The About version text ends in a blank.
    EXPECT_EQ(AboutVersionText().back(), ' ');
}

}  // namespace
}  // namespace vorn
