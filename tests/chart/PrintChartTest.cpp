/*
 * Tests the printing of a chart: the chart is replayed from its drawing record, or from a saved
 * chart file, onto a recording printer that logs every call. Each fixture test first writes the
 * record file, then runs PrintChart. It then checks the logged calls, the window's captions, the
 * busy flag and any message shown. The colour table maps every entry to its own number, so a
 * recorded colour can be compared directly with the printed one. Free tests cover the pure
 * helpers: the print factors, the default Efact and the copy loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartDrawer.h"
#include "chart/DrawingRecord.h"
#include "chart/PrintChart.h"
#include "chart/SavedChart.h"
#include "platform/Errors.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Stands in for the printing window. It keeps the current caption and, in order, every caption
// that was set, so a test can see the caption change during a print and come back afterwards.
class CaptionedWindow : public IPrintingWindow {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override {
        caption = c;
        captions.push_back(c);
    }
    std::string caption = "Chart";
    std::vector<std::string> captions;
};

// A printer that refuses one font name, as a printer without that font does.
class FontRefusingPrinter : public test::RecordingPicture {
public:
    void SetFont(const FontSpec& f) override {
        // Throws before passing the font on, so a refused font leaves no SetFont in the log.
        if (f.name == "Refused") throw VbError(err::InvalidPropertyValue);
        RecordingPicture::SetFont(f);
    }
};

class PrintChartTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::RecordingPicture printer;
    CaptionedWindow window;
    const ChartPictureSize size{600, 400};

    void SetUp() override {
        tc.UseDefaultFolders();
        // Entry i holds colour i, so a recorded colour number prints as that same number unless
        // the printer-colour rules change it.
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        ctx.shell.ColourPrinter = 1;
        // 600 dpi: 2.4 twips a pixel, which does not matter: twice the screen
        // size makes 30 twips a chart unit, and texts twice their size.
        printer.twipsPerPixelX = printer.twipsPerPixelY = 2.4;
        // With 15 twips per chart unit at Efact 1, Efact 2 gives 30: x 10.3 prints at 309 and y 20
        // at 600.
        ctx.chartsettings.Efact = 2;
        // Both the stored origin values are nonzero, so the print keeps (-1000, -2000) as the
        // scale's origin rather than centring the chart.
        ctx.chartsettings.SW = -1000;
        ctx.chartsettings.SH = -2000;
        ctx.chartsettings.LineWidth = 3;
        ctx.chartsettings.CFont = "Arial";
        ctx.chartsettings.SFont = "Small";
    }

    // Writes the lines as the drawing record, at the path the print reads it from.
    void Record(const std::string& lines) { tc.WriteFile(DrawingRecordPath(ctx), lines); }
    void Print() { PrintChart(ctx, window, printer, size); }
    // The drawing calls (boxes, lines, points and texts).
    std::vector<test::PictureCall> Drawn() const {
        std::vector<test::PictureCall> out;
        for (const auto& c : printer.calls)
            if (c.op == "Line" || c.op == "Box" || c.op == "FillBox" || c.op == "PSet" ||
                c.op == "Print")
                out.push_back(c);
        return out;
    }
};

TEST(ChartPrintFactors, EfactTimesTheScreensTwipsPerUnit) {
    // The factor is efact times 15: 1.5 gives 22.5, and 0 gives 0 with no lower bound.
    for (const auto& [efact, twips] : {std::pair{1.5f, 22.5}, {1.0f, 15.0}, {0.0f, 0.0}}) {
        const PrintFactors f = ChartPrintFactors(efact);
        EXPECT_DOUBLE_EQ(f.x, twips) << efact;
        EXPECT_DOUBLE_EQ(f.y, twips) << efact;
    }
}

TEST(DefaultEfact, OneAndAHalfOrTheLargestTenthThatFitsThePage) {
    struct Case {
        double width, height;
        float efact;
    };
    // An A4 page's printable area, about 11160 by 16120 twips.
    for (const Case& k : {Case{300, 200, 1.5f}, Case{496, 200, 1.5f}, Case{497, 200, 1.4f},
                          Case{1010, 600, 0.7f}, Case{600, 1100, 0.9f}, Case{9000, 9000, 0.1f}}) {
        // 496 pixels at 1.5 fill exactly 11160 twips (496 × 1.5 × 15), so 1.5 stays; 497 would
        // need 11182.5, so it drops to 1.4. At 9000 even 0.1 overflows (13500 twips), yet 0.1 is
        // still returned, so a tenth is the floor.
        EXPECT_EQ(DefaultEfact(k.width, k.height, 11160, 16120), k.efact) << k.width;
    }
}

TEST_F(PrintChartTest, TheDefaultPlacementCentresTheChartAtEfactTimesItsScreenSize) {
    // A 600 dpi printer, its scale the printable area in twips as a printer's
    // is; a chart picture of 300 by 200 screen pixels.
    printer.SetScale(0, 0, printer.pageWidthTwips, printer.pageHeightTwips);
    Record("B,0,0,300,200,1\r\n");
    // The placement worked out and stored by the drawer, and the one the print centres from zero
    // settings, must land the same box.
    for (bool byTheDrawer : {true, false}) {
        SCOPED_TRACE(byTheDrawer ? "placed by the drawer" : "centred by the print");
        auto& cs = ctx.chartsettings;
        // Clears any stored size and origin, so the second pass cannot reuse what the first pass
        // stored.
        cs.Cw = cs.Ch = cs.SW = cs.SH = 0;
        cs.Efact = 1.5f;
        if (byTheDrawer)
            KeepPrintedPlacement(cs, PlacePrintedChart(PrintedPlacementOf(cs), printer, 300, 200));
        printer.Forget();
        PrintChart(ctx, window, printer, {300, 200});
        const auto boxes = printer.Calls("Box");
        ASSERT_EQ(boxes.size(), 1u);
        const auto& b = boxes[0];
        // Inches on the page, from the printer scale's origin.
        auto inchesX = [&](double x) { return (x - cs.SW) / 1440; };
        auto inchesY = [&](double y) { return (y - cs.SH) / 1440; };
        EXPECT_NEAR((inchesX(b.x1) + inchesX(b.x2)) / 2, printer.pageWidthTwips / 2880, 0.1);
        EXPECT_NEAR((inchesY(b.y1) + inchesY(b.y2)) / 2, printer.pageHeightTwips / 2880, 0.1);
        // The screen has 96 pixels an inch (15 twips each), so 300 pixels at Efact 1.5 are 4.6875
        // inches wide.
        EXPECT_NEAR(inchesX(b.x2) - inchesX(b.x1), 1.5 * 300 / 96, 0.01);
        EXPECT_NEAR(inchesY(b.y2) - inchesY(b.y1), 1.5 * 200 / 96, 0.01);
    }
}

TEST_F(PrintChartTest, PlacesTheChartByTheStoredOriginOrCentresIt) {
    Record("L,0,0,10,10,1\r\n");
    struct Case {
        std::int32_t sw, sh;
        double left, top;
    };
    // The printed chart, at its screen size, is 9000 by 6000 twips on a
    // printable area of 11520 by 15840.
    ctx.chartsettings.Efact = 1;
    // Only the first case keeps the stored origin. If either value is zero the chart is centred:
    // (9000 − 11520) / 2 = −1260 and (6000 − 15840) / 2 = −4920.
    const std::vector<Case> cases = {
        {-1000, -2000, -1000, -2000},
        {0, 0, -1260, -4920},
        {0, -2000, -1260, -4920},
        {-1000, 0, -1260, -4920},
    };
    for (const auto& k : cases) {
        ctx.chartsettings.SW = k.sw;
        ctx.chartsettings.SH = k.sh;
        printer.Forget();
        Print();
        const auto scales = printer.Calls("SetScale");
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_EQ(scales[0].x1, k.left);
        EXPECT_EQ(scales[0].y1, k.top);
        // The scale's width and height are the printable area itself, whatever the origin.
        EXPECT_EQ(scales[0].x2, 11520);
        EXPECT_EQ(scales[0].y2, 15840);
        // Kept for later prints.
        EXPECT_EQ(ctx.chartsettings.SW, k.left);
        EXPECT_EQ(ctx.chartsettings.SH, k.top);
    }
}

TEST_F(PrintChartTest, ReplaysEveryKindScaled) {
    // A zero line width is replaced by 2 in the settings, as the later check shows.
    ctx.chartsettings.LineWidth = 0;  // missing: 2
    ctx.chartsettings.Orient = 2;
    ctx.chartsettings.CFontBold = true;
    Record(
        "T, 8,10.3,20,ABC   Name ,5\r\n"
        "S,8,40,50,12 50,6\r\n"
        "Z,7,60,70,VORN,8\r\n"
        "t,8,1,2,a b,9\r\n"
        "B,1,2,3,4,10\r\n"
        "C,1,2,3,4,11\r\n"
        "X,1,2,3,4,12\r\n"
        "H,1,2,3,4,13\r\n"
        "L,1,2,3,4,14\r\n"
        "D,1,2,3,4,16\r\n"
        "V,1,2,3,4,17\r\n"
        "P,100,200,255\r\n"
        "K,100,200,255\r\n"
        "Q,1,2,3,4,5\r\n"
        "\r\n"
        "S,8,1,1, ,5\r\n");
    Print();
    EXPECT_EQ(ctx.chartsettings.LineWidth, 2);
    const auto orient = printer.Calls("SetOrientation");
    ASSERT_EQ(orient.size(), 1u);
    EXPECT_EQ(orient[0].x1, 2);

    const auto d = Drawn();
    // Four texts, seven shapes and two dots make 13. The Q line, the empty line and the blank
    // scale text draw nothing.
    ASSERT_EQ(d.size(), 13u);
    // Text by its top-left corner, not rounded; a T text keeps its blanks.
    EXPECT_EQ(d[0].op, "Print");
    EXPECT_EQ(d[0].text, "ABC   Name ");
    EXPECT_DOUBLE_EQ(d[0].x1, 10.3 * 30);
    EXPECT_EQ(d[0].y1, 600);
    EXPECT_EQ(d[0].colour, 5);
    EXPECT_EQ(d[0].font.name, "Arial");
    EXPECT_EQ(d[0].font.size, 16);  // texts scale with the chart
    EXPECT_TRUE(d[0].font.bold);
    // Scale text: blanks dropped, scale font, never bold.
    EXPECT_EQ(d[1].text, "1250");
    EXPECT_EQ(d[1].font.name, "Small");
    EXPECT_FALSE(d[1].font.bold);
    // The maker's mark in bold italic.
    EXPECT_EQ(d[2].text, "VORN");
    EXPECT_TRUE(d[2].font.bold && d[2].font.italic);
    // A lower-case kind is taken, its text without blanks, in the chart font,
    // not bold after the mark.
    EXPECT_EQ(d[3].text, "ab");
    EXPECT_EQ(d[3].font.name, "Arial");
    EXPECT_FALSE(d[3].font.bold || d[3].font.italic);

    struct Shape {
        const char* op;
        Colour colour;
        int width;
        DrawStyle style;
    };
    const std::vector<Shape> shapes = {
        {"Box", 10, 1, DrawStyle::Solid},     {"FillBox", 11, 1, DrawStyle::Solid},
        {"FillBox", 12, 1, DrawStyle::Solid}, {"Line", 13, 2, DrawStyle::Solid},
        {"Line", 14, 1, DrawStyle::Solid},    {"Line", 16, 1, DrawStyle::Dash},
        {"Line", 17, 1, DrawStyle::Dot},
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& c = d[4 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.op, shapes[i].op);
        EXPECT_EQ(c.colour, shapes[i].colour);
        EXPECT_EQ(c.drawWidth, shapes[i].width);
        EXPECT_EQ(c.drawStyle, shapes[i].style);
        // The record's 1, 2, 3, 4, scaled by 30 twips a unit, give 30, 60, 90 and 120. Only H is
        // drawn two wide, D dashed and V dotted.
        EXPECT_EQ(c.x1, 30);
        EXPECT_EQ(c.y1, 60);
        EXPECT_EQ(c.x2, 90);
        EXPECT_EQ(c.y2, 120);
    }
    // Dots: the print line width, and 3 pixels for the heavy one.
    const auto dots = printer.Calls("PSet");
    ASSERT_EQ(dots.size(), 2u);
    for (const auto& dot : dots) {
        // P at (100, 200) scaled by 30; the colour comes from the fourth field.
        EXPECT_EQ(dot.x1, 3000);
        EXPECT_EQ(dot.y1, 6000);
        EXPECT_EQ(dot.colour, 255);
    }
    EXPECT_EQ(dots[0].drawWidth, 2);
    EXPECT_EQ(dots[1].drawWidth, 3);
    // A blank scale text prints nothing and still gives the chart font back.
    EXPECT_EQ(printer.Font().name, "Arial");
    EXPECT_TRUE(printer.Font().bold);
    EXPECT_EQ(printer.calls.back().op, "EndDoc");
    // The caption is changed once for the print and set back to what it was.
    EXPECT_EQ(window.captions, (std::vector<std::string>{"PRINTING - WAIT", "Chart"}));
    EXPECT_FALSE(tc.busy.busy);
    EXPECT_TRUE(tc.messages.shown.empty());
}

TEST_F(PrintChartTest, SwitchNPrintsTextBold) {
    ctx.shell.SwitchN = true;
    // Bold is never set in the chart settings, so the bold texts come from SwitchN alone.
    Record("T,8,1,1,A,5\r\nS,8,1,1,B,5\r\nZ,7,1,1,C,5\r\nT,8,1,1,D,5\r\n");
    Print();
    const auto texts = printer.Calls("Print");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_TRUE(texts[1].font.bold);  // the bold state it finds
    EXPECT_TRUE(texts[3].font.bold);  // bold again after the mark
}

TEST_F(PrintChartTest, PrinterColourAnswers) {
    struct Case {
        std::int16_t colourPrinter, whiteAsBlack;
        Colour recorded, printed;
    };
    // No colour printer turns everything to 0. With colour and WhiteAsBlack, recorded 7 and 15
    // print as 0 while 255 is kept. Without WhiteAsBlack they are kept. ColourPrinter 2 keeps 15
    // even with WhiteAsBlack set.
    const std::vector<Case> cases = {
        {0, 1, 255, 0}, {1, 1, 7, 0}, {1, 1, 15, 0},  {1, 1, 255, 255},
        {1, 0, 15, 15}, {1, 0, 7, 7}, {2, 1, 15, 15},
    };
    for (const auto& k : cases) {
        ctx.shell.ColourPrinter = k.colourPrinter;
        ctx.shell.WhiteAsBlack = k.whiteAsBlack;
        const std::string c = std::to_string(k.recorded);
        Record("L,1,1,2,2," + c + "\r\nP,1,1," + c + "\r\nT,8,1,1,x," + c + "\r\n");
        printer.Forget();
        Print();
        const auto d = Drawn();
        ASSERT_EQ(d.size(), 3u);
        for (const auto& call : d)
            EXPECT_EQ(call.colour, k.printed)
                << call.op << " " << k.colourPrinter << "/" << k.whiteAsBlack << " " << c;
    }
}

TEST_F(PrintChartTest, AFailureStopsThePrintWithWhatWasDrawn) {
    // A text holding a comma makes seven fields.
    Record("L,1,1,2,2,5\r\nT,8,1,1,a,b,5\r\nL,3,3,4,4,5\r\n");
    Print();
    // Only the line before the bad text is drawn; the line after it is never reached.
    EXPECT_EQ(printer.Calls("Line").size(), 1u);
    EXPECT_EQ(printer.calls.back().op, "EndDoc");
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text,
              "There is an unexpected error No. \n9\nSubscript out of range");
    EXPECT_EQ(tc.messages.shown[0].title, "Chart Printing");
    EXPECT_EQ(window.caption, "Chart");
    EXPECT_FALSE(tc.busy.busy);

    // No record at all.
    tc.messages.shown.clear();
    // With no record file, the failure to open it is reported in the same way, as error 53.
    std::filesystem::remove(tc.Host(DrawingRecordPath(ctx)));
    Print();
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "There is an unexpected error No. \n53\nFile not found");

    // An empty record ends the document at once.
    tc.messages.shown.clear();
    // An empty file is not an error: the document is ended with nothing drawn.
    Record("");
    printer.Forget();
    Print();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(printer.Calls("EndDoc").size(), 1u);
    EXPECT_TRUE(tc.messages.shown.empty());
}

TEST_F(PrintChartTest, AFontThePrinterRefusesIsNamed) {
    FontRefusingPrinter refusing;
    // Gives the refusing printer the same scale as the fixture's printer.
    refusing.twipsPerPixelX = refusing.twipsPerPixelY = 2.4;
    Record("T,8,1,1,a,5\r\nS,8,1,1,b,5\r\nL,1,1,2,2,5\r\n");
    struct Case {
        const char* chartFont;
        const char* scaleFont;
        const char* message;
        size_t texts;
    };
    // Font 1 is the chart font and Font 2 the scale font. A refused chart font stops the print
    // before any text. A refused scale font lets the T text print and stops at the S line.
    const std::vector<Case> cases = {
        {"Refused", "Small", "Your printer will not accept font selected for Font 1", 0},
        {"Arial", "Refused", "Your printer will not accept font selected for Font 2", 1},
    };
    for (const auto& k : cases) {
        ctx.chartsettings.CFont = k.chartFont;
        ctx.chartsettings.SFont = k.scaleFont;
        tc.messages.shown.clear();
        refusing.Forget();
        PrintChart(ctx, window, refusing, size);
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].text, k.message);
        EXPECT_EQ(tc.messages.shown[0].title, "Printer Font");
        EXPECT_EQ(refusing.Calls("Print").size(), k.texts);
        EXPECT_EQ(refusing.calls.back().op, "EndDoc");
    }
}

// A printer that fails before the replay: the failure reaches the caller
// (whose guarded entry reports it) and the document is ended all the same.
TEST_F(PrintChartTest, APrinterFailingBeforeTheReplayEndsTheDocument) {
    // Fails at one chosen call, each of which comes before the first drawn shape.
    class FailingPrinter : public test::RecordingPicture {
    public:
        std::string failAt;
        void SetOrientation(Orientation o) override {
            if (failAt == "SetOrientation") throw VbError(err::PrinterError);
            RecordingPicture::SetOrientation(o);
        }
        double PageWidthTwips() const override {
            if (failAt == "PageWidthTwips") throw VbError(err::PrinterError);
            return RecordingPicture::PageWidthTwips();
        }
        void SetScale(double l, double t, double w, double h) override {
            if (failAt == "SetScale") throw VbError(err::DeviceIOError);
            RecordingPicture::SetScale(l, t, w, h);
        }
    };
    Record("L,1,1,2,2,5\r\n");
    ctx.chartsettings.Orient = 2;
    for (const char* at : {"SetOrientation", "PageWidthTwips", "SetScale"}) {
        SCOPED_TRACE(at);
        FailingPrinter failing;
        failing.failAt = at;
        // Unlike failures during the replay, these reach the caller, but only after the document
        // has been ended exactly once.
        EXPECT_THROW(PrintChart(ctx, window, failing, size), VbError);
        ASSERT_FALSE(failing.calls.empty());
        EXPECT_EQ(failing.calls.back().op, "EndDoc");
        EXPECT_EQ(failing.Calls("EndDoc").size(), 1u);
        EXPECT_TRUE(failing.Calls("Line").empty());
        EXPECT_EQ(window.caption, "Chart");
        EXPECT_FALSE(tc.busy.busy);
    }
}

TEST_F(PrintChartTest, PrintsTheSavedChartOnShow) {
    Record("L,1,1,2,2,5\r\n");
    // Two H lines in the saved file against one L in the record, so a count of two shows the saved
    // file was the one printed.
    tc.WriteFile("C:\\saved.cht", "H,5,5,6,6,7\r\nH,7,7,8,8,7\r\n");
    ctx.chartwin.SavedChartShown = true;
    ctx.chartwin.SavedChartFile = "C:\\saved.cht";
    Print();
    EXPECT_EQ(printer.Calls("Line").size(), 2u);
    // Orient 0: the printer keeps its orientation.
    EXPECT_TRUE(printer.Calls("SetOrientation").empty());
}

TEST_F(PrintChartTest, OneDocumentPerCopy) {
    Record("L,1,1,2,2,5\r\n");
    struct Case {
        double copies;
        int documents;
    };
    // Copies are rounded to the nearest whole number: 2.6 makes 3 documents and 0.4 none. The
    // factory is asked with copy numbers counting from 1.
    for (const Case k : {Case{2.6, 3}, Case{1, 1}, Case{0.4, 0}}) {
        ctx.shell.PrintCopies = k.copies;
        int made = 0;
        PrintChartCopies(
            ctx, window,
            [&](int copy) -> std::unique_ptr<IPrinter> {
                EXPECT_EQ(copy, ++made);
                return std::make_unique<test::RecordingPicture>();
            },
            size);
        EXPECT_EQ(made, k.documents) << k.copies;
    }
    // Without a printer for a copy, that copy and the rest are left out.
    ctx.shell.PrintCopies = 3;
    int asked = 0;
    PrintChartCopies(
        ctx, window,
        [&](int) -> std::unique_ptr<IPrinter> {
            ++asked;
            return nullptr;
        },
        size);
    // A null printer for the first copy ends the loop, so the factory is asked once and not three
    // times.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vorn
