#pragma once
// The RMX oscillator ("RMX"): the movement of the security relative to the
// compare file over the chart's bars.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "chart/BarSeries.h"
#include "datafiles/Records.h"
#include "oscillators/CompareSeries.h"
#include "oscillators/OscPanel.h"

namespace vorn {

struct Context;

// The RMX values of a chart's bars, and where the value 0 stood as the
// range grew.
struct RmxSeries {
    // Per bar: the mean of the last P ratios (the current one included) less
    // the current ratio, a ratio being the paired compare close / (the bar's
    // close x 100); 0 for no value: a bar without a close or without a
    // compare record, which does not enter the ratio window, or one before
    // the window is full. A value of exactly 0 is no value either.
    std::vector<float> Values;
    // Per bar: the y of the value 0 under the range of the values up to that
    // bar (`Bottom` - (0 - Min) / ((Max - Min) / `Height`), rounded); 0 where
    // not worked out (no range yet, or a bar without a value to enter).
    std::vector<std::int16_t> ZeroLevels;
    // The range of the values of the bars entered, the bars before a full
    // window counting with 0: it always holds 0.
    float Min = 100000, Max = 0;
    RatioWindow Window;  // working slots, reused
};

// The plot band the zero levels are placed in: its bottom y and height.
struct RmxBand {
    int Bottom = 0;
    int Height = 1;
};

// How a panel works its series out: the ratio mean summed afresh in single
// precision at every bar (see RatioWindow), and where the range's top starts.
struct RmxRules {
    bool SumAfresh = false;
    float MaxStart = 0;
};

// Computes the series of `bars` against `compare`, bar i paired with record
// pairs[i] (-1 for none; see PairByDate). All values 0 for a period below 1.
// The output's storage is reused.
void RmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                std::span<const std::int32_t> pairs, int period, RmxBand band, RmxSeries& out,
                RmxRules rules = {});

// The y of the last two positions plotted.
struct RmxLinesEnd {
    std::int16_t Last = 0, Before = 0;
};

// The lines of an RMX panel over the bars with a value (ys: their plotted
// positions), bar k at xOf(k): the line (colour entry 45) from bar `period`
// on, the mean of the last `average` positions (46, recorded "L") once more
// than `average` are in, and the zero level (47) from bar 3 on, each from
// the bar plotted before.
RmxLinesEnd DrawRmxLines(OscPanel& panel, const RmxSeries& series, std::span<const std::int16_t> ys,
                         int period, int average, const std::function<std::int16_t(int)>& xOf);

// The panel: the period and average are RmxP and RmxA on daily charts,
// RmxPW and RmxAW otherwise. The compare file is checked first (its message
// only, when invalid); the panel gets its own scale (height 144 under the
// chart, 240 while the multi-oscillator window shows the security).
void OscRMX(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
