#pragma once
// Volatility ("VTY"): each bar's range as a percentage of its close, drawn
// as a histogram between the lowest and the highest positive value, with its
// simple moving average over the period as a line.

#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// One bar of the volatility: its value and the average ending at it, 0 where
// the bar has none.
struct VolatilityBar {
    float Value = 0;
    float Average = 0;
};

// The extremes of the positive values; Highest below Lowest when there is
// none.
struct VolatilityRange {
    float Highest = -100000;
    float Lowest = 100000;
    bool Any() const { return Highest >= Lowest; }
};

// The volatility of every bar: (high - low) / close x 100 where the close is
// above 0, else the value of the bar before; a bar without a positive value
// gets the filler 1 (bar 0 keeps 0). From the p-th bar with a value on, the
// average is the plain mean of the values of the p bars that end at the bar,
// counted by index, fillers included, summed in single precision from the
// oldest. No average for a period below 1. `out` gets one entry per bar (its
// storage is reused).
VolatilityRange Volatility(std::span<const Bar> bars, int period, std::vector<VolatilityBar>& out);

// The panel: the period is VtyD on daily charts, VtyW otherwise.
void OscVolatility(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
