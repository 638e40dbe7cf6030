#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/BodyFixture.h"
#include "chart/ChartDrawer.h"
#include "chart/PointFigure.h"
#include "platform/Numbers.h"
#include "support/RecordBytes.h"

namespace vorn {
namespace {

using test::Lines;
using test::Starting;

TEST(PointFigureRulesTest, BoxesLabelsAndReversal) {
    EXPECT_EQ(PFBoxCount(340, 6), 57);
    EXPECT_EQ(PFBoxCount(3, 6), 0);  // half a box rounds to even
    EXPECT_FLOAT_EQ(PFAutoBoxValue(1, 2, 57), 0.018f);
    EXPECT_EQ(PFAutoBoxValue(1, 2, 0), 0);
    for (int spacing : {0, 1, 7}) EXPECT_EQ(PFReversal(spacing), 2) << spacing;
    for (int spacing : {2, 3, 6}) EXPECT_EQ(PFReversal(spacing), spacing);
}

// Notes each box as text: F first, U rising, D falling, N a new column.
class NotingSink : public IPFBoxSink {
public:
    std::vector<std::string> events;
    void FirstBox(float level) override { events.push_back("F" + std::to_string(level)); }
    bool NewColumn() override {
        events.push_back("N");
        return true;
    }
    void Box(bool rising, float level) override {
        events.push_back((rising ? "U" : "D") + std::to_string(level));
    }
};

TEST(PointFigureRulesTest, Columns) {
    struct Case {
        const char* name;
        std::vector<float> closes;
        std::vector<std::string> events;
    };
    const auto f = [](float v) { return std::to_string(v); };
    const std::vector<Case> cases = {
        {"less than a box adds nothing, exactly one box adds one",
         {2.0f, 2.2f, 2.25f},
         {"F" + f(2), "U" + f(2.25f)}},
        {"a fall of three boxes opens a column; a smaller rise adds nothing",
         {2.0f, 2.75f, 2.0f, 2.4f},
         {"F" + f(2), "U" + f(2.25f), "U" + f(2.5f), "U" + f(2.75f), "N", "D" + f(2.5f),
          "D" + f(2.25f), "D" + f(2)}},
        {"while the box counter is 2 a reversal stays in its column",
         {2.0f, 2.5f, 1.75f},
         {"F" + f(2), "U" + f(2.25f), "U" + f(2.5f), "D" + f(2.25f), "D" + f(2), "D" + f(1.75f)}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PFColumns columns;
        NotingSink sink;
        for (float close : k.closes) columns.Close(close, 0.25f, 3, sink);
        EXPECT_EQ(sink.events, k.events);
    }
}

size_t CallsOf(const test::RecordingPicture& pic, const std::string& op, Colour colour) {
    size_t n = 0;
    for (const auto& c : pic.Calls(op))
        if (c.colour == colour) ++n;
    return n;
}

// Whole point-and-figure charts from the price file, scaled from the name
// file: base 1.00, top 2.00, box 0.125, so that a price p lies at y = 380 -
// 48 (p - 1) on a 400-unit picture; reversal 3.
class PointFigureTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;

    void SetUp() override {
        tc.UseDefaultFolders();
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        NameRecord& n = ctx.data.NameRec;
        n.Code = "XYZ   ";
        n.RecType = 4;
        n.Base = 1;
        n.Top = 2;
        n.PFInc = 0.125f;
        ctx.chartsettings.ScMethod = "False";
        ctx.chartwin.ChartType = ChartKind::PointFigure;
        ctx.chartwin.ChartPeriod = Period::Daily;
        ctx.chartwin.Spacing = 3;
    }

    void WriteCloses(const std::vector<std::string>& dates, const std::vector<float>& closes) {
        std::string bytes;
        for (size_t i = 0; i < closes.size(); ++i)
            bytes += test::PriceDay(dates[i], closes[i], closes[i], closes[i], closes[i]);
        tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);
    }

