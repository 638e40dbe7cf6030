/*
 * Tests ShowSavedChart, which replays a saved chart file onto a recording picture through a view
 * whose layout calls are counted. Each test writes the file and shows it, then checks the drawn
 * calls, the fonts and colours used, and any message shown. Replay errors end the showing with
 * what was drawn so far plus one format message. A file with no drawable line still clears the
 * picture and marks the saved chart as shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/SavedChart.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class LaidOutView : public SavedChartPicture {
public:
    using SavedChartPicture::SavedChartPicture;
    // Counts layout calls, so a test can see the view was laid out even when the file is invalid.
    void SetChartLayout() override { ++layouts; }
    int layouts = 0;
};

class SavedChartTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::RecordingPicture pic{600, 400};
    LaidOutView view{pic};
    // The one message shown for an invalid or unreadable saved chart.
    const char* const kFormat = "There is problem displaying this chart - format invalid.";

    void SetUp() override {
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        ctx.chartsettings.CFont = "Arial";
        ctx.chartsettings.CFontBold = true;
        ctx.chartsettings.SFont = "Small";
        ctx.chartwin.SavedChartFile = "C:\\charts\\one.cht";
    }

    // Clears the picture's log and any earlier messages, so each check sees this one showing only.
    void Show(const std::string& contents) {
        tc.WriteFile(ctx.chartwin.SavedChartFile, contents);
        pic.Forget();
        tc.messages.shown.clear();
        ShowSavedChart(ctx, view);
    }
    std::vector<std::string> Messages() const { return tc.messages.Texts(); }
};

TEST_F(SavedChartTest, AFileWithoutADrawableLineIsInvalid) {
    // An empty file, and one holding only unknown kinds, an unknown two-letter kind and a blank
    // line, are both rejected after the picture is cleared.
    for (const char* contents : {"", "Q,1,2,3,4,5\r\nAB,1,2\r\n\r\n"}) {
        Show(contents);
        EXPECT_TRUE(ctx.chartwin.SavedChartShown);
        EXPECT_EQ(view.layouts > 0, true);
        ASSERT_FALSE(pic.calls.empty());
        EXPECT_EQ(pic.Calls("Cls").size(), 1u);
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].text, kFormat);
        EXPECT_EQ(tc.messages.shown[0].title, "Show Saved Chart");
        EXPECT_FALSE(tc.busy.busy);
    }
}

TEST_F(SavedChartTest, OneTextLineIsEnough) {
    // The Q and R lines are passed over. The text keeps its inner and trailing blanks, and its
    // size comes from the second field.
    Show("Q,1\r\nT, 9.75, 20 , 2.5,XYZ   Name  ,255\r\nR,5\r\n");
    EXPECT_TRUE(Messages().empty());
    const auto texts = pic.Calls("Print");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "XYZ   Name  ");
    EXPECT_EQ(texts[0].x1, 20);
    EXPECT_EQ(texts[0].y1, 2.5);  // as read
    EXPECT_EQ(texts[0].colour, 255);
    EXPECT_EQ(texts[0].font.size, 9.75);
    // After a text the foreground is set to 27, not left at the text's own colour.
    EXPECT_EQ(pic.ForeColour(), 27);  // the text colour afterwards
}

TEST_F(SavedChartTest, ReplaysEveryKindAtTheRecordedPlace) {
    // F, M and E are also accepted here: F fills a box, M draws a solid line and E a dashed one.
    Show(
        "S,8,40,50,12 50,6\r\n"
        "Z,7,60,70,VORN,8\r\n"
        "B,1,2,3.5,4,10\r\n"
        "C,1,2,3,4,11\r\n"
        "F,1,2,3,4,12\r\n"
        "X,1,2,3,4,13\r\n"
        "H,1,2,3,4,14\r\n"
        "L,1,2,3,4,15\r\n"
        "M,1,2,3,4,16\r\n"
        "D,1,2,3,4,17\r\n"
        "E,1,2,3,4,18\r\n"
        "V,1,2,3,4,19\r\n"
        "P,10,20,255\r\n"
        "K,10,20,254\r\n"
        "S,8,1,1,,5\r\n");
    EXPECT_TRUE(Messages().empty());
    std::vector<test::PictureCall> d;
    for (const auto& c : pic.SinceCls())
        if (c.op == "Print" || c.op == "Box" || c.op == "FillBox" || c.op == "Line" ||
            c.op == "PSet")
            d.push_back(c);
    ASSERT_EQ(d.size(), 14u);
    EXPECT_EQ(d[0].text, "1250");
    EXPECT_EQ(d[0].font.name, "Small");
    EXPECT_FALSE(d[0].font.bold);
    EXPECT_EQ(d[1].text, "VORN");
    EXPECT_TRUE(d[1].font.bold && d[1].font.italic);
    EXPECT_EQ(d[1].font.name, "Arial");  // the scale text gave the chart font back
    struct Shape {
        const char* op;
        DrawStyle style;
    };
    const std::vector<Shape> shapes = {
        {"Box", DrawStyle::Solid},     {"FillBox", DrawStyle::Solid}, {"FillBox", DrawStyle::Solid},
        {"FillBox", DrawStyle::Solid}, {"Line", DrawStyle::Solid},    {"Line", DrawStyle::Solid},
        {"Line", DrawStyle::Solid},    {"Line", DrawStyle::Dash},     {"Line", DrawStyle::Dash},
        {"Line", DrawStyle::Dot},
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& c = d[2 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.op, shapes[i].op);
        EXPECT_EQ(c.drawStyle, shapes[i].style);
        EXPECT_EQ(c.drawWidth, 1);
        // Colours run 10, 11, 12 in the file's order, so the index tells which line drew each
        // call.
        EXPECT_EQ(c.colour, static_cast<Colour>(10 + i));
        EXPECT_EQ(c.x1, 1);
        EXPECT_EQ(c.y1, 2);
        EXPECT_EQ(c.x2, i == 0 ? 4 : 3);  // rounded, halves to even
        EXPECT_EQ(c.y2, 4);
    }
    // A point takes its colour from the fourth field; the heavy point is 3 pixels wide.
    EXPECT_EQ(d[12].op, "PSet");
    EXPECT_EQ(d[12].x1, 10);
    EXPECT_EQ(d[12].y1, 20);
    EXPECT_EQ(d[12].colour, 255);
    EXPECT_EQ(d[12].drawWidth, 1);
    EXPECT_EQ(d[13].colour, 254);
    EXPECT_EQ(d[13].drawWidth, 3);
    EXPECT_EQ(pic.DrawWidth(), 1);
}

TEST_F(SavedChartTest, ABadLineEndsTheViewWithWhatWasDrawn) {
    struct Case {
        const char* name;
        const char* contents;
    };
    // Each case stops at its bad line. The second box, where there is one, is never drawn, and
    // only one format message is shown.
    const std::vector<Case> cases = {
        {"a text colour that is empty", "B,1,1,5,5,3\r\nT,8,1,1,text,\r\nB,2,2,6,6,3\r\n"},
        {"a text colour that is not a number", "B,1,1,5,5,3\r\nT,8,1,1,text,red\r\n"},
        {"seven fields", "B,1,1,5,5,3\r\nT,8,1,1,a,b,3\r\nB,2,2,6,6,3\r\n"},
        {"a coordinate beyond 32 bits", "B,1,1,5,5,3\r\nL,1,1,9E12,5,3\r\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Show(k.contents);
        EXPECT_EQ(pic.Calls("Box").size(), 1u);
        EXPECT_TRUE(pic.Calls("Print").empty());
        EXPECT_EQ(Messages(), std::vector<std::string>{kFormat});
    }
}

}  // namespace
}  // namespace vorn
