/*
 * Tests small shared helpers against a TestContext whose fake host supplies files, messages and
 * screen size. They cover date conversion between yyyymmdd and day-first forms, and file lookup
 * that ignores case, accepts wildcards and rejects folders. They also cover a numeric check that
 * beeps and complains, the security-files check that sets DownloadNew, and window centring that
 * clears the busy pointer.
 */
#include "common/Utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "common/WindowHelpers.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class UtilitiesTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;
};

TEST_F(UtilitiesTest, DateForms) {
    // Day, month and year are taken by fixed positions, so "1999" has no day or month characters
    // and gives "--99".
    EXPECT_EQ(ShortDate("19990704"), "04-07-99");
    EXPECT_EQ(LongDate("19990704"), "04/07/1999");
    EXPECT_EQ(DateToYMD("04/07/1999"), "19990704");
    EXPECT_EQ(DateToYMD(LongDate("20241231")), "20241231");
    // Typed without leading zeros the positions are wrong; nothing repairs it.
    EXPECT_NE(DateToYMD("4/7/1999"), "19990704");
    // Too short: whatever characters exist at the positions.
    EXPECT_EQ(ShortDate("1999"), "--99");
}

TEST_F(UtilitiesTest, FileExistsFindsNormalFilesOnly) {
    t.WriteFile("C:\\vornwin\\download\\Out\\01JAN24.d", "x");
    EXPECT_TRUE(FileExists(ctx, "C:\\vornwin\\download\\Out\\01JAN24.d"));
    EXPECT_TRUE(FileExists(ctx, "C:\\vornwin\\download\\Out\\*.d"));
    EXPECT_TRUE(FileExists(ctx, "c:\\VORNWIN\\download\\out\\01jan24.D"));
    EXPECT_FALSE(FileExists(ctx, "C:\\vornwin\\download\\Out\\*.wdt"));
    // A folder is not a normal file, with or without a trailing backslash. Empty and relative
    // paths are false as well.
    EXPECT_FALSE(FileExists(ctx, "C:\\vornwin\\download\\Out"));
    EXPECT_FALSE(FileExists(ctx, "C:\\vornwin\\download\\Out\\"));
    EXPECT_FALSE(FileExists(ctx, ""));
    EXPECT_FALSE(FileExists(ctx, "relative.txt"));
}

TEST_F(UtilitiesTest, IsNumberReportsOnlyText) {
    EXPECT_TRUE(IsNumber(ctx, "12.5"));
    EXPECT_TRUE(IsNumber(ctx, " -3 "));
    // 1E+60 is beyond the range of a single-precision value, but it still counts as a number.
    EXPECT_TRUE(IsNumber(ctx, "1E+60"));  // too large for a single, still a number
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(t.messages.beeps, 0);

    EXPECT_FALSE(IsNumber(ctx, "abc"));
    EXPECT_FALSE(IsNumber(ctx, ""));
    // Each rejected text beeps once and shows one message; masking the style with 7 leaves only
    // its button bits, which must be OK only.
    EXPECT_EQ(t.messages.beeps, 2);
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].text, " Data must be numeric ");
    EXPECT_EQ(t.messages.shown[0].title, " Data Input ");
    EXPECT_EQ(t.messages.shown[0].style & 7, mb::OKOnly);
}

TEST_F(UtilitiesTest, CheckSecurityDetailsNeedsTheOwnServiceAndBothFiles) {
    t.WriteFile("C:\\derbo\\SecurityDetails.Vnx", "x");
    t.WriteFile("C:\\derbo\\Sdix1.inx", "x");
    struct Case {
        int service;
        const char* folder;
        bool expected;
    } cases[] = {{1, "C:\\derbo\\", true},  {3, "C:\\derbo\\", true}, {2, "C:\\derbo\\", false},
                 {4, "C:\\derbo\\", false}, {1, "  ", false},         {1, "C:\\other\\", false}};
    for (const auto& c : cases) {
        ctx.shell.DataService = static_cast<std::int16_t>(c.service);
        ctx.shell.DownloadSystemFolder = c.folder;
        // DownloadNew starts opposite to the expected value, so each case shows that the check
        // really writes it.
        ctx.shell.DownloadNew = !c.expected;
        CheckSecurityDetails(ctx);
        EXPECT_EQ(ctx.shell.DownloadNew, c.expected) << c.service << " " << c.folder;
    }
    ctx.shell.DataService = 1;
    ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
    // Without Sdix1.inx the flag goes false: both files are needed.
    std::filesystem::remove(t.Host("C:\\derbo\\Sdix1.inx"));
    CheckSecurityDetails(ctx);
    EXPECT_FALSE(ctx.shell.DownloadNew);
}

// Records where Move put the window. Left and top stay -1 until it is moved.
class FakeWindow : public IWindowPlacement {
public:
    FakeWindow(double w, double h) : w_(w), h_(h) {}
    double Width() const override { return w_; }
    double Height() const override { return h_; }
    void Move(double left, double top) override {
        this->left = left;
        this->top = top;
    }
    double left = -1, top = -1;

private:
    double w_, h_;
};

TEST_F(UtilitiesTest, CentreFormPlacesTheWindowSlightlyAboveTheMiddle) {
    t.host.screenWidth = 9600;
    t.host.screenHeight = 7200;
    FakeWindow w(4800, 3600);
    ctx.busy().SetBusy(true);
    CentreForm(ctx, w);
    EXPECT_EQ(w.left, 2400);
    // The left is half the screen less half the window: 4800 − 2400. The top is 0.97 × half the
    // screen height less half the window height.
    EXPECT_EQ(w.top, 1692);  // 0.97 x 3600 - 1800
    EXPECT_FALSE(ctx.busy().IsBusy());

    // Results are rounded half to even. 6179.5 goes to 6180, and 5760 × 0.97 − 1000.5 = 4586.7
    // goes to 4587.
    WindowPosition p = CentrePosition(15360, 11520, 3001, 2001);
    EXPECT_EQ(p.left, 6180);  // 7680 - 1500.5 = 6179.5, to even
    EXPECT_EQ(p.top, 4587);   // 5587.2 - 1000.5 = 4586.7
}

}  // namespace
}  // namespace vorn
