#include <gtest/gtest.h>

#include <vector>

#include "oscillators/PanelFixture.h"
#include "oscillators/ScanSignals.h"

namespace vorn {
namespace {

using test::CloseBars;
using test::Hlc;

const SignalKinds kAll{true, true, true, true};
const SignalKinds kOB{true, false, false, false};
const SignalKinds kCutOB{false, true, false, false};
const SignalKinds kOS{false, false, true, false};
const SignalKinds kCutOS{false, false, false, true};

TEST(ScanSignals, ClassifyByKind) {
    struct Case {
        int L, R;
        SignalKinds kinds;
        ScanSignal expected;
    };
    // Levels 47 and 96, as the Stochastic's.
    const Case cases[] = {
        {42, 52, kOB, ScanSignal::CutOBUp},      // entered the zone
        {42, 52, kCutOB, ScanSignal::CutOBUp},   //
        {42, 52, kOS, ScanSignal::None},         // a kind not asked for gives nothing
        {47, 40, kOB, ScanSignal::OB},           // the level row belongs to the zone
        {47, 40, kCutOB, ScanSignal::None},      // staying is no crossing
        {60, 42, kCutOB, ScanSignal::CutOBDn},   // left the zone
        {60, 42, kOB, ScanSignal::None},         //
        {100, 90, kOS, ScanSignal::CutOSDn},     //
        {100, 96, kOS, ScanSignal::OS},          //
        {90, 100, kCutOS, ScanSignal::CutOSUp},  //
        {90, 100, kOS, ScanSignal::None},        // only OS chosen: no "Cut OS UP"
        {70, 60, kAll, ScanSignal::None},        // between the levels
        {42, 52, {}, ScanSignal::None},          // no kind chosen
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.L << " after " << k.R);
        EXPECT_EQ(ClassifySignal(k.L, k.R, 47, 96, k.kinds), k.expected);
    }
    EXPECT_STREQ(ScanSignalText(ScanSignal::CutOSDn), "Cut OS DN");
    EXPECT_STREQ(ScanSignalText(ScanSignal::None), "");
}

// Bars whose highs and lows span 0 to 100 over every window, so %K is the close.
std::vector<Bar> StochBars(float before, float last) {
    std::vector<Bar> bars(13, Hlc(100, 0, 50));
    bars[11].Close = before;
    bars[12].Close = last;
    return bars;
}

TEST(ScanSignals, Stochastic) {
    struct Case {
        float before, last;
        SignalKinds kinds;
        ScanSignal expected;
    };
    const Case cases[] = {
        {70, 80, kOB, ScanSignal::CutOBUp},     // rows 52 then 42
        {70, 80, kCutOB, ScanSignal::CutOBUp},  //
        {80, 75, kOB, ScanSignal::OB},          // 75 is row 47
        {80, 74, kOB, ScanSignal::None},        // 74 is row 48
        {80, 74, kCutOB, ScanSignal::CutOBDn},  //
        {80, 60, kCutOB, ScanSignal::CutOBDn},  //
        {30, 25, kOS, ScanSignal::CutOSDn},     // 25 is row 96
        {20, 26, kOS, ScanSignal::None},        // 26 is row 95
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.before << " then " << k.last);
        EXPECT_EQ(StochasticSignal(StochBars(k.before, k.last), 10, k.kinds), k.expected);
    }
    // K + 2 bars are needed for two values of K + 1 bars each.
    const std::vector<Bar> bars = StochBars(70, 80);
    EXPECT_EQ(StochasticSignal({bars.data() + 1, 12}, 10, kAll), ScanSignal::None);
    // A close-only series (no highs and lows) gives no signal.
    std::vector<Bar> closeOnly(13, Hlc(0, 0, 1));
    EXPECT_EQ(StochasticSignal(closeOnly, 10, kAll), ScanSignal::None);
}

