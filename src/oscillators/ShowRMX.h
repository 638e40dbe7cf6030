#pragma once
// The multi-oscillator window's own RMX panel: the security's movement
// against the compare file, with an average of the plotted line, the running
// zero line, "O/B" and "O/S" lines at 80 % of the extremes, a frame and a
// title. It takes the daily RmxP and RmxA on every chart period.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/BarSeries.h"
#include "datafiles/Records.h"
#include "oscillators/OscPanel.h"

namespace vorn {

struct Context;

// The values of one panel.
struct ShowRmxSeries {
    // Per bar: the mean of the last P ratios (the current one included) less
    // the current ratio, a ratio being the paired compare close / (the bar's
    // close x 100); 0 for none (no close, no compare record, the window not
    // yet full, or exactly 0).
    std::vector<float> Values;
    // Per bar: the y of the value 0 under the range met so far; 0 for none.
    std::vector<std::int16_t> ZeroLevels;
    // The range of the bars that entered the window (a bar before the window
    // is full counts with 0).
    float Min = 100000, Max = -100000;
};

// Computes the series of `bars` against `compare`, bar i paired with record
// pairs[i] (-1 for none; see PairByDate), for a plot band whose bottom is
// `plotBottom` and whose height is `plotHeight`. The ratio mean is summed
// afresh from its P slots at every bar, in single precision. A period below
// 1 gives no values. The output's storage is reused.
void ShowRmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                    std::span<const std::int32_t> pairs, int period, int plotBottom, int plotHeight,
                    ShowRmxSeries& out);

// Draws the panel of the target (host "ANAL"): frame from 2 % to 98 % of the
// panel's scale height, recorded at AnalPanelOffset. An unusable compare
// setting shows the check's message only; RmxP 0 leaves the panel as it is.
void ShowRMX(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