    // Zigzag closes between 1.875 and 1.375 on consecutive days.
    void WriteZigzag(int n) {
        std::vector<float> closes;
        for (int i = 0; i < n; ++i) closes.push_back(i % 2 == 0 ? 1.875f : 1.375f);
        WriteCloses(test::Weekdays("20240102", n), closes);
    }

    Lines Draw(test::RecordingPicture& pic) {
        PictureView view(pic);
        DrawMainChart(ctx, ctx.chart, view);
        return SplitLines(tc.ReadFile(DrawingRecordPath(ctx)));
    }

    // The record's boxes: B and X lines 4 units wide.
    static Lines Boxes(const Lines& rec) {
        Lines out;
        for (const auto& l : rec) {
            if (l[0] != 'B' && l[0] != 'X') continue;
            const DrawingFields f = SplitDrawingLine(l);
            if (f.Number(4) - f.Number(2) == 4) out.push_back(l);
        }
        return out;
    }
};

TEST_F(PointFigureTest, BoxKindsAndCaption) {
    WriteCloses({"20240102", "20240103", "20240201", "20240202"}, {1.5f, 1.875f, 1.5f, 1.875f});
    test::RecordingPicture pic(600, 400);
    const Lines rec = Draw(pic);
    ASSERT_TRUE(tc.messages.shown.empty());
    EXPECT_EQ(Boxes(rec), (Lines{
                              // The first box, filled; the first box of a month, filled.
                              "B,47,354,51,358,18",
                              "B,47,348,51,352,27",
                              "B,47,342,51,346,18",
                              "B,47,336,51,340,18",
                              // A fall of three boxes: the next column.
                              "X,53,342,57,346,28",
                              "X,53,348,57,352,28",
                              "X,53,354,57,358,28",
                              "B,59,348,63,352,27",
                              "B,59,342,63,346,18",
                              "B,59,336,63,340,18",
                          }));
    EXPECT_EQ(pic.Calls("FillBox").size(), 3u);
    EXPECT_EQ(CallsOf(pic, "Box", 28), 3u);

    // The caption: drawn at x 250, recorded at x 300.
    EXPECT_TRUE(test::Has(rec, "T,8.25,300,24,Box Value =  .125,16"));
    const auto texts = pic.Calls("Print");
    const auto caption = std::find_if(texts.begin(), texts.end(),
                                      [](const auto& p) { return p.text == "Box Value =  .125"; });
    ASSERT_NE(caption, texts.end());
    EXPECT_EQ(caption->x1, 250);
    // Thirteen labels four boxes apart, ticked at the left edge.
    const Lines ticks = Starting(rec, "L,42,");
    ASSERT_EQ(ticks.size(), 13u);
    EXPECT_EQ(ticks[1], "L,42,356,37,356,16");
    EXPECT_EQ(ctx.chartwin.PFBoxValue, 0.125f);
    EXPECT_EQ(ctx.chart.AvgCount, 0);
}

TEST_F(PointFigureTest, LabelsFitTheRoomLeftOfTheFrameAndAreRecordedAsTheyPrint) {
    struct Case {
        const char* name;
        const char* fontSize;  // the chart font's
        int height;            // the picture's
        float base;            // the scale's bottom; its top is one more
        double drawn;          // the labels' font size
        const char* recorded;  // their size in the record
        std::size_t places;    // the places the thirteen labels stand at
    };
    const Case cases[] = {
        {"labels that fit in 8 points keep the recorded 8.25", "8", 400, 1, 8, "8.25", 13},
        {"labels that fit in 5 points are recorded as drawn", "5", 400, 1, 5, "5", 13},
        {"too wide at 12 points: smaller until \"1000.00\" fits, recorded as drawn", "12", 400,
         1000, 7, "7", 13},
        {"one box apart: smaller until each stands clear of the next, recorded as drawn", "8", 120,
         1, 6, "6", 13},
        {"fewer than twelve boxes: the labels stand on one another and fit as one", "8", 80, 1, 8,
         "8.25", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.chartsettings.CFontSize = k.fontSize;
        ctx.data.NameRec.Base = k.base;
        ctx.data.NameRec.Top = k.base + 1;
        WriteCloses({"20240102", "20240103"}, {k.base + 0.5f, k.base + 0.75f});
        test::RecordingPicture pic(600, k.height);
        const Lines rec = Draw(pic);
        ASSERT_TRUE(tc.messages.shown.empty());

        std::set<std::pair<double, double>> places;
        std::size_t labels = 0;
        for (const std::string& line : rec) {
            const DrawingFields f = SplitDrawingLine(line);
            if (f.Kind() != 'T' || !IsNumeric(f.F[4]) || f.Number(3) >= ctx.chart.ChartLeft)
                continue;
            ++labels;
            places.insert({f.Number(3), f.Number(4)});
            EXPECT_EQ(f.F[1], k.recorded) << line;
            EXPECT_GE(f.Number(3), 0) << line;
        }
        EXPECT_EQ(labels, 13u);
        EXPECT_EQ(places.size(), k.places);
        for (const auto& text : pic.Calls("Print")) {
            if (!IsNumeric(text.text)) continue;
            EXPECT_EQ(text.font.size, k.drawn) << text.text;
        }
        EXPECT_EQ(pic.Font().size, Val(k.fontSize));  // the picture keeps the chart font
    }
}

TEST_F(PointFigureTest, DrawsTheLatestColumnsThatFit) {
    // Twelve columns on a chart with room for nine: drawing starts at the
    // fourth column, which began at bar 4 (a close of 1.875).
    WriteZigzag(13);
    test::RecordingPicture pic(150, 400);
    const Lines boxes = Boxes(Draw(pic));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "B,47,336,51,340,18");
    EXPECT_EQ(SplitDrawingLine(boxes.back()).Whole(2), 89);  // eight columns
}

TEST_F(PointFigureTest, ARestartEndsTheBarItIsIn) {
    // Nineteen columns where room was asked for more: bar 17's reversal
    // reaches the right edge, the chart starts again at the left, and that
    // bar's boxes are not placed; bar 18 adds nothing and bar 19 opens the
    // next column.
    WriteZigzag(20);
    ctx.chartsettings.DBlank = -150;
    test::RecordingPicture pic(150, 400);
    const Lines rec = Draw(pic);
    ASSERT_EQ(Starting(rec, "T,8.25,300,24,Box Value").size(), 2u);
    EXPECT_EQ(CallsOf(pic, "FillBox", 17), 1u);
    const auto restart = std::find(rec.rbegin(), rec.rend(), "T,8.25,300,24,Box Value =  .125,16");
    const Lines after = Boxes(Lines(restart.base(), rec.end()));
    EXPECT_EQ(after, (Lines{"X,53,342,57,346,28", "X,53,348,57,352,28", "X,53,354,57,358,28",
                            "X,53,360,57,364,28"}));
}

TEST_F(PointFigureTest, NoBoxesWithoutClosesOrRoom) {
    struct Case {
        const char* name;
        float close;
        int height;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"closes all 0", 0, 400, "Box Value =  .125"},
        {"no room for a box", 1.5f, 3, "Box Value =  .003"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        WriteCloses({"20240102", "20240103"}, {k.close, k.close});
        test::RecordingPicture pic(600, k.height);
        const Lines rec = Draw(pic);
        EXPECT_TRUE(tc.messages.shown.empty());
        EXPECT_TRUE(Boxes(rec).empty());
        EXPECT_EQ(Starting(rec, "L,42,").size(), 13u);
        EXPECT_EQ(Starting(rec, "B,42,").size(), 1u);  // the frame
        const auto texts = pic.Texts();
        EXPECT_TRUE(std::count(texts.begin(), texts.end(), k.caption));
    }

    // Manual scaling without a base: the drawer's message and nothing more.
    ctx.data.NameRec.Base = 0;
    WriteZigzag(3);
    test::RecordingPicture pic(600, 400);
    const Lines rec = Draw(pic);
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text.rfind(" MANUAL SCALING", 0), 0u);
    EXPECT_TRUE(Starting(rec, "B,").empty());
    EXPECT_TRUE(Starting(rec, "Z,").empty());
}

}  // namespace
}  // namespace vorn