TEST(ScanSignals, WilliamsOnCloses) {
    // Period 20: every window from bar 20 on holds the 101 and the 1 of bars
    // 4 and 5, so %R is 101 - close; the last four bars close alike.
    auto bars = [](float close) {
        std::vector<float> closes(24, 50);
        closes[4] = 101;
        closes[5] = 1;
        for (int j = 20; j < 24; ++j) closes[size_t(j)] = close;
        return CloseBars(closes);
    };
    EXPECT_EQ(WilliamsSignal(bars(90.5f), 20, kOB), ScanSignal::OB);     // %R 10.5: row 25
    EXPECT_EQ(WilliamsSignal(bars(90.4f), 20, kAll), ScanSignal::None);  // %R 10.6: row 26
    EXPECT_EQ(WilliamsSignal(bars(10), 20, kOS), ScanSignal::OS);        // %R 91: row 120
    // Three rows before the last bar are needed.
    const std::vector<Bar> b = bars(90.5f);
    EXPECT_EQ(WilliamsSignal({b.data(), 23}, 20, kAll), ScanSignal::None);
}

TEST(ScanSignals, RateOfChangeAndMomentum) {
    // A quiet security (largest rate about 0.5): the levels stand at 0.8 of
    // it (rows 25 and 119), so a last rate of 0 lies between them and the
    // move before it at the top is left behind.
    const std::vector<Bar> quiet = CloseBars({100, 100, 100.5f, 100.5f});
    EXPECT_EQ(ChangeSignal(quiet, 1, ChangeKind::RateOfChange, kAll), ScanSignal::CutOBDn);
    EXPECT_EQ(ChangeSignal(quiet, 1, ChangeKind::RateOfChange, kOB), ScanSignal::None);
    // A last value at the largest magnitude is at the top row.
    const std::vector<Bar> rising = CloseBars({100, 100, 100, 101});
    EXPECT_EQ(ChangeSignal(rising, 1, ChangeKind::RateOfChange, kOB), ScanSignal::CutOBUp);
    EXPECT_EQ(ChangeSignal(rising, 1, ChangeKind::Momentum, kOB), ScanSignal::CutOBUp);
    const std::vector<Bar> falling = CloseBars({100, 100, 100, 99});
    EXPECT_EQ(ChangeSignal(falling, 1, ChangeKind::Momentum, kOS), ScanSignal::CutOSDn);
    // A momentum whose 0.8 part passes 32766 (a change above 409.575).
    EXPECT_EQ(ChangeSignal(CloseBars({1, 1, 1, 500}), 1, ChangeKind::Momentum, kAll),
              ScanSignal::None);
    // Nothing moved, or no bar beyond the period.
    EXPECT_EQ(ChangeSignal(CloseBars({5, 5, 5, 5}), 1, ChangeKind::Momentum, kAll),
              ScanSignal::None);
    EXPECT_EQ(ChangeSignal(CloseBars({5, 6}), 1, ChangeKind::Momentum, kAll), ScanSignal::None);
}

TEST(ScanSignals, Rsi) {
    // Changes alternating +rise, -fall: every window of two changes holds one
    // of each, so every RSI is 100 x rise / (rise + fall).
    auto alternating = [](float rise, float fall) {
        std::vector<float> closes{10};
        for (int j = 1; j < 8; ++j) closes.push_back(closes.back() + (j % 2 ? rise : -fall));
        return CloseBars(closes);
    };
    EXPECT_EQ(RsiSignal(alternating(0.7f, 0.3f), 3, kOB), ScanSignal::OB);       // 70: row 48
    EXPECT_EQ(RsiSignal(alternating(0.69f, 0.31f), 3, kAll), ScanSignal::None);  // 69: row 49
    // Rising 0.01 a day: no fall, RSI 100 (row 12), not a small number.
    std::vector<float> rising{1};
    for (int j = 1; j < 17; ++j) rising.push_back(rising.back() + 0.01f);
    EXPECT_EQ(RsiSignal(CloseBars(rising), 14, kOB), ScanSignal::OB);
    // P + 2 bars at least.
    EXPECT_EQ(RsiSignal(CloseBars({1, 2, 3, 4}), 3, kAll), ScanSignal::None);
}

}  // namespace
}  // namespace vorn
