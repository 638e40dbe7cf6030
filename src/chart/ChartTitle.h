#pragma once
// The lines at the top of a chart picture that name the security: code and
// name with the details under them on an ordinary chart, the code alone in
// the pair's colour on a superimposed chart, the code inside the price area
// on a half of a split screen.

namespace vorn {

struct ChartDrawing;

// Draws and records the title. On entry the picture has the chart font at
// (20, 2) in the title colour; it leaves the text colour for the scales
// (a superimposed chart keeps its pair colour).
void DrawChartTitle(ChartDrawing& d);

}  // namespace vorn
