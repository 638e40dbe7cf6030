#pragma once
// Elder Ray ("ERY"): the bull power (high less an exponential average of the
// close) and the bear power (low less that average), drawn as two histograms,
// the bull power's in the upper part of the panel, the bear power's in the
// lower part, each on a scale of its own symmetric about its zero.

#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// One entry per bar; 0 before the bars that have them.
struct ElderRayPowers {
    std::vector<float> Average;  // from bar period - 1
    std::vector<float> Bull;     // from bar period
    std::vector<float> Bear;     // from bar period
};

// The average is seeded at bar period - 1 with the mean of the closes of bars
// 0 to period - 1 (summed in single precision from bar 0) and continues as
// close x a + (1 - a) x the average before, a = 2 / (period + 1). With
// `closesOnly` the high and the low are the close. All 0 for a period below
// 1. The vectors' storage is reused.
void ElderRay(std::span<const Bar> bars, int period, bool closesOnly, ElderRayPowers& out);

// The panel: the period is ERA on daily charts, ERW otherwise. Leaves
// ctx.chart.AvgCount at BarCount.
void OscElderRay(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
