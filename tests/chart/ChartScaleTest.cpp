/*
 * Tests the chart's price scale: the stored chart kind and period codes, the automatic scale
 * chosen from a series' high and low, the label step, a manual scale from the name record, and the
 * mappings between price and y for arithmetic, logarithmic and point-and-figure charts, plus
 * volume labels. SetChartScale reads its inputs through ScaleSourceOf(ctx) and writes ScaleBase,
 * PricePerUnit (the scale's top at that stage), ScaleStep and ScaleSteps into the chart state. The
 * mapping tests then call SetArithPriceScale or SetLogPriceScale to turn that base and top into
 * per-unit factors, and only then call PriceToY and YToPrice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartGeometry.h"
#include "chart/ChartScale.h"
#include "chart/ChartTypes.h"
#include "platform/Errors.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class ChartScaleTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so tc must stay above ctx and c, which refer
    // into it; each test gets a fresh context.
    test::TestContext tc;
    Context& ctx = tc.ctx;
    ChartState& c = ctx.chart;
};

// ChartKindOf and PeriodOf map the one-letter stored codes to enums, and CodeOf maps them back;
// any other text gives Other, and Other has an empty code.
TEST(ChartTypes, StoredCodesAndFlags) {
    const std::pair<const char*, ChartKind> kinds[] = {{"B", ChartKind::Bar},
                                                       {"C", ChartKind::Candlestick},
                                                       {"L", ChartKind::Line},
                                                       {"P", ChartKind::PointFigure}};
    for (const auto& [code, kind] : kinds) {
        EXPECT_EQ(ChartKindOf(code), kind) << code;
        EXPECT_EQ(CodeOf(kind), code);
    }
    const std::pair<const char*, Period> periods[] = {
        {"A", Period::Daily}, {"W", Period::Weekly}, {"M", Period::Monthly}};
    for (const auto& [code, period] : periods) {
        EXPECT_EQ(PeriodOf(code), period) << code;
        EXPECT_EQ(CodeOf(period), code);
    }
    // Codes are taken exactly as stored.
    for (const char* other : {"b", " B", "", "S"}) EXPECT_EQ(ChartKindOf(other), ChartKind::Other);
    EXPECT_EQ(PeriodOf("a"), Period::Other);
    EXPECT_EQ(CodeOf(Period::Other), "");

    // Surrounding blanks and upper case are accepted, as " true " and " FALSE" show; a word that
    // is neither flag counts as not true and also as not false, so the two helpers differ only
    // there.
    EXPECT_TRUE(FlagIsTrue(" true "));
    EXPECT_FALSE(FlagIsTrue("unknown"));
    EXPECT_TRUE(FlagIsNotFalse("unknown"));
    EXPECT_FALSE(FlagIsNotFalse(" FALSE"));
}

TEST_F(ChartScaleTest, AutomaticScale) {
    struct Case {
        float high, low;
        float base, top, step;
        int steps;
    };
    // Each case gives the series high and low, then the expected base, top, step and step count;
    // steps times step spans the scale, e.g. 2.50 to 2.00 gives 1.9 to 2.7 in 16 steps of 0.05,
    // and 55 to -250 gives -300 to 60 in 10 steps of 36.
    const std::vector<Case> cases = {
        {2.50f, 2.00f, 1.9f, 2.7f, 0.05f, 16},
        {200, 150, 140, 210, 10, 7},
        {95, 93, 92.9f, 95.1f, 0.2f, 11},           // near 100 with a small range: no margins
        {0.05f, 0.04f, 0.035f, 0.063f, 0.005f, 6},  // a range below 0.15 is widened first
        {55, -250, -300, 60, 36, 10},               // advance/decline series
        {0.975f, 0.5f, 0.495f, 0.975f, 0.02f, 24},  // a top between 0.99 and 1 stays
        {1000, 700, 600, 1100, 50, 10},             // a bottom above 600 in whole hundreds
        // Exact halves round to even: 940.5 to 940 at the bottom, 178.5 to
        // 178 at the top.
        {100, 100, 93.1f, 110, 1, 16},
        {17.5f, 14, 13.8f, 18.2f, 0.4f, 11},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.high << " to " << k.low);
        c.Series.PriceHigh = k.high;
        c.Series.PriceLow = k.low;
        // ScMethod keeps the context default here, so the scale comes from the series extremes
        // (compare the manual test, which sets it to "False").
        SetChartScale(c, ScaleSourceOf(ctx));
        EXPECT_FLOAT_EQ(c.ScaleBase, k.base);
        EXPECT_FLOAT_EQ(c.PricePerUnit, k.top);
        EXPECT_FLOAT_EQ(c.ScaleStep, k.step);
        EXPECT_EQ(c.ScaleSteps, k.steps);
        // The extremes are rewritten in place.
        EXPECT_FLOAT_EQ(c.Series.PriceLow, k.base);
        EXPECT_FLOAT_EQ(c.Series.PriceHigh, k.top);
    }
}

// Each count is the number of whole steps that fit in the range: 0 to 100 at 15 gives 6 (90), 0 to
// 4 at 0.3 gives 13 (3.9), and 0 to 0.11 at 0.02 gives 5.
TEST_F(ChartScaleTest, LabelStepEdges) {
    struct Case {
        float bottom, top;
        float step;
        int steps;
    };
    const std::vector<Case> cases = {
        {0, 0.1f, 0.005f, 20},
        {0, 0.11f, 0.02f, 5},
        {0, 0.5f, 0.02f, 25},
        {0, 1, 0.05f, 20},
        {0, 4, 0.3f, 13},
        {0, 5, 0.4f, 12},
        {0, 100, 15, 6},
        {0, 100.5f, 10, 10},
        {0, 999, 99, 10},
        {0, 1234.56f, 120, 10},
        {0, 5000, 500, 10},
        // Ranges whose steps fit exactly: the top label is a whole step up.
        {0, 0.65f, 0.05f, 13},
        {1.3f, 2.6f, 0.1f, 13},
        {0, 2.6f, 0.2f, 13},
        {0, 3.3f, 0.3f, 11},
        {0, 3.6f, 0.3f, 12},
        {2.05f, 2.7f, 0.05f, 13},
    };
    // In the exactly fitting cases, float division of such values need not give a whole number,
    // yet the count must still be exactly range over step, e.g. 13 for 0 to 0.65 at 0.05.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.top);
        SetScaleStep(c, k.bottom, k.top);
        EXPECT_FLOAT_EQ(c.ScaleStep, k.step);
        EXPECT_EQ(c.ScaleSteps, k.steps);
    }
    // An empty range gives a step of 0 and keeps the count.
    c.ScaleSteps = 7;
    SetScaleStep(c, 2, 2);
    EXPECT_EQ(c.ScaleStep, 0);
    EXPECT_EQ(c.ScaleSteps, 7);
}

TEST_F(ChartScaleTest, ManualScaleFromTheNameRecord) {
    // "False" selects manual scaling: base and top come from the name record, the series extremes
    // are not rewritten, and the step follows from the range, 1.5 to 3.0 giving 15 steps of 0.1.
    ctx.chartsettings.ScMethod = "False";
    ctx.data.NameRec.Base = 1.5f;
    ctx.data.NameRec.Top = 3.0f;
    c.Series.PriceHigh = 9;
    c.Series.PriceLow = 8;
    SetChartScale(c, ScaleSourceOf(ctx));
    EXPECT_FLOAT_EQ(c.ScaleBase, 1.5f);
    EXPECT_FLOAT_EQ(c.PricePerUnit, 3.0f);
    EXPECT_FLOAT_EQ(c.ScaleStep, 0.1f);
    EXPECT_EQ(c.ScaleSteps, 15);
    EXPECT_FLOAT_EQ(c.Series.PriceHigh, 9);  // untouched

    // No scale definitions: both values 0, the step values as they were; a
    // base or top that is no number (a damaged name record) is none either.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each case reuses the state of the call before it, which is why the step stays at 0.1 and the
    // count at 15 while base and top are zeroed.
    for (const auto& [base, top] :
         std::vector<std::pair<float, float>>{{0, 3}, {nan, 3}, {1.5f, inf}, {-inf, 3}}) {
        SCOPED_TRACE(::testing::Message() << base << " to " << top);
        ctx.data.NameRec.Base = base;
        ctx.data.NameRec.Top = top;
        SetChartScale(c, ScaleSourceOf(ctx));
        EXPECT_EQ(c.ScaleBase, 0);
        EXPECT_EQ(c.PricePerUnit, 0);
        EXPECT_FLOAT_EQ(c.ScaleStep, 0.1f);
        EXPECT_EQ(c.ScaleSteps, 15);
    }
}

// A 600 by 400 chart from 1.90 to 2.70.
class PriceMappingTest : public ChartScaleTest {
protected:
    PriceMappingTest() {
        // The assertions below show that this layout gives price rows from PriceTop 40 down to
        // PriceBottom 380, a span of 340 y units; base and top are then converted by
        // SetArithPriceScale or SetLogPriceScale.
        SetChartGeometry(c, {600, 400}, ctx.osc.PanelTop);
        c.ScaleBase = 1.9f;
        c.PricePerUnit = 2.7f;
    }

    // The chart window's pair: a price read back from its y lies within one
    // y unit of it, give or take the read-out's rounding to the cent.
    void ExpectReadOutRoundTrip() {
        // The price steps by a cent; the read-out goes through the context-level PriceToY and
        // YToPrice, which pick the scale from the chart type and its settings.
        for (float price = 1.90f; price <= 2.70f; price += 0.01f) {
            std::int16_t y = 0;
            float back = 0;
            PriceToY(ctx, price, y);
            YToPrice(ctx, y, back);
            // The tolerance is the price span of one y unit at that y, which varies with y on a
            // log scale, plus the half-cent rounding of the read-out and a small float margin.
            const double unit = std::abs(YToPriceRaw(y + 1) - YToPriceRaw(y));
            EXPECT_LE(std::abs(back - price), unit + 0.005 + 1e-6) << price;
        }
    }

    double YToPriceRaw(int y) const {
        // This follows the same choice of arithmetic or logarithmic scale that the context-level
        // mappings make.
        return IsLogPriceScale(ctx) ? LogYToPrice(c, y) : ArithYToPrice(c, y);
    }
};

TEST_F(PriceMappingTest, ArithmeticRoundTrip) {
    // The top becomes a price per y unit: (2.7 - 1.9) / 340, the 340 rows between PriceTop and
    // PriceBottom.
    SetArithPriceScale(c);
    EXPECT_FLOAT_EQ(c.PricePerUnit, 0.8f / 340);
    ctx.chartwin.ChartType = ChartKind::Bar;
    // "False" for a bar chart keeps the arithmetic scale for the context-level calls below.
    ctx.chartsettings.BCCalTp = "False";
    std::int16_t y = -1;
    PriceToY(ctx, 1.9f, y);
    // 2.7 lies 0.8 / (0.8/340) = 340 units above 1.9, so 380 - 340 gives 40.
    EXPECT_EQ(y, 380);
    PriceToY(ctx, 2.7f, y);
    EXPECT_EQ(y, 40);
    for (int y0 = c.PriceTop; y0 <= c.PriceBottom; ++y0)
        EXPECT_LE(std::abs(ArithPriceToY(c, ArithYToPrice(c, y0)) - y0), 1) << y0;
    ExpectReadOutRoundTrip();
}

TEST_F(PriceMappingTest, LogarithmicRoundTrip) {
    // Here y = PriceBottom + LogScaleFactor * (ln p - LogScaleBase); the factor is negative
    // because y grows downward, and for 2.7 the log term cancels the factor's denominator, giving
    // 380 - 340 = 40.
    ASSERT_TRUE(SetLogPriceScale(c));
    EXPECT_FLOAT_EQ(c.LogScaleBase, std::log(1.9f));
    EXPECT_FLOAT_EQ(c.LogScaleFactor, -340 / std::log(2.7f / 1.9f));
    EXPECT_LT(c.LogScaleFactor, 0);
    EXPECT_FLOAT_EQ(c.PricePerUnit, 2.7f);  // keeps the top
    ctx.chartwin.ChartType = ChartKind::Line;
    // "True" for a line chart selects the logarithmic scale in PriceToY and YToPrice.
    ctx.chartsettings.LCalTp = "True";
    std::int16_t y = -1;
    PriceToY(ctx, 1.9f, y);
    EXPECT_EQ(y, 380);
    PriceToY(ctx, 2.7f, y);
    EXPECT_EQ(y, 40);
    for (int y0 = c.PriceTop; y0 <= c.PriceBottom; ++y0) {
        const auto p = static_cast<float>(LogYToPrice(c, y0));
        EXPECT_LE(std::abs(LogPriceToY(c, p) - y0), 1) << y0;
    }
    ExpectReadOutRoundTrip();
    // A price of 0 has no place on the scale.
    EXPECT_THROW(LogPriceToY(c, 0), VbError);
    y = 123;
    PriceToY(ctx, 0, y);
    EXPECT_EQ(y, 0);
}

// Both ends must land exactly on the edge rows, including a very narrow span (1000 to 1000.5) and
// a very wide one (0.001 to 2000).
TEST_F(PriceMappingTest, LogarithmicScaleEndsOnItsEdges) {
    struct Case {
        float base, top;
    };
    for (const auto& k : std::vector<Case>{
             {1.9f, 2.7f}, {0.035f, 0.063f}, {92.9f, 95.1f}, {1000, 1000.5f}, {0.001f, 2000}}) {
        SCOPED_TRACE(::testing::Message() << k.base << " to " << k.top);
        c.ScaleBase = k.base;
        c.PricePerUnit = k.top;
        ASSERT_TRUE(SetLogPriceScale(c));
        EXPECT_EQ(LogPriceToY(c, k.base), c.PriceBottom);
        EXPECT_EQ(LogPriceToY(c, k.top), c.PriceTop);
    }
}

TEST_F(PriceMappingTest, LogarithmicScaleRefusesABaseOfZeroOrBelow) {
    // The sentinel 7 shows that a refused base leaves LogScaleBase as it was.
    for (float base : {0.0f, -0.5f}) {
        c.ScaleBase = base;
        c.LogScaleBase = 7;
        EXPECT_FALSE(SetLogPriceScale(c));
        EXPECT_EQ(c.LogScaleBase, 7);
    }
}

TEST_F(PriceMappingTest, PointAndFigure) {
    ctx.chartwin.PFBoxValue = 0.05f;
    // From the base 1.9, 2.4 is 10 boxes of 0.05 up; at 6 y units a box, that is y 320.
    EXPECT_EQ(PFPriceToY(c, ctx.chartwin.PFBoxValue, 2.4f), 380 - 6 * 10);
    EXPECT_FLOAT_EQ(PFYToPrice(c, ctx.chartwin.PFBoxValue, 320), 2.4f);
    // The chart window's mappings leave a point-and-figure chart alone.
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    std::int16_t y = 77;
    float p = 1.5f;
    PriceToY(ctx, 2.4f, y);
    YToPrice(ctx, 100, p);
    EXPECT_EQ(y, 77);
    EXPECT_FLOAT_EQ(p, 1.5f);
    ctx.chartwin.PFBoxValue = 0;
    EXPECT_THROW(PFPriceToY(c, ctx.chartwin.PFBoxValue, 2.4f), VbError);
}

// With base 0 and 0.0001 per unit, 2567 units read 0.2567, which keeps three decimals as 0.257,
// while 12345 units read 1.2345, which is cut to cents as 1.23.
TEST_F(ChartScaleTest, YToPriceRoundsToCentsOrTenthsOfACent) {
    ctx.chartwin.ChartType = ChartKind::Candlestick;
    ctx.chartsettings.BCCalTp = "False";
    c.ScaleBase = 0;
    c.PricePerUnit = 0.0001f;
    float p = 0;
    c.PriceBottom = 3000;
    YToPrice(ctx, 3000 - 2567, p);
    EXPECT_FLOAT_EQ(p, 0.257f);
    c.PriceBottom = 13000;
    YToPrice(ctx, 13000 - 12345, p);
    EXPECT_FLOAT_EQ(p, 1.23f);
    // A y beyond 16 bits gives 0.
    std::int16_t y = 5;
    // A price of 1.0 at 1e-6 per unit is a million units, beyond std::int16_t.
    c.PricePerUnit = 1e-6f;
    PriceToY(ctx, 1.0f, y);
    EXPECT_EQ(y, 0);
}

TEST_F(ChartScaleTest, YToVolumeLabels) {
    // This is a linear scale: volume = VolScaleMin + (VolumeBottom - y) * VolumePerUnit, so y =
    // 20000 - v reads v, which is then rounded as the cases show; a non-negative volume gets a
    // leading blank where -5 gets its sign.
    c.VolScaleMin = 0;
    c.VolumePerUnit = 1;
    c.VolumeBottom = 20000;
    ctx.chartsettings.VCalTp = "False";
    struct Case {
        int volume;
        const char* text;
    };
    for (const auto& k : std::vector<Case>{
             {12345, " 12300"}, {567, " 570"}, {42, " 42"}, {1050, " 1000"}, {-5, "-5"}}) {
        EXPECT_EQ(YToVolume(ctx, static_cast<std::int16_t>(20000 - k.volume)), k.text);
    }

    // Logarithmic: from VolScaleMin at the bottom to VolScaleMax at the top.
    ctx.chartsettings.VCalTp = "True";
    c.VolScaleMin = 100;
    c.VolScaleMax = 100000;
    c.VolumeTop = 342;
    c.VolumeBottom = 380;
    c.VolumeLogBase = static_cast<float>(std::log(100.0));
    // The factor is (VolumeTop - VolumeBottom) / (ln max - ln min), which is negative, so y 380
    // reads 100 and y 342 reads 100000.
    c.VolumeLogFactor = static_cast<float>((342 - 380) / (std::log(100000.0) - c.VolumeLogBase));
    EXPECT_EQ(YToVolume(ctx, 380), " 100");
    EXPECT_EQ(YToVolume(ctx, 342), " 100000");
    // A factor of 0 gives a label of a single blank.
    c.VolumeLogFactor = 0;
    EXPECT_EQ(YToVolume(ctx, 342), " ");
}

}  // namespace
}  // namespace vorn
