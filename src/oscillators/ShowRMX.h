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
#include "oscillators/OscRMX.h"

namespace vorn {

struct Context;

// The series of the window's panel: as RmxCompute, with the ratio mean
// summed afresh from its P slots at every bar in single precision, and the
// range's top starting at -100000; the zero levels under a plot band whose
// bottom is `plotBottom` and whose height is `plotHeight`.
void ShowRmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                    std::span<const std::int32_t> pairs, int period, int plotBottom, int plotHeight,
                    RmxSeries& out);

// Draws the panel of the target (host "ANAL"): frame from 2 % to 98 % of the
// panel's scale height, recorded at AnalPanelOffset. An unusable compare
// setting shows the check's message only; RmxP 0 leaves the panel as it is.
void ShowRMX(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
