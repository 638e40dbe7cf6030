/*
 * Checks how a single chart body draws its bars, candles and line segments, along with the
 * outside-day, stop-loss, ten-bar-average and adjustment-marker overlays. It drives the shared
 * body fixture and compares the drawing record's text lines and the recording picture's calls.
 * Each record line starts with a one-letter kind and ends with the colour entry, so tests filter
 * by prefix with Starting and look for single lines with Has. Table-driven tests reset the picture
 * with Forget per case, so call counts cover that case only. ReversalColour is checked on its own,
 * as a function of three bars' y positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/BarBodies.h"
#include "chart/BodyFixture.h"
#include "support/RecordBytes.h"

namespace vorn {
namespace {

using test::Has;
using test::Lines;
using test::MakeBar;
using test::Starting;

// Open 2.00 (y 140), high 2.10 (130), low 1.90 (150), close 2.05 (135).
Bar TypicalBar(const std::string& date = "20240102") {
    return MakeBar(date, 2.00f, 2.10f, 1.90f, 2.05f);
}

// Collects every H line before every P line, so an expected list names its H records first
// whatever order the body wrote them in; records of any other kind are dropped.
Lines Shapes(const Lines& rec) {
    Lines out = Starting(rec, "H,");
    for (const auto& p : Starting(rec, "P,")) out.push_back(p);
    return out;
}

using BarBodyTest = test::BodyTest;

// The drawn-tick count takes horizontal picture lines ending at x 39 or 45, three units either
// side of the first bar's x of 42. At spacing 5 both open and close ticks are lines. At 2 they are
// recorded as P points and no line qualifies. At 1 only the high-low stroke is drawn.
TEST_F(BarBodyTest, TicksBySpacing) {
    struct Case {
        std::int16_t spacing;
        Lines record;
        int drawnTicks;
    };
    const std::vector<Case> cases = {
        // Ticks 3 units long on the screen, 1.5 in the record.
        {5, {"H,42,130,42,150,18", "H,42,140,40.5,140,18", "H,42,135,43.5,135,18"}, 2},
        {2, {"H,42,130,42,150,18", "P,41,140,18", "P,43,135,18"}, 0},
        {1, {"H,42,130,42,150,18"}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.spacing);
        pic.Forget();
        EXPECT_EQ(Shapes(Draw({TypicalBar()}, ChartKind::Bar, k.spacing)), k.record);
        int ticks = 0;
        for (const auto& l : pic.Calls("Line"))
            if (l.y1 == l.y2 && (l.x2 == 39 || l.x2 == 45)) ++ticks;
        EXPECT_EQ(ticks, k.drawnTicks);
    }
}

// A bar of all zeros still advances x by one spacing: the third bar stands at 48, not 45, and
// nothing is recorded at 45. It still counts towards the average, whose y for it repeats the
// previous close's 135. It also breaks the outside-day comparison, so the third bar is recorded in
// entry 18 instead of the 28 it gets when it directly follows the first bar.
TEST_F(BarBodyTest, ABarWithoutAHighTakesASlotOnly) {
    ctx.chartwin.OutsideDays = true;
    // The third bar spans the first; after a bar without a high it has no
    // previous bar to be an outside day against.
    const Bar outside = MakeBar("20240104", 2.00f, 2.20f, 1.85f, 2.10f);
    const Lines rec = Draw({TypicalBar(), MakeBar("20240103", 0, 0, 0, 0), outside});
    EXPECT_EQ(ctx.chart.AvgCount, 3);
    // AvgY is read from index 1, one entry per bar slot: 135 for the first close of 2.05, 135
    // again for the empty slot, and 130 for the close of 2.10.
    EXPECT_EQ(std::vector<std::int16_t>(ctx.chart.AvgY.begin() + 1, ctx.chart.AvgY.begin() + 4),
              (std::vector<std::int16_t>{135, 135, 130}));
    EXPECT_EQ(Starting(rec, "H,45,"), Lines{});
    EXPECT_TRUE(Has(rec, "H,48,120,48,155,18"));

    // Next to the first bar it is one.
    EXPECT_TRUE(Has(Draw({TypicalBar(), outside}), "H,45,120,45,155,28"));
}

TEST_F(BarBodyTest, CandlesDownFilledUpOutlined) {
    const Lines rec = Draw({MakeBar("20240102", 2.05f, 2.10f, 1.90f, 1.95f),
                            MakeBar("20240103", 1.95f, 2.10f, 1.90f, 2.05f),
                            MakeBar("20240104", 2.00f, 2.10f, 1.90f, 2.00f)},
                           ChartKind::Candlestick);
    EXPECT_EQ(Starting(rec, "C,"), Lines{"C,40.5,135,43.5,145,28"});
    // An unchanged close is an up candle.
    EXPECT_EQ(Starting(rec, "B,"), (Lines{"B,43.5,145,46.5,135,18", "B,46.5,140,49.5,140,18"}));
    EXPECT_EQ(pic.Calls("FillBox").size(), 3u);
    EXPECT_EQ(CallsIn("FillBox", 28).size(), 1u);
}

// A close of 0 stands for a bar without a close; bars sit at 42, 45, 48 and 51. A leading empty
// bar starts no segment, and an empty bar in the middle is bridged by one segment from 45 to 51.
// In the Second pair mode the picture draws in lineColour while the record keeps entry 18. The
// CallsIn check counts one drawn line per recorded segment in the drawn colour.
TEST_F(BarBodyTest, LineSegments) {
    struct Case {
        const char* name;
        std::vector<float> closes;
        PairMode pair;
        Lines segments;
        Colour drawn;
    };
    const std::vector<Case> cases = {
        {"three bars, two segments",
         {2.00f, 2.05f, 2.10f},
         PairMode::Ordinary,
         {"H,42,140,45,135,18", "H,45,135,48,130,18"},
         18},
        {"a leading bar without a close draws nothing; a gap is bridged",
         {0, 2.00f, 0, 2.10f},
         PairMode::Ordinary,
         {"H,45,140,51,130,18"},
         18},
        {"a superimposed line is drawn in its colour and recorded in colour 18",
         {2.00f, 2.05f},
         PairMode::Second,
         {"H,42,140,45,135,18"},
         22},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        pic.Forget();
        Prepare(test::BarsOfCloses(k.closes), ChartKind::Line);
        d->pair = k.pair;
        d->lineColour = k.drawn;
        EXPECT_EQ(Starting(Run(), "H,"), k.segments);
        EXPECT_EQ(CallsIn("Line", k.drawn).size(), k.segments.size());
    }
}

// With AvOne on, the first ten-bar-average point is recorded at the bar that completes the
// average. On a bar chart that is the 11th bar, at x 42 + 10 × 3 = 72, or one bar later when an
// earlier bar has no high and is not counted. On a line chart it is the 12th bar. With the MACD
// oscillator no points are recorded, while PARA leaves them on a line chart. Every first point
// ends in entry 19.
TEST_F(BarBodyTest, FirstAveragePoint) {
    struct Case {
        const char* name;
        ChartKind kind;
        const char* osc;
        int skipped;      // a bar without a high at this index; -1 none
        int firstPointX;  // 0 none
    };
    const std::vector<Case> cases = {
        {"bar chart: the 11th bar", ChartKind::Bar, "", -1, 42 + 10 * 3},
        {"bar chart: the 11th bar with a high", ChartKind::Bar, "", 3, 42 + 11 * 3},
        {"line chart: the 12th bar", ChartKind::Line, "", -1, 42 + 11 * 3},
        {"MACD draws its own", ChartKind::Bar, "MACD", -1, 0},
        {"a line chart keeps them with PARA", ChartKind::Line, "PARA", -1, 42 + 11 * 3},
    };
    ctx.chartsettings.AvOne = "True";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.chartwin.OscCode = k.osc;
        std::vector<float> closes;
        for (int i = 0; i < 16; ++i) closes.push_back(2.0f + 0.01f * static_cast<float>(i));
        auto bars = test::BarsOfCloses(closes);
        // Zeroing only High is enough to make that bar one without a high.
        if (k.skipped >= 0) bars[static_cast<size_t>(k.skipped)].High = 0;
        const Lines points = Starting(Draw(bars, k.kind), "P,");
        if (k.firstPointX == 0) {
            EXPECT_TRUE(points.empty());
        } else {
            ASSERT_FALSE(points.empty());
            // rfind from position 0 can only match at the start, so this checks the first point's
            // x field.
            EXPECT_EQ(points.front().rfind("P," + std::to_string(k.firstPointX) + ",", 0), 0u)
                << points.front();
            EXPECT_TRUE(points.front().ends_with(",19"));
        }
    }
}

// Each case sets the bar's four y positions against the previous bar's and, where needed, the one
// before that, then checks the colour entry ReversalColour chooses. Entry 18 is the result when no
// rule applies. The last case meets both a gap rule and the pivot rule and expects the pivot's
// entry 33, which fixes their precedence.
TEST(ReversalRulesTest, ColourOfEachRuleAndTheirOrder) {
    struct Case {
        const char* name;
        BarPositions bar, previous, beforePrevious;
        int entry;
    };
    // Positions are y: a smaller y is a higher price.
    const std::vector<Case> cases = {
        {"key reversal", {120, 122, 160, 125}, {130, 0, 150, 140}, {}, 30},
        {"reversal", {125, 130, 145, 140}, {130, 0, 150, 135}, {}, 29},
        {"hook: inside bar closing in its upper half after a lower one",
         {135, 140, 145, 137},
         {130, 0, 150, 145},
         {},
         31},
        {"inside bar with both closes in their lower halves",
         {135, 140, 145, 142},
         {130, 0, 150, 145},
         {},
         18},
        {"gap above the previous high closing below its open, after a lower low: pivot wins",
         {100, 105, 120, 115},
         {128, 0, 160, 155},
         {130, 0, 150, 140},
         33},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ColourEntry(ReversalColour(k.bar, k.previous, k.beforePrevious)), k.entry)
            << k.name;
}

// The second bar's range of 2.00 to 2.20 spans the first's 2.05 to 2.10, making it an outside day
// at x 45 in entry 28. The stop lies SLPercent below its low: 2.00 × (1 − 10/100) = 1.80. A last
// bar whose low of 1.75 falls under 1.80 is recorded in entry 11, and the text becomes the
// broken-stop warning in entry 13. At 0% no stop text is printed and the last bar keeps 18.
TEST_F(BarBodyTest, OutsideDaysAndStopLoss) {
    struct Case {
        const char* name;
        float percent;
        Bar last;
        Colour lastColour;
        std::string text;  // printed at the top right; empty for none
        Colour textColour;
    };
    const std::vector<Case> cases = {
        {"a stop 10% below the outside day's low of 2.00", 10,
         MakeBar("20240104", 2.12f, 2.18f, 2.10f, 2.12f), 18, "Current Stop Loss : 1.80", 10},
        {"the last bar breaks it", 10, MakeBar("20240104", 1.95f, 2.00f, 1.75f, 1.79f), 11,
         "PREVIOUS STOP BROKEN", 13},
        {"no stop at 0%", 0, MakeBar("20240104", 1.95f, 2.00f, 1.75f, 1.79f), 18, "", 0},
    };
    ctx.chartwin.OutsideDays = true;
    ctx.chartsettings.StopLoss = true;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        pic.Forget();
        ctx.chartsettings.SLPercent = k.percent;
        const Lines rec = Draw({MakeBar("20240102", 2.08f, 2.10f, 2.05f, 2.08f),
                                MakeBar("20240103", 2.05f, 2.20f, 2.00f, 2.15f), k.last});
        EXPECT_TRUE(Has(rec, "H,45,120,45,140,28"));  // the outside day
        EXPECT_EQ(Starting(rec, "H,48,").front().ends_with("," + std::to_string(k.lastColour)),
                  true);
        const auto texts = pic.Calls("Print");
        // Searching for either spelling catches whichever of the current-stop and broken-stop
        // texts is printed.
        const auto shown = std::find_if(texts.begin(), texts.end(), [&](const auto& p) {
            return p.text.find("STOP") != std::string::npos ||
                   p.text.find("Stop") != std::string::npos;
        });
        if (k.text.empty()) {
            EXPECT_EQ(shown, texts.end());
            continue;
        }
        ASSERT_NE(shown, texts.end());
        EXPECT_EQ(shown->text, k.text);
        EXPECT_EQ(shown->colour, k.textColour);
        EXPECT_EQ(shown->y1, 30);
        // Drawn on the screen, never recorded.
        EXPECT_EQ(CallsIn("Line", 10).size(), k.textColour == 10 ? 1u : 0u);
        for (const auto& line : rec) {
            EXPECT_EQ(line.find("STOP"), std::string::npos) << line;
            EXPECT_EQ(line.find("Stop"), std::string::npos) << line;
            EXPECT_EQ(line.find(",594,160,"), std::string::npos) << line;
        }
    }
}

// The price file holds an ordinary day and then an adjustment record with a factor of 0.5 and a
// padded description; the second bar's AdjRecord of 2 points at that record. The marker is a
// dashed V line at the bar's x of 45, running from 40 to 340. It also has a T record that keeps
// the padded description, while the picture prints the description trimmed and solid. Everything
// is in entry 24.
TEST_F(BarBodyTest, AdjustmentMarker) {
    PriceRecord adjusted;
    adjusted.Date = "20240103";
    adjusted.AdjFactor = 0.5f;
    adjusted.AdjDesc = "BONUS 1:2     ";
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT",
                 test::PriceDay("20240102", 2, 2, 2, 2) + test::PriceRecordBytes(adjusted));
    ctx.chart.DataFile = "XYZ.WDT";
    Bar second = TypicalBar("20240103");
    second.AdjRecord = 2;
    const Lines rec = Draw({TypicalBar(), second});
    EXPECT_TRUE(Has(rec, "V,45,40,45,340,24"));
    EXPECT_TRUE(Has(rec, "T,8.25,45,42,BONUS 1:2     ,24"));
    const auto texts = pic.Calls("Print");
    const auto desc = std::find_if(texts.begin(), texts.end(),
                                   [](const auto& p) { return p.text == "BONUS 1:2"; });
    ASSERT_NE(desc, texts.end());
    EXPECT_EQ(desc->colour, 24);
    EXPECT_EQ(desc->drawStyle, DrawStyle::Solid);
    EXPECT_EQ(CallsIn("Line", 24).front().drawStyle, DrawStyle::Dash);
}

}  // namespace
}  // namespace vorn
