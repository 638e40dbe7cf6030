#pragma once
// MACD ("MACD"): two exponential averages of the close, their difference
// (the MACD line) and its own average (the signal line). The panel shows the
// histogram of the MACD line less the signal line; under the chart window
// the price chart shows the first average and the second average plus the
// signal line, whose gap is the histogram.

#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// One entry per bar; 0 where a line is not yet defined.
struct MacdLines {
    std::vector<float> A1;  // the first average, from bar p1 - 1
    std::vector<float> A2;  // the second average, from bar p1 + p2 - 1
    std::vector<float> M;   // A1 - A2, from bar p1 + p2 - 1
    std::vector<float> S;   // the signal line, from bar p1 + p2 + p3 - 1
};

// Each average of period n is seeded with the mean of n inputs (summed in
// single precision from the oldest) and continues as k x input + (1 - k) x
// the average before, k = 2 / (n + 1), each product rounded to single
// precision. A1 averages the closes from bar 0, A2 the closes from bar p1,
// S the MACD line from bar p1 + p2. All 0 unless every period is at least 1.
// The vectors' storage is reused.
void Macd(std::span<const Bar> bars, int p1, int p2, int p3, MacdLines& out);

// The panel: the periods are Md1, Md2 and Md3 on daily charts ("A"), Md1W,
// Md2W and Md3W on weekly and monthly ones ("W", "M"), none otherwise.
// Leaves ctx.chart.AvgCount at BarCount.
void OscMACD(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
