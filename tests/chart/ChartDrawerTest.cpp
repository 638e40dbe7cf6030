/*
 * Checks DrawMainChart from price file to finished picture, together with its helpers for the
 * loading window, plot area, ten-bar average, date axis, error messages and heading. The fixture
 * writes price files under ChtData and runs the drawing on a view over a recording picture. It
 * then reads back the drawing record at DrawingRecordPath. Tests compare the record's lines, the
 * picture's calls, fields left in ctx.chart and ctx.chartwin, and the messages and busy flag in
 * the test context. Colour entry n is set to value n, so every record line and picture call names
 * its entry. Draws within one test share the fixture's context, so settings and chart state carry
 * from one Draw to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chart/BodyFixture.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartPlugins.h"
#include "chart/ChartState.h"
#include "chart/DataWindow.h"
#include "chart/DrawingRecord.h"
#include "chart/TenBarAverage.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::Lines;

using test::Has;
using test::Starting;

// Lets a test supply a printer picture (null when there is none) and counts how often the drawing
// asks for the second chart.
class ViewWithDialog : public PictureView {
public:
    using PictureView::PictureView;
    IPrinter* Printer() override { return printer; }
    void AskSecondChart() override { ++asked; }
    IPrinter* printer = nullptr;
    int asked = 0;
};

// Members are built in declaration order: ctx refers into tc and view is built over pic, so each
// must stay declared after what it uses.
class ChartDrawerTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::RecordingPicture pic{600, 400};
    ViewWithDialog view{pic};

    // Sets a daily bar chart at spacing 3 for the name record XYZ, with all three scale types
    // arithmetic, so each test changes only what it checks.
    void SetUp() override {
        tc.UseDefaultFolders();
        // Colour n is the value n, so records name their colour entries.
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        NameRecord& n = ctx.data.NameRec;
        n.Code = "XYZ   ";
        n.Name = PadField("XYZ LIMITED", 35);
        n.Details = PadField("ORD", 15);
        n.RecType = 4;
        ctx.chartwin.ChartType = ChartKind::Bar;
        ctx.chartwin.ChartPeriod = Period::Daily;
        ctx.chartwin.Spacing = 3;
        ctx.chartsettings.BCCalTp = "False";
        ctx.chartsettings.LCalTp = "False";
        ctx.chartsettings.VCalTp = "False";
    }

    // Daily records from 15 December 2023: closes 2.00 to 2.50 in steps of
    // 0.5 / (n - 1), the range 2.00 to 2.50 reached by the lows and highs.
    void WritePrices(const std::string& code, int n, int volume = 1000) {
        std::string bytes;
        const auto days = test::Weekdays("20231215", n);
        for (int i = 0; i < n; ++i) {
            // n must be at least 2, since the step divides by n − 1; with 30 records the step is
            // 0.5 / 29. Each day's open, high, low and close are equal. The volume rises by 100 a
            // day from the given one, so a volume of 0 leaves only the first day empty.
            const float c = 2.0f + 0.5f * static_cast<float>(i) / static_cast<float>(n - 1);
            bytes += test::PriceDay(days[static_cast<size_t>(i)], c, c, c, c, volume + 100 * i);
        }
        tc.WriteFile(ctx.shell.ChtData + code + ".WDT", bytes);
    }

    void Draw() { DrawMainChart(ctx, ctx.chart, view); }
    Lines Record() const { return SplitLines(tc.ReadFile(DrawingRecordPath(ctx))); }
    static std::string DetailsLine() {
        // Matches the second record line: 15 blanks, then the details padded to 15, in entry 26.
        return "T,8.25,20,14," + std::string(15, ' ') + PadField("ORD", 15) + ",26";
    }
    static std::string TitleLine() {
        return "T, 8,20,2,XYZ   " + std::string(4, ' ') + PadField("XYZ LIMITED", 35) + ",26";
    }
};

// RecordsPerUnit turns a period code and a value into records per bar, and FirstRecordToLoad steps
// back from the last record by as many bars as fit. For example, 600 units at spacing 3 is 200
// bars, and 1000 − 200 = 800. Spacing 0 counts as 2, giving 300 bars and 700. Monthly is 200 bars
// × 20 = 4000, giving 6000. The start is held at record 1 for a short file, and with a negative
// width it stays at the last record.
TEST(DataWindowTest, RecordsToLoad) {
    EXPECT_EQ(RecordsPerUnit("A", 4.75f), 1);
    EXPECT_EQ(RecordsPerUnit("M", 4.75f), 20);
    EXPECT_EQ(RecordsPerUnit("w", 4.0f), 4.0);
    EXPECT_EQ(RecordsPerUnit("W", 5.25f), 5.25);
    EXPECT_EQ(RecordsPerUnit("W", 5.3f), 4.75);

    struct Case {
        const char* name;
        std::int32_t last;
        double perUnit;
        std::int32_t width;
        std::int16_t spacing;
        std::int32_t first;
    };
    const std::vector<Case> cases = {
        {"600 units at spacing 3", 1000, 1, 600, 3, 800},
        {"spacing 0 counts as 2", 1000, 1, 600, 0, 700},
        {"monthly", 10000, 20, 600, 3, 6000},
        {"a file shorter than the window", 150, 1, 600, 3, 1},
        {"no room left", 150, 1, -40, 3, 150},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FirstRecordToLoad(k.last, k.perUnit, k.width, k.spacing), k.first) << k.name;

    // Without a swing area the plot runs 594 − 42 = 552 units, less the 10 passed in, giving 542.
    // A swing area takes room at the right from swingStartX; with XPointAuto it is narrower,
    // leaving 359 units instead of 266.
    EXPECT_EQ(PlotAreaOf(42, 594, 10, false, "").width, 542);
    const PlotArea autoSwing = PlotAreaOf(42, 594, 10, true, "XPointAuto");
    EXPECT_EQ(autoSwing.width, 359);
    EXPECT_EQ(autoSwing.swingStartX, 431);
    const PlotArea swing = PlotAreaOf(42, 594, 10, true, "NORM");
    EXPECT_EQ(swing.width, 266);
    EXPECT_EQ(swing.swingStartX, 348);
}

// Each chart type is drawn from the same 60-day file. Its record must hold a line only its own
// body writes, and none of another body's; the patterns are full-line regexes. Bar, candle and
// line charts also carry the average, recorded as L lines in entry 20, and the bands in entry 41;
// point-and-figure carries neither. Every type records one Z,7 line and one closing-price caption.
TEST_F(ChartDrawerTest, EveryChartTypeDrawsItsBody) {
    WritePrices("XYZ", 60);
    ctx.chartsettings.AvOne = "True";
    ctx.chartsettings.Av1D = 5;
    ctx.chartwin.Bands = 2;
    ctx.chartwin.PFAuto = true;
    // The bodies' own records: a bar's high-low stroke stands at its x (42 to
    // 42), a line chart's segment runs to the next bar (42 to 45), a candle
    // is a box around its x, a point-and-figure column a box from 47.
    const std::string stroke = "^H,42,[-0-9.]+,42,.*", segment = "^H,42,[-0-9.]+,45,.*";
    const std::string candle = "^B,40\\.5,.*", column = "^B,47,.*";
    struct Case {
        const char* type;
        std::string body;   // a line the body alone records
        std::string other;  // a line of another body, never recorded by this one
        bool overlays;
    };
    const std::vector<Case> cases = {
        {"B", stroke, segment, true},
        {"C", candle, segment, true},
        {"L", segment, stroke, true},
        {"P", column, candle, false},
    };
    auto count = [](const Lines& rec, const std::string& pattern) {
        const std::regex re(pattern);
        return std::count_if(rec.begin(), rec.end(),
                             [&](const std::string& l) { return std::regex_match(l, re); });
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        ctx.chartwin.ChartType = ChartKindOf(k.type);
        // Spacing is reset for every type, since DrawMainChart can write a changed spacing back
        // into chartwin (as a spacing of 0 becomes 2) and that would carry into the next case.
        ctx.chartwin.Spacing = 3;
        Draw();
        EXPECT_TRUE(tc.messages.shown.empty());
        const Lines rec = Record();
        EXPECT_GE(count(rec, k.body), 1) << k.body;
        EXPECT_EQ(count(rec, k.other), 0) << k.other;
        EXPECT_EQ(Starting(rec, "Z,7,").size(), 1u);
        EXPECT_EQ(Starting(rec, "T,8.25,380,20,Closing Price : ").size(), 1u) << rec.size();
        bool average = false, bands = false;
        for (const auto& l : rec) {
            average = average || (l[0] == 'L' && l.ends_with(",20"));
            bands = bands || (l[0] == 'L' && l.ends_with(",41"));
        }
        EXPECT_EQ(average, k.overlays);
        EXPECT_EQ(bands, k.overlays);
    }
}

// The finish date ends the window at that date's record, or at the next trading day's when the
// date has none; FirstRecord stays 1 since 30 records fit the width. A date before the data keeps
// one record. Saturday 16 December falls to the next trading day, the second record, giving 2. In
// every case BarCount is one less than PriceCount.
TEST_F(ChartDrawerTest, FinishDateEndsTheWindow) {
    WritePrices("XYZ", 30);  // 15 December 2023 to 25 January 2024
    struct Case {
        const char* name;
        bool set;
        const char* limit;
        int priceCount;
    };
    const std::vector<Case> cases = {
        {"none", false, "", 30},
        {"before the first record", true, "20231101", 1},
        {"after the last record", true, "20250101", 30},
        {"on a Saturday: the next trading day", true, "20231216", 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.chartwin.FinishDateSet = k.set;
        ctx.chartwin.DateLimitYMD = k.limit;
        Draw();
        EXPECT_EQ(ctx.chart.Series.FirstRecord, 1);
        EXPECT_EQ(ctx.chart.Series.PriceCount, k.priceCount);
        EXPECT_EQ(ctx.chart.Series.BarCount, k.priceCount - 1);
    }
    EXPECT_TRUE(tc.messages.shown.empty());

    // A spacing of 0 is drawn as 2.
    ctx.chartwin.Spacing = 0;
    ctx.chartwin.FinishDateSet = false;
    Draw();
    EXPECT_EQ(ctx.chartwin.Spacing, 2);
    // With spacing 2, the 11th bar's January tick lands at 42 + 11 × 2 = 64.
    EXPECT_TRUE(Has(Record(), "L,64,380,64,385,27"));  // January at bar 11
}

// Checks the frame and axes of a daily chart with volume. The price area runs from 40 to 342 above
// a volume area reaching 380; both are recorded as B boxes in entry 16, right after the title and
// details. The average count equals the 30 records.
TEST_F(ChartDrawerTest, DrawsTheSkeletonOfADailyChart) {
    WritePrices("XYZ", 30, 0);  // the first day without volume
    ctx.chartsettings.VolumeHeight = 1;
    Draw();
    ASSERT_TRUE(tc.messages.shown.empty());
    EXPECT_FALSE(tc.busy.busy);
    const ChartState& c = ctx.chart;
    EXPECT_EQ(c.DataFile, "XYZ.WDT");
    EXPECT_EQ(c.PriceTop, 40);
    EXPECT_EQ(c.PriceBottom, 342);
    EXPECT_EQ(c.VolumeTop, 342);
    EXPECT_EQ(c.VolumeBottom, 380);
    EXPECT_EQ(c.AvgCount, 30);

    const Lines rec = Record();
    ASSERT_GE(rec.size(), 3u);
    EXPECT_EQ(rec[0], TitleLine());
    EXPECT_EQ(rec[1], DetailsLine());
    EXPECT_EQ(rec[2], "B,42,40,594,342,16");
    EXPECT_EQ(rec[3], "B,42,342,594,380,16");

    // Volume scale: levels 10 units apart, captions "V", "O", "L" and the unit from the top.
    EXPECT_EQ(Starting(rec, "V,40,"),
              (Lines{"V,40,370,594,370,24", "V,40,360,594,360,24", "V,40,350,594,350,24"}));
    // Nine S lines: the four captions at even indices, each followed by its value, with the
    // heading last. The first caption, at y 376, is the unit caption with an empty text.
    const Lines captions = Starting(rec, "S,8,");
    ASSERT_EQ(captions.size(), 9u);  // four captions and values, then the heading
    // The values' four digits need the room left of the frame: the captions'
    // axis moves from 14 to 9, clear of them.
    EXPECT_EQ(captions[0], "S,8,9,376,,27");
    EXPECT_EQ(captions[2], "S,8,6,366,L,27");
    EXPECT_EQ(captions[4], "S,8,6,356,O,27");
    EXPECT_EQ(captions[6], "S,8,6,346,V,27");

    EXPECT_TRUE(Has(rec, "S,8,44,28,DAILY - ARITHMETIC -,27"));

    // Each tick is recorded two units longer than drawn.
    const Lines ticks = Starting(rec, "L,42,");
    ASSERT_FALSE(ticks.empty());
    // The tick is recorded from 42 to 35, seven units, while the picture draws it to 37, five
    // units.
    EXPECT_EQ(ticks[0], "L,42,342,35,342,16");
    const auto drawn = pic.Calls("Line");
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const test::PictureCall& l) {
        return l.x1 == 42 && l.y1 == 342 && l.x2 == 37 && l.y2 == 342 && l.colour == 16;
    }));

    // Date axis: the first bar has its letter only; January 2024 (bar 11)
    // its tick, the dashed year marker and the year.
    EXPECT_TRUE(Has(rec, "T,8.25,42,382,D,27"));
    // January 2024 is the 11th bar, at 42 + 11 × 3 = 75. It gets its tick, a D record from 382 up
    // to the price top of 40 in entry 34, and the year text instead of the J letter.
    EXPECT_TRUE(Has(rec, "L,75,380,75,385,27"));
    EXPECT_TRUE(Has(rec, "D,75,382,75,40,34"));
    EXPECT_TRUE(Has(rec, "T,8.25,75,382,2024,27"));
    EXPECT_FALSE(Has(rec, "T,8.25,75,382,J,27"));
}

// For each picture size and volume setting, days 40 to 49 have 10 to 19 times the ordinary volume.
// The texts left of the chart are measured with a fresh recording picture in each call's font.
// Captions must not overlap values or start before 0, and values must end at least 5 units left of
// ChartLeft. Volume bars, drawn in entry 22, must end no higher than VolumeTop. The count ending
// exactly there shows whether the peaks were cut or only the greatest reached it.
TEST_F(ChartDrawerTest, VolumeTextsAndBarsStayInTheirRoom) {
    struct Case {
        const char* name;
        int width, height;
        const char* logVolume;
        const char* cutVolumes;  // "True": bars cut at the frame; else full height
        std::int32_t volume;     // of an ordinary day; ten days have 10 to 19 times it
        std::size_t barsAtTop;   // bars that end at the frame's top
    };
    const Case cases[] = {
        {"arithmetic, full height", 600, 400, "False", "unknown", 2600, 1},
        {"arithmetic, full height, tall", 1800, 900, "False", "False", 2600, 1},
        {"arithmetic, limited height: the ten are cut", 600, 400, "False", "True", 2600, 10},
        {"logarithmic: 18 times rounds down to the top too", 600, 400, "True", "False", 2600, 2},
        {"values too wide for the room", 600, 400, "False", "False", 100000000, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::RecordingPicture p{k.width, k.height};
        ViewWithDialog v{p};
        ctx.chartsettings.VCalTp = k.logVolume;
        ctx.chartsettings.CutVols = k.cutVolumes;
        ctx.chartsettings.VolumeHeight = 1;
        std::string bytes;
        const auto days = test::Weekdays("20231215", 60);
        for (int i = 0; i < 60; ++i)
            bytes += test::PriceDay(days[static_cast<size_t>(i)], 2, 2.1f, 1.9f, 2,
                                    i >= 40 && i < 50 ? k.volume * (i - 30) : k.volume + 10 * i);
        tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);
        DrawMainChart(ctx, ctx.chart, v);
        ASSERT_TRUE(tc.messages.shown.empty());
        const ChartState& c = ctx.chart;

        // The texts left of the volume frame: the captions and the values.
        struct Box {
            std::string text;
            double left, top, right, bottom;
        };
        std::vector<Box> captions, values;
        for (const test::PictureCall& call : p.Calls("Print")) {
            // Skips prints at or right of the chart's left edge and those more than 4 units above
            // the volume frame, leaving the volume texts.
            if (call.x1 >= c.ChartLeft || call.y1 < c.VolumeTop - 4) continue;
            test::RecordingPicture measure;
            measure.SetFont(call.font);
            const Box b{call.text, call.x1, call.y1, call.x1 + measure.TextWidth(call.text),
                        call.y1 + measure.TextHeight(call.text)};
            const bool caption = call.text == "V" || call.text == "O" || call.text == "L" ||
                                 call.text == Trim(c.VolumeUnits);
            (caption ? captions : values).push_back(b);
        }
        ASSERT_EQ(captions.size(), 4u);
        EXPECT_FALSE(values.empty());
        for (const Box& cap : captions) {
            EXPECT_GE(cap.left, 0) << cap.text;
            // Two boxes overlap when each starts before the other ends on both axes.
            for (const Box& val : values)
                EXPECT_FALSE(cap.left < val.right && val.left < cap.right && cap.top < val.bottom &&
                             val.top < cap.bottom)
                    << cap.text << " over " << val.text;
        }
        // The 1e-9 absorbs floating-point error in the measured widths.
        for (const Box& val : values) EXPECT_LE(val.right, c.ChartLeft - 5 + 1e-9) << val.text;

        // The volume bars end inside the frame: at full height the greatest
        // alone reaches its top, limited bars are cut there.
        std::size_t atTop = 0;
        for (const test::PictureCall& line : p.Calls("Line")) {
            if (line.colour != 22) continue;
            EXPECT_GE(line.y2, c.VolumeTop);
            if (line.y2 == c.VolumeTop) ++atTop;
        }
        EXPECT_EQ(atTop, k.barsAtTop);
    }
}

// Labels are the bold prints left of x 42. There are 17 tick lines for the 17 levels of the 16
// steps, but only steps 0 to 6 and every other step after them are labelled, 12 labels in all.
TEST_F(ChartDrawerTest, PriceLabels) {
    WritePrices("XYZ", 30);  // scale 1.90 to 2.70 in 16 steps of 0.05
    ctx.chartwin.VolumeWanted = false;
    Draw();
    // Forget clears the picture's calls after they are read, so the next Draw's labels are
    // collected alone.
    auto labelsDrawn = [&] {
        std::vector<std::string> labels;
        for (const auto& call : pic.Calls("Print"))
            if (call.font.bold && call.x1 < 42) labels.push_back(call.text);
        pic.Forget();
        return labels;
    };
    const auto labels = labelsDrawn();
    // Steps 0 to 6 each, then every other one.
    EXPECT_EQ(labels, (std::vector<std::string>{"1.90", "1.95", "2.00", "2.05", "2.10", "2.15",
                                                "2.20", "2.30", "2.40", "2.50", "2.60", "2.70"}));
    EXPECT_EQ(Starting(Record(), "L,42,").size(), 17u);

    // An index is labelled in whole numbers, a price below 0.2 with up to three decimals.
    ctx.data.NameRec.RecType = 5;
    // With RecType 5 labels are whole numbers. Prices of 0.12 to 0.19 are labelled with three
    // decimals, the lowest as ".105" without a leading zero.
    Draw();
    EXPECT_EQ(labelsDrawn().front(), "2");
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT",
                 test::PriceDay("20240102", .15f, .16f, .14f, .15f) +
                     test::PriceDay("20240103", .15f, .19f, .12f, .18f));
    Draw();
    const auto small = labelsDrawn();
    ASSERT_FALSE(small.empty());
    EXPECT_EQ(small.front(), ".105");
}

// Each case draws 30 days from low to 1.25 × low, in a picture of the given height and chart font.
// It then estimates from the record where each text's ink lies: six units per character, in a band
// from 2 to 10 units below its y, all scaled by size / 8.25. Labels must all have the expected
// recorded size and lie between 0 and 5 units left of ChartLeft. They must also miss the volume
// texts and the label before them.
TEST_F(ChartDrawerTest, PriceLabelsFitTheRoomLeftOfTheFrame) {
    struct Case {
        const char* name;
        const char* fontSize;  // the chart font's
        int height;            // the picture's
        int recType;
        float low;                  // the prices run from it to 1.25 times it
        const char* size;           // the labels' recorded size
        std::size_t labels, steps;  // labels printed, steps of the scale
    };
    const Case cases[] = {
        {"labels that fit keep the chart font", "8", 400, 4, 2, " 8", 12, 17},
        {"too wide: half a point smaller at a time until the widest fits", "8", 400, 5, 1e6f, " 7",
         11, 11},
        // The volume scale's top value, inking over the value below it, is
        // left out, and the base label stands clear of the rest.
        {"crowded at 12 points: smaller until each stands clear of the next", "12", 160, 4, 2, " 7",
         12, 17},
        {"at 4 points a label still running into the one below is left out", "12", 70, 4, 2, " 4",
         9, 17},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::RecordingPicture p{600, k.height};
        ViewWithDialog v{p};
        ctx.chartsettings.CFontSize = k.fontSize;
        ctx.data.NameRec.RecType = static_cast<std::int16_t>(k.recType);
        std::string bytes;
        const auto days = test::Weekdays("20231215", 30);
        for (int i = 0; i < 30; ++i) {
            const float c = k.low * (1 + 0.25f * static_cast<float>(i) / 29);
            bytes += test::PriceDay(days[static_cast<size_t>(i)], c, c, c, c, 1000 + 100 * i);
        }
        tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);
        DrawMainChart(ctx, ctx.chart, v);
        ASSERT_TRUE(tc.messages.shown.empty());
        const ChartState& c = ctx.chart;
        const Lines rec = Record();
        EXPECT_EQ(Starting(rec, "L,42,").size(), k.steps);

        // The labels and the volume scale's texts left of the frame, where
        // their ink lies by the picture's metrics.
        struct Ink {
            std::string text;
            double left, right, top, bottom;
            bool Meets(const Ink& o) const {
                return top < o.bottom && o.top < bottom && left < o.right && o.left < right;
            }
        };
        std::vector<Ink> labels, volume;
        for (const std::string& line : rec) {
            const DrawingFields f = SplitDrawingLine(line);
            const bool label = f.Kind() == 'T' && IsNumeric(f.F[4]);
            // Keeps T records whose text is numeric, which are the labels, and S records, which
            // are the volume texts, when they start left of ChartLeft.
            if ((!label && f.Kind() != 'S') || f.Number(3) >= c.ChartLeft) continue;
            const double size = f.Number(2), top = f.Number(4);
            // For example, "2.05" at size 8 spans 6 × 4 × 8 / 8.25 ≈ 23.3 units from its x, with
            // its ink from y + 1.94 to y + 9.7.
            const Ink ink{f.F[4], f.Number(3), f.Number(3) + 6 * f.F[4].size() * size / 8.25,
                          top + 2 * size / 8.25, top + 10 * size / 8.25};
            if (!label) {
                volume.push_back(ink);
                continue;
            }
            labels.push_back(ink);
            // The size is the field between the first two commas, kept with its leading blank as
            // recorded.
            EXPECT_EQ(line.substr(2, line.find(',', 2) - 2), k.size) << ink.text;
            EXPECT_GE(ink.left, 0) << ink.text;
            EXPECT_LE(ink.right, c.ChartLeft - 5 + 0.5) << ink.text;
            // Only volume texts recorded before this label are in the list yet, so the check
            // covers those.
            for (const Ink& o : volume) EXPECT_FALSE(ink.Meets(o)) << ink.text << " on " << o.text;
        }
        EXPECT_EQ(labels.size(), k.labels);
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_FALSE(labels[i].Meets(labels[i - 1])) << labels[i].text;
    }
}

// Grid lines are V records from x 42 to 594 in entry 35; the first two lie 10 units apart. The
// vertical line at 72 is 10 bars of 3 units right of 42.
TEST_F(ChartDrawerTest, GridLines) {
    WritePrices("XYZ", 30);
    ctx.chartwin.VolumeWanted = false;
    ctx.chartsettings.Grid = "True";
    ctx.chartsettings.MidGrid = true;
    ctx.chartsettings.VGSpace = 10;
    ctx.chartsettings.VGSpaceZero = false;
    Draw();
    const Lines grid = Starting(Record(), "V,42,");
    // A line at each step above the base and one half a step below it.
    ASSERT_GE(grid.size(), 2u);
    EXPECT_EQ(grid[0], "V,42,359,594,359,35");
    EXPECT_EQ(grid[1], "V,42,369,594,369,35");
    const Lines vertical = Starting(Record(), "V,72,");
    EXPECT_EQ(vertical, Lines{"V,72,40,72,380,35"});  // every 10 bars of 3 units
}

// Either scale stops the drawing after the title. There is one message whose title names the
// cause, the busy flag is cleared and the record has two lines.
TEST_F(ChartDrawerTest, ScalesThatCannotBeDrawnEndWithTheTitle) {
    struct Case {
        const char* name;
        int recType;
        float low;
        bool automatic;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"negative values on a logarithmic scale", 3, -1.0f, true, "Negative Values"},
        {"manual scaling without scales", 4, 1.0f, false, kAppTitle},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tc.messages.shown.clear();
        ctx.data.NameRec.RecType = static_cast<std::int16_t>(k.recType);
        ctx.data.NameRec.Base = 0;
        ctx.data.NameRec.Top = 2.5f;
        ctx.chartsettings.ScMethod = k.automatic ? "True" : "False";
        ctx.chartsettings.BCCalTp = "True";
        ctx.chartsettings.LCalTp = "True";
        tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT",
                     test::PriceDay("20240102", k.low, 2, k.low, k.low) +
                         test::PriceDay("20240103", 2, 2, k.low, 2));
        Draw();
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].title, k.caption);
        EXPECT_FALSE(tc.busy.busy);
        const Lines rec = Record();
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_EQ(rec[0], TitleLine());
    }
    // shown is cleared each case, so shown[0] here is the manual-scaling message of the last case.
    EXPECT_EQ(tc.messages.shown[0].text.rfind(
                  " MANUAL SCALING has been selected but there are no chart scale definitions "
                  "in the Name File for XYZ   \nUse <Change Scales>",
                  0),
              0u);
    // Beeps are not reset between cases, so a total of one shows that only one of the two cases
    // beeps.
    EXPECT_EQ(tc.messages.beeps, 1);
}

// A missing file and an empty one give the same message, and the attempt does not create the
// missing file. The record still holds the title and details, and BarCount is left at −1.
TEST_F(ChartDrawerTest, NoDataCreatesNoFile) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty price file" : "no price file");
        tc.messages.shown.clear();
        if (empty) tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", "");
        Draw();
        EXPECT_EQ(tc.messages.Texts(), Lines{"No Data for XYZ.WDT"});
        EXPECT_EQ(tc.messages.shown[0].title, "Chart Display");
        EXPECT_EQ(tc.Exists(ctx.shell.ChtData + "XYZ.WDT"), empty);
        EXPECT_EQ(Record(), (Lines{TitleLine(), DetailsLine()}));
        EXPECT_EQ(ctx.chart.Series.BarCount, -1);
    }
}

// The record is pre-filled with "OLD". Only a lower half and a second superimposed chart append to
// it; every other mode starts it anew. With RecordingOff the file stays as it was while the
// picture is still drawn.
TEST_F(ChartDrawerTest, StartedAnewOrContinued) {
    WritePrices("XYZ", 10);
    struct Case {
        const char* name;
        bool split;
        int half;
        PairMode pair;
        bool appends;
    };
    const std::vector<Case> cases = {
        {"ordinary chart", false, 0, PairMode::Ordinary, false},
        {"first superimposed chart", false, 0, PairMode::First, false},
        {"upper half", true, 1, PairMode::Ordinary, false},
        {"lower half", true, 2, PairMode::Ordinary, true},
        {"second superimposed chart", false, 0, PairMode::Second, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tc.WriteFile(DrawingRecordPath(ctx), "OLD\r\n");
        ctx.chartwin.SplitScreen = k.split;
        ctx.chartwin.SplitHalf = static_cast<std::int16_t>(k.half);
        ctx.chartwin.Pair = k.pair;
        Draw();
        EXPECT_EQ(Record().front() == "OLD", k.appends);
        EXPECT_GT(Record().size(), 3u);
    }
    ctx.chartwin.RecordingOff = true;
    ctx.chartwin.Pair = PairMode::Ordinary;
    tc.WriteFile(DrawingRecordPath(ctx), "OLD\r\n");
    Draw();
    EXPECT_EQ(Record(), Lines{"OLD"});
    EXPECT_FALSE(pic.Calls("Print").empty());
}

// The first chart's 30 records give 29 bars, kept in FirstChartBarCount. The second, with 20
// records, starts 10 bars of 3 units later, so both end at the same x. Both codes are recorded at
// the top, 60 units apart, and the second's code is printed in entry 22.
TEST_F(ChartDrawerTest, SuperimposedPair) {
    WritePrices("XYZ", 30);
    WritePrices("ABC", 20);
    ctx.chartwin.Pair = PairMode::First;
    ctx.chartwin.ChartCmdCode = ChartCommand::Superimpose;
    Draw();
    EXPECT_EQ(ctx.chart.FirstChartBarCount, 29);
    EXPECT_EQ(ctx.chart.AvgStartX, 42);
    EXPECT_TRUE(ctx.chartwin.SuperimposeOn);

    ctx.chartwin.Pair = PairMode::Second;
    ctx.data.NameRec.Code = "ABC   ";
    Draw();
    // Fewer bars start further right, so both end at the same x.
    EXPECT_EQ(ctx.chart.AvgStartX, 42 + 10 * 3);
    const Lines rec = Record();
    EXPECT_TRUE(Has(rec, "T,9.75, 0,2,XYZ   ,26"));
    EXPECT_TRUE(Has(rec, "T,9.75, 60,2,ABC   ,26"));
    const auto codes = pic.Calls("Print");
    const auto abc = std::find_if(codes.begin(), codes.end(),
                                  [](const test::PictureCall& p) { return p.text == "ABC   "; });
    ASSERT_NE(abc, codes.end());
    EXPECT_EQ(abc->colour, 22);
    // Neither chart has a price scale or volume; the second no date axis.
    EXPECT_TRUE(Starting(rec, "L,42,").empty());
    EXPECT_TRUE(Starting(rec, "S,8,14").empty());
    // There is only one D year marker, since the second chart draws no date axis.
    EXPECT_EQ(Starting(rec, "D,").size(), 1u);
    EXPECT_EQ(Starting(rec, "S,8,44,").size(), 2u);  // the heading of each
}

// The first draw of a split screen draws the upper half, moves SplitHalf to 2 and asks once for
// the second chart. It also works out the print layout against the printer's 11520 × 15840 twip
// page. The second draw finishes the lower half, clears the split state and leaves a stored layout
// untouched. Both halves' codes are recorded inside their own price areas, and no heading is
// recorded.
TEST_F(ChartDrawerTest, SplitScreenAndPrintLayout) {
    WritePrices("XYZ", 30);
    test::RecordingPicture printer(800, 1000);
    printer.SetScale(0, 0, 11520, 15840);  // a printer's scale: the printable area in twips
    view.printer = &printer;
    ctx.chartwin.SplitScreen = true;
    ctx.chartwin.SplitHalf = 1;
    Draw();
    EXPECT_EQ(ctx.chartwin.SplitHalf, 2);
    EXPECT_EQ(view.asked, 1);
    EXPECT_TRUE(ctx.chartwin.SplitScreenOn);
    // The layout: the picture at 1.5 times its screen size is wider than the
    // page; at 1.2 times it fits, centred on the page.
    EXPECT_EQ(ctx.chartsettings.Efact, 1.2f);
    EXPECT_EQ(ctx.chartsettings.Cw, 10800);
    EXPECT_EQ(ctx.chartsettings.Ch, 7200);
    // SW and SH are minus half the page's spare width and height, which centres the picture on the
    // page.
    EXPECT_EQ(ctx.chartsettings.SW, -(11520 - 10800) / 2);
    EXPECT_EQ(ctx.chartsettings.SH, -(15840 - 7200) / 2);
    EXPECT_EQ(printer.ScaleLeft(), ctx.chartsettings.SW);

    // Setting Cw to 1 marks a layout as already stored, so the next draw must not recompute it.
    ctx.chartsettings.Cw = 1;  // a stored layout stays
    Draw();
    EXPECT_EQ(ctx.chartsettings.Cw, 1);
    EXPECT_FALSE(ctx.chartwin.SplitScreen);
    EXPECT_EQ(ctx.chartwin.SplitHalf, 0);
    const Lines rec = Record();
    EXPECT_TRUE(Has(rec, "T,9.75, 168, 4,XYZ   ,26"));    // upper half, inside its price area
    EXPECT_TRUE(Has(rec, "T,9.75, 168, 206,XYZ   ,26"));  // lower half
    EXPECT_TRUE(Starting(rec, "S,8,44,").empty());        // no heading on a split screen
    EXPECT_EQ(ctx.osc.PanelTop, 2);
}

// With AnalAutoRedraw the view is widened to the bars' width plus 120 units: 29 bars × 3 + 120 =
// 207. The picture's scale width becomes 207 and the chart's right edge 204, and the records are
// loaded from the first.
TEST_F(ChartDrawerTest, WidePictureTakesTheWholeWindow) {
    WritePrices("XYZ", 30);
    struct WideView : ViewWithDialog {
        using ViewWithDialog::ViewWithDialog;
        // Records the requested width instead of resizing anything.
        void WidenChart(double width) override { widened = width; }
        double widened = 0;
    } wide(pic);
    ctx.chartwin.AnalAutoRedraw = true;
    DrawMainChart(ctx, ctx.chart, wide);
    EXPECT_EQ(wide.widened, 29 * 3 + 120);
    EXPECT_EQ(pic.ScaleWidth(), 207);
    EXPECT_EQ(ctx.chart.ChartRight, 204);
    EXPECT_EQ(ctx.chart.Series.FirstRecord, 1);
}

// Two daily volumes of 2,000,000,000, added into one week, pass the 32-bit maximum of
// 2,147,483,647 at the second record. Counting the entries under /proc/self/fd before and after
// shows the drawing leaves no more files open than before. The message names the record and date,
// the busy flag is cleared and the record keeps only its first two lines.
TEST_F(ChartDrawerTest, AnErrorIsReportedAndBothFilesClosed) {
    // A weekly volume that overflows 32 bits at record 2.
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT",
                 test::PriceDay("20240102", 1, 1, 1, 1, 2000000000) +
                     test::PriceDay("20240103", 1, 1, 1, 1, 2000000000));
    ctx.chartwin.ChartPeriod = Period::Weekly;
    auto openFiles = [] {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    };
    const int before = openFiles();
    Draw();
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(tc.messages.Texts(),
              Lines{"There is a problem with the data for XYZ.WDT\n at Rec Number (2) "
                    "20240103\nUse View/Modify Data procedure to correct."});
    EXPECT_EQ(tc.messages.shown[0].title, "Chart Display");
    EXPECT_FALSE(tc.busy.busy);
    EXPECT_EQ(Record().size(), 2u);

    // ChartErrorMessage picks its text by error number and file. Number 53 gives the general text
    // with the record number; number 6 on the XAD file names the date and the advance/decline
    // procedure.
    EXPECT_EQ(ChartErrorMessage(53, "File not found", "XYZ.WDT", 4, 7, ""),
              "There is an unexpected error No. 53 File not found Check data at Record number 7 "
              "using View/Modify to check and correct.");
    EXPECT_EQ(ChartErrorMessage(6, "Overflow", "XAD.WDT", 3, 0, "20240105"),
              "There is a problem with the data for XAD.WDT\n at date (20240105) \nUse Check "
              "advance/decline totals procedure to adjust base to a higher positive number.");
}

// Both averages report 0 until they have enough values: the simple one from the tenth value, the
// exponential one from the eleventh. HasTen is true once ten values are in.
TEST(TenBarAverageTest, SimpleAndExponential) {
    TenBarAverage simple(false), exponential(true);
    std::vector<std::int16_t> simpleAverages, expAverages;
    for (int i = 1; i <= 12; ++i) {
        const auto y = static_cast<std::int16_t>(i * 10);
        simple.Add(y);
        exponential.Add(y);
        simpleAverages.push_back(simple.Average());
        expAverages.push_back(exponential.Average());
    }
    // Simple: the mean of the last ten from the tenth value on (55, 65, 75).
    EXPECT_EQ(simpleAverages, (std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 55, 65, 75}));
    // Exponential: the mean of the first ten with the eleventh value, then
    // 120 x 2/11 + 55 x 9/11 = 66.8.
    EXPECT_EQ(expAverages, (std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55, 67}));
    EXPECT_TRUE(simple.HasTen());
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// Builds a ChartDrawing directly over a newly created record and marks each date at its x. It
// checks that IsNewMonth is true before Mark and false after, so Mark stores the month it saw.
// Cases vary the period, the grid, the picture's font and VolumeBottom. Texts are drawn in
// drawnSize, which is smaller than the picture's font when the room below the chart is too short,
// and the picture keeps its own font afterwards.
TEST(DateAxisTest, MonthMarks) {
    struct Mark {
        const char* date;
        std::int16_t x;
    };
    struct Case {
        const char* name;
        const char* period;
        bool grid;
        std::vector<Mark> marks;
        Lines record;
        double fontSize = 8.25;     // the picture's font
        std::int16_t bottom = 380;  // VolumeBottom, 20 units above the picture's bottom
        double drawnSize = 8.25;    // the size the texts are drawn in
    };
    const std::vector<Case> cases = {
        {"daily: the first bar has its letter only, a close month no letter",
         "A",
         false,
         {{"20240315", 42}, {"20240402", 60}, {"20240501", 80}},
         {"T,8.25,42,382,M,27", "L,60,380,60,385,27", "T,8.25,60,382,A,27", "L,80,380,80,385,27"}},
        {"weekly: ticks, and the year at January",
         "W",
         false,
         {{"20240315", 42}, {"20240405", 60}, {"20250103", 120}},
         {"L,60,380,60,385,27", "L,120,380,120,385,27", "D,120,382,120,40,34",
          "T,8.25,120,382,2025,27"}},
        {"daily with a grid line a month; a new year still gets its tick",
         "A",
         true,
         {{"20240315", 42}, {"20240402", 60}, {"20250102", 120}},
         {"T,8.25,42,382,M,27", "V,60,40,60,385,35", "T,8.25,60,382,A,27", "L,120,380,120,385,27",
          "D,120,382,120,40,34", "T,8.25,120,382,2025,27"}},
        {"monthly: a year that would run into the last one written is left out",
         "M",
         false,
         {{"20240115", 42}, {"20250115", 70}, {"20260115", 90}, {"20270115", 110}},
         // 20 units a year; a year written is 4 characters of 6 units.
         {"L,70,380,70,385,27", "D,70,382,70,40,34", "T,8.25,70,382,2025,27", "L,90,380,90,385,27",
          "D,90,382,90,40,34", "L,110,380,110,385,27", "D,110,382,110,40,34",
          "T,8.25,110,382,2027,27"}},
        {"a January within 64 units has no year marker",
         "A",
         false,
         {{"20231229", 42}, {"20240102", 60}},
         {"T,8.25,42,382,D,27", "L,60,380,60,385,27", "T,8.25,60,382,J,27"}},
        {"a letter less than a blank after the last text is left out, as one past the edge",
         "A",
         false,
         {{"20231229", 42}, {"20240102", 50}, {"20240201", 595}},
         {"T,8.25,42,382,D,27", "L,50,380,50,385,27", "L,595,380,595,385,27"}},
        {"a font too tall for the room below the chart is made smaller",
         "A",
         false,
         {{"20240315", 42}, {"20240402", 80}},
         {"T,8.25,42,388,M,27", "L,80,386,80,391,27", "T,8.25,80,388,A,27"},
         12,
         386,
         9.5},
        {"no room for any size: no texts",
         "A",
         false,
         {{"20240315", 42}, {"20240402", 80}},
         {"L,80,394,80,399,27"},
         8.25,
         394},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh context per case keeps one case's chart state and record from reaching the next.
        test::TestContext tc;
        tc.UseDefaultFolders();
        Context& ctx = tc.ctx;
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        ctx.chartsettings.Grid = k.grid ? "True" : "False";
        ctx.chartsettings.VGSpaceZero = true;
        test::RecordingPicture pic;
        pic.SetFont({"", k.fontSize, true, false});
        ChartDrawing d(ChartDrawInputOf(ctx), ctx.chart, pic, StandardChartPlugins());
        d.period = PeriodOf(k.period);
        // Create mode starts the record empty, so it holds only this case's marks.
        d.rec = DrawingRecord(ctx.fs(), DrawingRecordPath(ctx), DrawingRecord::Mode::Create);
        ctx.chart.AvgStartX = 42;
        ctx.chart.PriceTop = 40;
        ctx.chart.VolumeBottom = k.bottom;
        for (const auto& m : k.marks) {
            ASSERT_TRUE(d.dateAxis.IsNewMonth(m.date));
            d.dateAxis.Mark(d, m.date, m.x);
            EXPECT_FALSE(d.dateAxis.IsNewMonth(m.date));
        }
        // The record is closed before it is read back.
        d.rec.Close();
        EXPECT_EQ(SplitLines(tc.ReadFile(DrawingRecordPath(ctx))), k.record);
        for (const auto& text : pic.Calls("Print")) EXPECT_EQ(text.font.size, k.drawnSize);
        EXPECT_EQ(pic.Font().size, k.fontSize);  // the picture keeps its font
    }
}

// Industry class names are read from IndClass.dat, where "007" matches the name record's "7  " and
// the quoted name holds a comma. The record shows the name without the comma, while the picture
// prints it as read. A PctBelow of 300 is out of range and shown as 5, as the second heading shows
// with one band on a weekly logarithmic chart.
TEST_F(ChartDrawerTest, HeadingNamesBandsOrIndustryClass) {
    WritePrices("XYZ", 10);
    tc.WriteFile(ctx.shell.System + "IndClass.dat", "007,\"Banks, regional\"\r\n010,Mining\r\n");
    ctx.data.NameRec.IndClass = "7  ";
    ctx.data.NameRec.PctAbove = 5;
    ctx.data.NameRec.PctBelow = 300;        // out of range: 5
    ctx.chartsettings.BCCalTp = "unknown";  // never saved: arithmetic
    Draw();
    EXPECT_TRUE(Has(Record(), "S,8,44,28,DAILY - ARITHMETIC -      Banks regional,27"));
    // Returns the first printed text containing " - ", which is the heading, or an empty string.
    auto heading = [&] {
        for (const auto& t : pic.Texts())
            if (t.find(" - ") != std::string::npos) return t;
        return std::string();
    };
    EXPECT_EQ(heading(), "DAILY - ARITHMETIC -      Banks, regional");

    ctx.chartwin.Bands = 1;
    ctx.chartwin.ChartPeriod = Period::Weekly;
    ctx.chartsettings.BCCalTp = "True";
    pic.Forget();
    Draw();
    EXPECT_EQ(heading(), "WEEKLY - LOGARITHMIC -      Percentage Bands  & 5%    - 5%");
}

}  // namespace
}  // namespace vorn
