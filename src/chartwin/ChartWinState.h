#pragma once
// Process-wide values of the chart window and chart selection: the chart state (list, position, type, period, spacing, oscillator, averages, bands, finish date).

namespace vorn {

struct ChartWinState {};

}  // namespace vorn
