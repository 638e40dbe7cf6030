/*
 * Checks the overlays drawn over the price bars (moving averages, price bands, the footer, notes
 * and trend lines) and the file helpers behind the annotations. The value functions are called
 * directly; the drawing goes through BodyTest, which returns a record of lines such as
 * L,x1,y1,x2,y2,colour, whose first field names the kind and whose last names the colour entry.
 * InColour filters that record, so each overlay can be found by its kind and colour, while CallsIn
 * and the picture's texts show what was actually drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/AnnotationFiles.h"
#include "chart/BodyFixture.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartScale.h"
#include "chart/MovingAverages.h"
#include "chart/PriceBands.h"
#include "platform/Text.h"
#include "support/RecordBytes.h"

namespace vorn {
namespace {

using test::Has;
using test::Lines;
using test::MakeBar;
using test::Starting;

// The record's lines in a colour entry, of one kind.
Lines InColour(const Lines& rec, const std::string& kind, int colour) {
    // For kind L and colour 20, L,45,135,48,125,20 is kept; the comma before the colour stops 20
    // from matching a line that ends in 120.
    Lines out;
    for (const auto& l : Starting(rec, kind + ","))
        if (l.ends_with("," + std::to_string(colour))) out.push_back(l);
    return out;
}

// Points before the first full period are 0, and so is every point when the period is 0 or longer
// than the series. The simple case gives (10 + 20 + 30) / 3 = 20 and (20 + 30 + 40) / 3 = 30, and
// halves round to the even number.
TEST(MovingAverageTest, LineValues) {
    using V = std::vector<std::int16_t>;
    struct Case {
        const char* name;
        V values;
        int period;
        bool exponential;
        V line;
    };
    const std::vector<Case> cases = {
        {"period 0", {10, 11, 12}, 0, false, {0, 0, 0}},
        {"fewer points than the period", {10, 11}, 3, false, {0, 0}},
        {"period 1 passes through every point", {10, 14, 12}, 1, false, {10, 14, 12}},
        {"period 1, exponential", {10, 14, 12}, 1, true, {10, 14, 12}},
        {"10.5 rounds to 10, 11.5 to 12", {10, 11, 12}, 2, false, {0, 10, 12}},
        // The seed is the simple average, then 40 x 1/2 + 20 x 1/2.
        {"exponential seeded with the simple average", {10, 20, 30, 40}, 3, true, {0, 0, 20, 30}},
        {"simple", {10, 20, 30, 40}, 3, false, {0, 0, 20, 30}},
    };
    for (const auto& k : cases) {
        V line;
        MovingAverageLine(k.values, k.period, k.exponential, line);
        EXPECT_EQ(line, k.line) << k.name;
    }
}

// Twenty closes give no Bollinger band and twenty-one give one. Percentage bands lie the given
// percentages above and below the mean close: 10 and 10 around 1 give 1.10 and 0.90.
TEST(PriceBandsTest, BandValues) {
    std::vector<BandValues> bands;
    auto closes = [](int n, float close) {
        return std::vector<Bar>(static_cast<size_t>(n), MakeBar("20240102", 0, 1, 1, close));
    };
    BollingerBandValues(closes(20, 1), bands);
    EXPECT_TRUE(bands.empty());
    // Equal closes: no deviation, both bands on the mean.
    BollingerBandValues(closes(21, 1), bands);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].upper, 1);
    EXPECT_EQ(bands[0].lower, 1);

    auto ten = closes(10, 1);
    PercentBandValues(ten, 10, 10, bands);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_FLOAT_EQ(bands[0].upper, 1.10f);
    EXPECT_FLOAT_EQ(bands[0].lower, 0.90f);

    // A close of 0 takes the close before it, in the bars themselves.
    ten[4].Close = 0;
    ten[3].Close = 2;
    // With ten[3] = 2 carried into ten[4], the ten closes sum to 8 + 4 = 12, a mean of 1.2, and
    // 100 percent above that is 2.4.
    PercentBandValues(ten, 100, 5, bands);
    EXPECT_EQ(ten[4].Close, 2);
    EXPECT_FLOAT_EQ(bands[0].upper, 2.4f);  // mean 1.2, doubled
}

using OverlayTest = test::BodyTest;

// The footer prints the last close with the close before it in brackets, and the last bar's date
// in day-month-year form. Record type 4 drops the zero before the point, type 5 rounds to whole
// numbers, and a single bar repeats its close. SwitchN stops the footer texts from being recorded
// and changes the recorded mark.
TEST_F(OverlayTest, Footer) {
    struct Case {
        const char* name;
        int recType;
        std::vector<float> closes;
        bool switchN;
        std::string closing;
        Lines marks;
    };
    const std::vector<Case> cases = {
        {"a share: no zero before the point",
         4,
         {1, 0.5f, 1.235f},
         false,
         "Closing Price : 1.235  (.50)",
         {"Z,7,564,30,VORN,27"}},
        {"an index: whole numbers",
         5,
         {1, 1234.4f, 1240.6f},
         false,
         "Closing Price : 1241  (1234)",
         {"Z,7,564,30,VORN,27"}},
        {"one bar: the same close twice",
         4,
         {1.2f},
         false,
         "Closing Price : 1.20  (1.20)",
         {"Z,7,564,30,VORN,27"}},
        {"N switch: texts not recorded, a larger mark",
         4,
         {1, 0.5f, 1.235f},
         true,
         "Closing Price : 1.235  (.50)",
         {"Z, 8,544,20,VORN,27"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        pic.Forget();
        ctx.shell.SwitchN = k.switchN;
        ctx.data.NameRec.RecType = static_cast<std::int16_t>(k.recType);
        const Lines rec = Draw(test::BarsOfCloses(k.closes), ChartKind::Line, 3, true);
        // One bar makes the first day the last date; three bars end on the third.
        const std::string last = k.closes.size() == 1 ? "02-01-24" : "04-01-24";
        const std::vector<std::string> printed = pic.Texts();
        EXPECT_TRUE(std::count(printed.begin(), printed.end(), k.closing));
        EXPECT_TRUE(std::count(printed.begin(), printed.end(), "Last date processed " + last));
        EXPECT_EQ(Has(rec, "T,8.25,380,20," + k.closing + ",27"), !k.switchN);
        EXPECT_EQ(Has(rec, "T,8.25,380,2,Last date processed " + last + ",27"), !k.switchN);
        // The maker's mark is recorded, never drawn.
        EXPECT_EQ(Starting(rec, "Z,"), k.marks);
        EXPECT_FALSE(std::count(printed.begin(), printed.end(), "VORN"));
        EXPECT_EQ(ctx.chart.LastClose, k.closes.back());
    }
}

// Turns on the first average with a daily period of 5, a multiple-average list holding 3, 501 and
// 8, band mode 2, and a note priced 2.00 in the folder's note file.
class OverlayRulesTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        auto& cs = ctx.chartsettings;
        cs.AvOne = "True";
        cs.Av1D = 5;
        cs.MMAPeriods = {3, 0, 0, 0, 0, 0, 501, 0, 0, 0, 0, 8};
        ctx.chartwin.Bands = 2;
        // 340 - 2.00 / 0.015625 = 340 - 128 = 212.
        ctx.chart.PricePerUnit = 0.015625f;  // 2.00 at y 212
        tc.WriteFile(ctx.shell.ChtMiscFolder + "xyz.txt", "T,8.25,20240110,2.00,Note,27\r\n");
    }
};

// MACD and PARA drop the averages but keep the bands, PARAV keeps all of them, the multiple
// averages replace averages, bands and notes, a split screen drops only the notes, and the first
// chart of a pair draws none.
TEST_F(OverlayRulesTest, WhichOverlaysAreDrawn) {
    struct Case {
        const char* name;
        const char* osc;
        bool mma;
        bool split;
        PairMode pair;
        bool averages, bands, multiple, notes;
    };
    const std::vector<Case> cases = {
        {"all", "", false, false, PairMode::Ordinary, true, true, false, true},
        {"MACD keeps the bands", "MACD", false, false, PairMode::Ordinary, false, true, false,
         true},
        {"PARA keeps the bands", "PARA", false, false, PairMode::Ordinary, false, true, false,
         true},
        {"PARAV keeps all", "PARAV", false, false, PairMode::Ordinary, true, true, false, true},
        {"multiple averages in the place of all", "", true, false, PairMode::Ordinary, false, false,
         true, false},
        {"split screen: no notes", "", false, true, PairMode::Ordinary, true, true, false, false},
        {"superimposed: nothing", "", false, false, PairMode::First, false, false, false, false},
    };
    std::vector<float> closes;
    // Thirty closes cycle from 2.00 to 2.06 in steps of 0.01.
    for (int i = 0; i < 30; ++i) closes.push_back(2.0f + 0.01f * static_cast<float>(i % 7));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.chartwin.OscCode = k.osc;
        ctx.chartwin.ShowMMA = k.mma;
        Prepare(test::BarsOfCloses(closes));
        d->splitScreen = k.split;
        d->pair = k.pair;
        const Lines rec = Run(true);
        EXPECT_EQ(!InColour(rec, "L", 20).empty(), k.averages);
        EXPECT_EQ(!InColour(rec, "L", 41).empty(), k.bands);
        EXPECT_EQ(!InColour(rec, "L", 43).empty(), k.multiple);
        // The long group has one usable period: 501 is left out.
        EXPECT_EQ(InColour(rec, "L", 44).size(), k.multiple ? 30u - 8u : 0u);
        // The note priced 2.00 lands at y 212.
        EXPECT_EQ(Has(rec, "T,8.25,61,212,Note,27"), k.notes);
    }
}

// On a weekly chart the first average takes Av1W and the second Av2W; the first is recorded as
// ordinary lines in colour 20, the second as heavy lines in colour 21, with points 3 apart as the
// spacing given to Draw.
TEST_F(OverlayTest, SecondAverageRecordedAsHeavyLines) {
    auto& cs = ctx.chartsettings;
    cs.AvOne = "True";
    cs.AvTwo = "True";
    cs.Av1W = 2;
    cs.Av2W = 3;
    ctx.chartwin.ChartPeriod = Period::Weekly;
    const Lines rec =
        Draw(test::BarsOfCloses({2.00f, 2.10f, 2.20f, 2.30f}), ChartKind::Line, 3, true);
    // Period 2 from the second point; period 3 from the third.
    EXPECT_EQ(InColour(rec, "L", 20), (Lines{"L,45,135,48,125,20", "L,48,125,51,115,20"}));
    EXPECT_EQ(InColour(rec, "H", 21), Lines{"H,48,130,51,120,21"});
}

TEST_F(OverlayTest, PercentageBandsOfAWholeChart) {
    // Ten days at 1.00: with widths of 0 and 101 (taken as 5) the bands lie
    // at 1.05 and 0.95.
    std::string bytes;
    // Ten weekdays priced 1 throughout go into the file the main chart reads.
    for (const auto& day : test::Weekdays("20240102", 10)) bytes += test::PriceDay(day, 1, 1, 1, 1);
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);
    ctx.data.NameRec.PctAbove = 0;
    ctx.data.NameRec.PctBelow = 101;
    ctx.chartwin.ChartType = ChartKind::Bar;
    ctx.chartwin.Spacing = 3;
    ctx.chartwin.Bands = 1;
    ctx.chartsettings.BCCalTp = "False";
    PictureView view(pic);
    // DrawMainChart reads the ten days from XYZ.WDT, and an empty message list shows that it drew
    // without complaint.
    DrawMainChart(ctx, ctx.chart, view);
    ASSERT_TRUE(tc.messages.shown.empty());
    // The expected heights come from ArithPriceToY, so the test does not hard-code the chart's
    // scale.
    const std::string up = std::to_string(ArithPriceToY(ctx.chart, 1.05f));
    const std::string down = std::to_string(ArithPriceToY(ctx.chart, 0.95f));
    EXPECT_EQ(InColour(Record(), "L", 41),
              (Lines{"L,68," + up + ",69," + up + ",41", "L,68," + down + ",69," + down + ",41"}));
    // Two band segments are drawn, and the first is checked for the dash-dot-dot style.
    const auto dashed = CallsIn("Line", 41);
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[0].drawStyle, DrawStyle::DashDotDot);
}

// Places trend lines and notes by date and price on a chart of 30 weekdays.
class AnnotationTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        // y = 340 - 64 x price: 2.10 at 205.6, 1.90 at 218.4.
        ctx.chart.PricePerUnit = 0.015625f;
        days = test::Weekdays("20240102", 30);
    }

    // A negative start picks the day before the first bar, and the end is padded to 8 characters
    // like a full date.
    TrendLineRecord Line(const char* period, int start, float startPrice, std::string end,
                         float endPrice) {
        TrendLineRecord r;
        r.Mark = 4;
        r.Period = period;
        r.StartDate = start < 0 ? "20231229" : days[static_cast<size_t>(start)];
        r.StartPrice = startPrice;
        r.EndDate = PadField(end, 8);
        r.EndPrice = endPrice;
        return r;
    }

    std::vector<std::string> days;
};

// Bars step 3 from x 43, so bar 5 is at 58 and bar 20 at 103. Only the daily line from bar 5 to
// bar 20 and the line from bar 25, at x 118, to 5 slots on at 133 are drawn. The weekly line, the
// one on bar 0, the one without an end price and the two ending past the chart are skipped.
TEST_F(AnnotationTest, TrendLinesByDateAndPrice) {
    const std::vector<TrendLineRecord> lines = {
        Line("A", 5, 2.1f, days[20], 1.9f),
        Line("W", 5, 2.1f, days[20], 1.9f),    // saved on a weekly chart
        Line("A", 25, 2.0f, "X5", 2.0f),       // 5 slots right of its start
        Line("A", 0, 2.0f, days[10], 2.0f),    // starts on bar 0
        Line("A", 5, 2.0f, days[10], 0),       // no end price
        Line("A", 5, 2.0f, "20250102", 2.0f),  // ends after the last bar
        Line("A", 25, 2.0f, "X200", 2.0f),     // ends far right of the chart
    };
    std::string bytes;
    for (const auto& r : lines) bytes += EncodeTrendLine(r);
    // Each encoded record takes 27 bytes.
    ASSERT_EQ(bytes.size(), 7u * 27);
    tc.WriteFile(ctx.shell.ChtMiscFolder + "XYZ.TND", bytes);
    std::vector<Bar> bars;
    for (const auto& day : days) bars.push_back(MakeBar(day, 2, 2, 2, 2));
    const Lines rec = Draw(bars, ChartKind::Bar, 3, true);
    EXPECT_EQ(InColour(rec, "H", 23), (Lines{"H,58,205.6,103,218.4,23", "H,118,212,133,212,23"}));
    using Hit = std::array<std::int16_t, 4>;
    EXPECT_EQ(ctx.chart.TrendCount, 7);
    // TrendHits keeps one slot per record, rounded to whole pixels (205.6 to 206), and leaves the
    // skipped records empty.
    EXPECT_EQ(ctx.chart.TrendHits,
              (std::vector<Hit>{{58, 206, 103, 218}, {}, {118, 212, 133, 212}, {}, {}, {}, {}}));
    // Reading the file back after drawing gives the same seven records.
    EXPECT_EQ(ReadTrendLines(ctx.fs(), ctx.shell.ChtMiscFolder + "XYZ.TND"), lines);
}

// Daily, the Wednesday note sits on its own bar, index 6, at 43 + 3 × 6 = 61, and the Saturday
// note, which has no bar, is left out. Weekly, both notes fall into bar 1 at x 46.
TEST_F(AnnotationTest, NotesByDateAndPrice) {
    tc.WriteFile(ctx.shell.ChtMiscFolder + "XYZ.Txt",
                 "T,8.25,20240110,2.10,On a Wednesday,16776960\r\n"
                 "T,8.25,20240106,2.10,On a Saturday,1\r\n"
                 "X,8.25,20240110,2.10,Not a note,1\r\n"
                 "T,8.25,20240110,2.10, ,1\r\n"
                 "T,8.25,20240110\r\n");
    struct Case {
        const char* name;
        const char* period;
        std::vector<std::string> dates;
        Lines notes;
    };
    const std::vector<Case> cases = {
        {"daily: the day's own bar",
         "A",
         test::Weekdays("20240102", 10),
         {"T,8.25,61,205.6,On a Wednesday,16776960"}},
        // Bar 1 is the week to 12 January.
        {"weekly: the bar of the week holding the date",
         "W",
         {"20240105", "20240112", "20240119"},
         {"T,8.25,46,205.6,On a Wednesday,16776960", "T,8.25,46,205.6,On a Saturday,1"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.chartwin.ChartPeriod = PeriodOf(k.period);
        std::vector<Bar> bars;
        for (const auto& day : k.dates) bars.push_back(MakeBar(day, 2, 2, 2, 2));
        Lines notes;
        for (const auto& line : Draw(bars, ChartKind::Bar, 3, true))
            if (line.find(",On a ") != std::string::npos) notes.push_back(line);
        EXPECT_EQ(notes, k.notes);
    }
    // The three prints in colour 26, across both cases, match the three notes expected above.
    EXPECT_EQ(CallsIn("Print", 26).size(), 3u);
}

// A note needs six fields, so four fail. The sixth keeps the rest of the line, commas included,
// and no field is trimmed, so formatting gives back the same text. AnnotationPath trims the name
// and joins folder, name and extension, but returns an empty path for .. or for a name holding /.
TEST(AnnotationFilesTest, NoteFieldsAndPaths) {
    TextNoteRecord note;
    EXPECT_FALSE(ParseTextNote("T,8.25,20240110,2.10", note));
    ASSERT_TRUE(ParseTextNote("T,8.25,20240110,.50, Text ,65535,x", note));
    EXPECT_EQ(note, (TextNoteRecord{"T", "8.25", "20240110", ".50", " Text ", "65535,x"}));
    EXPECT_EQ(FormatTextNote(note), "T,8.25,20240110,.50, Text ,65535,x");
    EXPECT_EQ(AnnotationPath("C:\\m\\", " BHP  ", ".TND"), "C:\\m\\BHP.TND");
    EXPECT_EQ(AnnotationPath("C:\\m\\", "..", ".Txt"), "");
    EXPECT_EQ(AnnotationPath("C:\\m\\", "A/B", ".Txt"), "");
}

}  // namespace
}  // namespace vorn
