#pragma once
// The frame step of bar, candlestick and line charts, drawn once the scales
// are set up and before the bars: the frame of the price area, the volume
// frame with its scale, the heading above the prices, the price scale on the
// left edge and the fixed grid lines.

#include <string>

namespace vorn {

struct ChartDrawing;

// The heading: the period word, the word of the scale drawn on, then the
// percentage band widths (bands 1) or the industry class name (unless
// "unknown").
std::string ChartHeadingText(const ChartDrawing& d);

// Draws and records the whole step. It leaves the picture with the chart
// font in bold, solid lines and the scales' text colour for the bars and the
// date axis.
void DrawChartFrame(ChartDrawing& d);

}  // namespace vorn
