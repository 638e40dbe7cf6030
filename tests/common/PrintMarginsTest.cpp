/*
 * Tests how the list print margins in the chart settings become a usable area and a scale origin
 * on the printer. Top and left are twips that move the origin by their negative. Bottom and right
 * are fractions of the printable area less those margins: 0.75 × 11520 − 1000 = 7640 wide, and 0.5
 * × 15840 − 720 = 7200 high. Zero fractions take 0.94 and 0.9, giving 10829 by 14256.
 */
#include "common/PrintMargins.h"

#include <gtest/gtest.h>

#include "chartsettings/ChartSettingsState.h"
#include "support/RecordingPicture.h"

namespace vorn {
namespace {

TEST(PrintMargins, UsableAreaAndOrigin) {
    struct Case {
        std::int32_t top, left;
        float bottom, right;
        std::int32_t width, height;
    };
    // Printable area 11520 x 15840 twips.
    const Case cases[] = {
        {0, 0, 0, 0, 10829, 14256},  // never set: 0.94 and 0.9
        {720, 1000, 0.5f, 0.75f, 7640, 7200},
        {0, 0, 1, 1, 11520, 15840},
    };
    for (const Case& c : cases) {
        ChartSettingsState s;
        s.PPTop = c.top;
        s.PPLft = c.left;
        s.PPBot = c.bottom;
        s.PPRht = c.right;
        // At 15 twips a pixel, 768 × 1056 pixels give the 11520 × 15840 twip printable area.
        test::RecordingPicture printer(768, 1056);
        const ListPrintArea a = ApplyListPrintMargins(s, printer);
        EXPECT_EQ(a.width, c.width) << c.top;
        EXPECT_EQ(a.height, c.height) << c.top;
        EXPECT_EQ(printer.ScaleLeft(), -c.left);
        EXPECT_EQ(printer.ScaleTop(), -c.top);
        EXPECT_EQ(printer.ScaleWidth(), 11520);  // the scale stays in twips
    }
}

}  // namespace
}  // namespace vorn
