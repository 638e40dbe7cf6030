// The chart page set-up and the print margins of lists: the previews, their
// mouse work and what closing stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/DrawingRecord.h"
#include "chart/PrintChart.h"
#include "chartsettings/ChartPageSetup.h"
#include "chartsettings/PrintMarginsSetup.h"
#include "platform/Errors.h"
#include "settings/Settings.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// A printer whose page turns with its orientation, at 600 dpi (2.4 twips a
// pixel). Portrait: printable 11520 x 15840, paper 12240 x 16560.
class TurningPrinter : public test::RecordingPicture {
public:
    TurningPrinter() { twipsPerPixelX = twipsPerPixelY = 2.4; }
    // Page and paper sizes swap only when the orientation actually changes, so setting the same
    // orientation twice leaves them as they are.
    void SetOrientation(Orientation o) override {
        if (o != GetOrientation()) {
            std::swap(pageWidthTwips, pageHeightTwips);
            std::swap(paperWidthTwips, paperHeightTwips);
        }
        RecordingPicture::SetOrientation(o);
    }
};

// A printer that cannot start.
class MissingPrinter : public TurningPrinter {
public:
    // Both the page width and an orientation change throw error 482; everything else comes from
    // TurningPrinter.
    double PageWidthTwips() const override { throw VbError(482, "Printer error"); }
    void SetOrientation(Orientation) override { throw VbError(482, "Printer error"); }
};

// Holds the caption that PrintChart reads and sets.
class Window : public IPrintingWindow {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    std::string caption;
};

struct PageSetup : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    TurningPrinter printer;
    ChartSettingsState& cs = ctx.chartsettings;

    PageSetup() {
        t.UseDefaultFolders();
        cs.Efact = 1.5f;  // 22.5 twips a chart unit, whatever the printer's resolution
    }
    // A key never written reads back as "unknown", which the tests use to prove that nothing was
    // stored.
    std::string Ini(const char* section, const char* key) { return ReadIni(ctx, section, key); }
};

// Open turns an unset orientation (0) into portrait (1). The preview is a third of the printable
// area: 11520 / 3 = 3840 wide and 15840 / 3 = 5280 high. Landscape swaps them, so the width
// becomes 5280.
TEST_F(PageSetup, PreviewIsTheThirdOfThePrintableAreaAndTurnsWithThePage) {
    cs.Orient = 0;
    // The chart is 600 units wide, and its two heights, 300 and 99, add up.
    ChartPageSetup page(ctx, printer, {600, 300, 99});
    page.Open();
    EXPECT_EQ(cs.Orient, 1);
    EXPECT_EQ(page.caption, "Printer Page (Portrait)");
    EXPECT_EQ(page.windowWidth, 3840);
    EXPECT_EQ(page.windowHeight, 5280);
    EXPECT_EQ(page.chartWidth, 4500);   // 22.5 x 600 / 3
    EXPECT_EQ(page.chartHeight, 2992);  // 22.5 x (300 + 99) / 3, halves to even
    EXPECT_EQ(ctx.shell.HelpContext, "0");

    page.Landscape();
    EXPECT_EQ(cs.Orient, 2);
    EXPECT_EQ(printer.GetOrientation(), IPrinter::Orientation::Landscape);
    EXPECT_EQ(page.caption, "Printer Page (Landscape)");
    EXPECT_EQ(page.windowWidth, 5280);
}

