// The chart font chosen with the print set-up.
#include "settings/ChartFont.h"

#include <gtest/gtest.h>

#include <optional>

#include "settings/Settings.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class ChartFontTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;
};

// Counts both dialogs and records the size range it was asked for. It returns the preset font,
// which stays empty, like a cancelled dialog, unless a test sets one.
class FakePrintSetup : public IPrintSetupHost {
public:
    void ShowPrintDialog() override { ++printDialogs; }
    std::optional<ChosenFont> ChoosePrinterFont(int minSize, int maxSize) override {
        ++fontDialogs;
        this->minSize = minSize;
        this->maxSize = maxSize;
        return font;
    }
    int printDialogs = 0, fontDialogs = 0, minSize = 0, maxSize = 0;
    std::optional<ChosenFont> font;
};

TEST_F(ChartFontTest, SelectChartFontAsksForAFontOnlyWhenNoneIsSet) {
    FakePrintSetup host;
    // CancelRequested is set beforehand. A chart font that is already set then shows only the
    // print dialog and clears the flag.
    ctx.shell.CancelRequested = true;
    ctx.chartsettings.CFont = "Arial";
    SelectChartFont(ctx, host);
    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_EQ(host.fontDialogs, 0);
    EXPECT_FALSE(ctx.shell.CancelRequested);

    // With no chart font, the font dialog is asked for sizes 5 to 12. The chosen name, size and
    // bold are stored and written to "Chart Fonts", and the SFont values are written as they
    // stand.
    ctx.chartsettings.CFont = "";
    ctx.chartsettings.SFont = "Courier New";
    ctx.chartsettings.SFontSize = "8";
    host.font = ChosenFont{"Times New Roman", 10, true, false};
    SelectChartFont(ctx, host);
    EXPECT_EQ(host.minSize, 5);
    EXPECT_EQ(host.maxSize, 12);
    EXPECT_EQ(ctx.chartsettings.CFont, "Times New Roman");
    EXPECT_EQ(ctx.chartsettings.CFontSize, "10");
    EXPECT_TRUE(ctx.chartsettings.CFontBold);
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFont"), "Times New Roman");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFontSize"), "10");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "SFont"), "Courier New");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "SFontSize"), "8");
}

TEST_F(ChartFontTest, SelectChartFontCancelledWritesNothing) {
    FakePrintSetup host;
    // Nothing is chosen and no font is set, so CancelRequested is raised. The key is never written
    // and reads "unknown".
    SelectChartFont(ctx, host);
    EXPECT_EQ(host.fontDialogs, 1);
    EXPECT_TRUE(ctx.shell.CancelRequested);
    EXPECT_EQ(ctx.chartsettings.CFont, "");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFont"), "unknown");
}

}  // namespace
}  // namespace vorn
