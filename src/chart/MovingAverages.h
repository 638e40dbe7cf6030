#pragma once
// Moving-average lines over the price chart, worked out from the chart y of
// each bar slot's close (AvgY) rather than from prices, so that on a
// logarithmic chart they follow the logarithmic positions; and the multiple
// moving averages, twelve lines in two groups.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

struct ChartDrawing;

// The average y at each point of `values` (point k at index k - 1): simple,
// or exponential with the factor 2 / (period + 1) seeded with the simple
// average at point `period`. Points before `period` hold 0, as do all when
// the period is 0 or below. Rounded to whole units, halves to even.
void MovingAverageLine(std::span<const std::int16_t> values, int period, bool exponential,
                       std::vector<std::int16_t>& out);

// Draws and records one average line of the closes the bars left (AvgY,
// AvgCount) from AvgStartX at the bar spacing: each segment an "L" line while
// AverageNo is 1, else an "H" line. A segment from a point at y 0 is left out.
void DrawAverageLine(ChartDrawing& d, int period, Colour colour, bool exponential);

// The multiple moving averages (MMAPeriods): the short group (0 to 5) in the
// short MMA colour, the long group (6 to 11) in the long one, each period of
// 1 to 500.
// An error ends them quietly, keeping the lines drawn.
void DrawChartAverages(ChartDrawing& d);

}  // namespace vorn