// Decrease steps down by 0.1 to a floor of 1.2, or 0.5 with SwitchN. At the floor it beeps and
// leaves the size alone: 1.2 without SwitchN stays, while 1.25 falls back onto tenths at 1.2. A
// size already below the floor, 0.7, stays and beeps.
TEST_F(PageSetup, DecreaseStopsAtTheFloorAndIncreaseStepsByATenth) {
    struct Case {
        float efact;
        bool switchN;
        float after;
        int beeps;
    };
    const Case cases[] = {
        {1.2f, false, 1.2f, 1}, {1.5f, false, 1.4f, 0},  {1.2f, true, 1.1f, 0},
        {0.5f, true, 0.5f, 1},  {1.25f, false, 1.2f, 0},  // back on tenths
        {0.7f, false, 0.7f, 1},                           // fitted below the floor: stays
    };
    for (const Case& c : cases) {
        // A fresh context for each case, so beeps and sizes do not carry over; the printer is
        // shared.
        test::TestContext tc;
        tc.ctx.chartsettings.Efact = c.efact;
        tc.ctx.shell.SwitchN = c.switchN;
        ChartPageSetup page(tc.ctx, printer, {600, 300});
        page.Open();
        page.Decrease();
        EXPECT_EQ(tc.ctx.chartsettings.Efact, c.after) << c.efact;
        EXPECT_EQ(tc.messages.beeps, c.beeps) << c.efact;
    }

    cs.Efact = 1.2f;
    ChartPageSetup page(ctx, printer, {300, 150});
    page.Open();
    // Increase steps 1.2 up to 1.3.
    page.Increase();
    EXPECT_EQ(page.chartWidth, 1950);  // 1.3 x 15 twips a unit, 300 units, a third
    ASSERT_TRUE(page.BeforeClose());
    // BeforeClose writes the new size as "1.3".
    EXPECT_EQ(Ini("Charts", "Efact"), "1.3");
}

// Stored offsets of -3000 and -1500 twips become -1000 and -500 in the preview, a third of each.
// The chart is 100 × 22.5 / 3 = 750 wide and 50 × 22.5 / 3 = 375 high.
TEST_F(PageSetup, DragMovesTheChartAndStopsAtTheLeftEdge) {
    cs.SW = -3000;
    cs.SH = -1500;
    ChartPageSetup page(ctx, printer, {100, 50});  // 750 by 375 in the preview
    page.Open();
    EXPECT_EQ(page.offsetX, -1000);
    EXPECT_EQ(page.offsetY, -500);

    // x = 900 lies past the chart's 750, so there is no drag and the move below changes nothing.
    page.MouseDown(900, 10);  // outside the chart
    EXPECT_FALSE(page.dragging);
    page.MouseMove(500, 10);
    EXPECT_EQ(page.offsetX, -1000);

    page.MouseDown(10, 10);
    EXPECT_TRUE(page.dragging);
    // The mouse moves 400 right and 100 down, so the offsets fall by the same: -1000 - 400 = -1400
    // and -500 - 100 = -600.
    page.MouseMove(410, 110);  // right and down: the origin follows
    EXPECT_EQ(page.offsetX, -1400);
    EXPECT_EQ(page.offsetY, -600);
    // A move 2000 to the left would push the offset to +600; it is held at 0 with one beep, and y
    // is unchanged.
    page.MouseMove(10 - 2000, 10);  // far past the left edge
    EXPECT_EQ(page.offsetX, 0);
    EXPECT_EQ(page.offsetY, -600);
    EXPECT_EQ(t.messages.beeps, 1);
    page.MouseUp();
    EXPECT_FALSE(page.dragging);

    test::RecordingPicture picture;
    // Paint sets the picture's scale origin to the offsets, so the chart box runs from 0 to 750 in
    // the outline colour.
    page.Paint(picture);
    EXPECT_EQ(picture.ScaleLeft(), 0);
    EXPECT_EQ(picture.ScaleTop(), -600);
    ASSERT_EQ(picture.Calls("Box").size(), 1u);
    EXPECT_EQ(picture.Calls("Box")[0].x2, 750);
    EXPECT_EQ(picture.Calls("Box")[0].colour, ChartPageSetup::kOutline);
}

// Reset puts the chart 2 % in, -77 and -106 (from 76.8 and 105.6), when it fits at its size.
// Otherwise it shrinks by tenths toward the floor and stays where it was placed. At 1.5, 400 units
// give 400 × 22.5 / 3 = 3000, inside 3840, so nothing shrinks. 5000 units still do not fit at the
// floor of 1.2.
TEST_F(PageSetup, ResetPutsTheChartTwoPercentInAndShrinksItToFit) {
    struct Case {
        ChartPictures pictures;
        float efact;
        bool switchN;
        float after;
        bool fits;
    };
    const Case cases[] = {
        {{400, 200}, 1.5f, false, 1.5f, true},    // fits: the size stays
        {{300, 200}, 3.0f, false, 1.8f, true},    // shrinks in tenths
        {{5000, 400}, 1.5f, false, 1.2f, false},  // stops at the floor
        {{900, 400}, 1.5f, true, 0.6f, true},
    };
    for (const Case& c : cases) {
        test::TestContext tc;
        tc.ctx.chartsettings.Efact = c.efact;
        tc.ctx.chartsettings.SW = tc.ctx.chartsettings.SH = -3000;
        tc.ctx.shell.SwitchN = c.switchN;
        ChartPageSetup page(tc.ctx, printer, c.pictures);
        page.Open();
        page.Reset();
        // 2 % of 3840 and 5280 in; a chart too large there shrinks at the
        // stored placement.
        const bool inCorner = c.efact == c.after;
        EXPECT_EQ(page.offsetX, inCorner ? -77 : -1000) << c.efact;
        EXPECT_EQ(page.offsetY, inCorner ? -106 : -1000) << c.efact;
        EXPECT_EQ(tc.ctx.chartsettings.Efact, c.after) << c.efact;
        EXPECT_EQ(page.Fits(), c.fits) << c.efact;
    }
}

// At 3.0, 330 units take 45 × 330 = 14850 twips, more than the 11520 printable, so close is
// refused, nothing is written and SW stays at -300.
TEST_F(PageSetup, CloseRefusesAChartOffThePageAndStoresAGoodPlacement) {
    cs.Efact = 3.0f;
    cs.SW = cs.SH = -300;
    ChartPageSetup page(ctx, printer, {330, 300});
    page.Open();
    EXPECT_FALSE(page.BeforeClose());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "All edges of chart MUST be on page");
    EXPECT_EQ(t.messages.shown[0].title, "Page Setup");
    EXPECT_EQ(Ini("Charts", "Sw"), "unknown");
    EXPECT_EQ(cs.SW, -300);

    page.Decrease();
    while (!page.Fits()) page.Decrease();
    ASSERT_TRUE(page.BeforeClose());
    EXPECT_EQ(cs.SW, -300);
    // Cw is stored in twips, three times the preview width.
    EXPECT_EQ(cs.Cw, 3 * page.chartWidth);
    const std::vector<std::string> written = {Ini("Charts", "Sw"),    Ini("Charts", "Sh"),
                                              Ini("Charts", "Cw"),    Ini("Charts", "Ch"),
                                              Ini("Charts", "Efact"), Ini("ChtPage", "Orient")};
    EXPECT_EQ(written, (std::vector<std::string>{"-300", "-300", std::to_string(cs.Cw),
                                                 std::to_string(cs.Ch), "2.2", "1"}));
    page.OnClosed();
    EXPECT_EQ(ctx.shell.HelpContext, "410");
}

// The preview's width and the printed width agree: 300 units × 22.5 = 6750 twips, stored as Cw.
TEST_F(PageSetup, PreviewWidthIsThePrintedWidth) {
    ChartPageSetup page(ctx, printer, {300, 150});
    page.Open();
    ASSERT_TRUE(page.BeforeClose());

    // An empty drawing record is written so that PrintChart has a file to read.
    t.WriteFile(DrawingRecordPath(ctx), "");
    cs.SW = cs.SH = 0;  // PrintChart centres the chart it prints
    Window window;
    PrintChart(ctx, window, printer, {300, 150});
    // With the chart centred, SW is the margin on each side, so the page width plus twice SW (a
    // negative value) gives the chart's width.
    EXPECT_EQ(printer.PageWidthTwips() + 2 * cs.SW, 6750);
    EXPECT_EQ(ReadIni(ctx, "Charts", "Cw"), "6750");
}

// On first use, the margin preview is a third of the paper, and each line starts 1000 in from the
// printable edge where no margin is stored.
TEST_F(PageSetup, MarginLinesOfAFirstUseAndTheDefaults) {
    PrintMarginsSetup page(ctx, &printer);
    page.Open();
    EXPECT_EQ(page.caption, "Printer Page (Portrait)");
    EXPECT_EQ(page.windowWidth, 4080);  // the paper / 3
    EXPECT_EQ(page.top, 120);           // (16560 - 15840) / 2 / 3
    EXPECT_EQ(page.left, 120);
    EXPECT_EQ(page.bottom, 4280);  // 15840 / 3 - 1000
    EXPECT_EQ(page.right, 2840);
    page.BeforeClose();
    EXPECT_EQ(Ini("CHTPage", "PPTop"), "unknown");  // no change, nothing written

    // The stored default margins: the top and left are saved in twips, three times the preview
    // (276 × 3 = 828, 204 × 3 = 612). The bottom and right are saved as fractions of the window:
    // 4968 / 5520 = .9 and 3835.2 / 4080 = .94, written without a leading zero.
    page.DefaultMargins();
    EXPECT_DOUBLE_EQ(page.top, 276);
    EXPECT_FLOAT_EQ(page.bottom, 4968);
    EXPECT_DOUBLE_EQ(page.left, 204);
    EXPECT_FLOAT_EQ(page.right, 3835.2f);
    page.BeforeClose();
    const std::vector<std::string> written = {Ini("CHTPage", "PPTop"), Ini("CHTPage", "PPBot"),
                                              Ini("CHTPage", "PPLft"), Ini("CHTPage", "PPRht"),
                                              Ini("CHTPage", "Orient")};
    EXPECT_EQ(written, (std::vector<std::string>{"828", ".9", "612", ".94", "1"}));
    EXPECT_EQ(cs.PPTop, 828);
    EXPECT_FLOAT_EQ(cs.PPBot, 0.9f);
}

// The printer is put in landscape before Open, so the unset orientation (0) takes the printer's
// own.
TEST_F(PageSetup, MarginLineDraggedAndKeptInsideThePage) {
    cs.Orient = 0;
    printer.SetOrientation(IPrinter::Orientation::Landscape);
    PrintMarginsSetup page(ctx, &printer);
    page.Open();
    EXPECT_EQ(cs.Orient, 2);  // the printer's own
    EXPECT_EQ(page.caption, "Printer Page (Landscape)");

    // A click near both the top line and the left line picks the left one.
    page.MouseDown(125, 125);  // near the top and the left line: the left one
    EXPECT_EQ(page.line, "L");
    page.MouseUp(125, 125);
    page.MouseDown(2000, 3000);  // near none
    EXPECT_FALSE(page.dragging);
    EXPECT_FALSE(page.changed);

    const float bottom = page.bottom;
    // 10 below the bottom line is close enough to pick it.
    page.MouseDown(1000, bottom + 10);
    EXPECT_EQ(page.line, "B");
    page.MouseMove(1000, 3000);
    test::RecordingPicture picture;
    page.Paint(picture);
    const auto lines = picture.Calls("Line");
    ASSERT_EQ(lines.size(), 4u);  // three in place, the dragged one in red
    EXPECT_EQ(lines[3].y1, 3000);
    EXPECT_EQ(lines[3].colour, PrintMarginsSetup::kDragged);
    // A move off the page is ignored, so the line keeps its last place, 3000.
    page.MouseMove(1000, 9000);  // off the page: the line stays
    page.MouseUp(1000, 9000);
    EXPECT_EQ(page.bottom, 3000);
    page.BeforeClose();
    // The bottom margin is stored as its place over the window height.
    EXPECT_FLOAT_EQ(cs.PPBot, 3000 / page.windowHeight);
    EXPECT_EQ(Ini("CHTPage", "Orient"), "2");
}

// No printer and a printer that throws behave alike. Open, Portrait and OnActivated each show one
// message, in that order, and OnActivated also closes the page once.
TEST_F(PageSetup, MarginsWithoutAPrinter) {
    MissingPrinter missing;
    for (IPrinter* p : {static_cast<IPrinter*>(nullptr), static_cast<IPrinter*>(&missing)}) {
        test::TestContext tc;
        PrintMarginsSetup page(tc.ctx, p);
        int closes = 0;
        page.close = [&] { ++closes; };
        page.Open();
        page.Portrait();
        page.OnActivated();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(tc.messages.Texts(),
                  (std::vector<std::string>{
                      "There is no default printer.",
                      "There is no default printer. Cannot change orientation.",
                      "There is no default printer and therefore cannot show Page setup"}));
        EXPECT_EQ(tc.messages.shown[0].title, "Printer Page");
        EXPECT_EQ(tc.messages.shown[2].title, "Page");
        // Margins asked for on no page keep the stored fractions.
        tc.ctx.chartsettings.PPBot = 0.8f;
        page.DefaultMargins();
        page.BeforeClose();
        EXPECT_EQ(tc.ctx.chartsettings.PPBot, 0.8f);
    }
}

}  // namespace
}  // namespace vorn
