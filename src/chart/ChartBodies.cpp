/*
 * Builds, on the first call, one static instance each of the bar and candlestick body, the line
 * body, the point-and-figure body, the swing driver and the overlays, and returns the same
 * ChartPlugins naming them on every call.
 */
#include "chart/BarBodies.h"
#include "chart/ChartOverlays.h"
#include "chart/ChartPlugins.h"
#include "chart/PointFigure.h"
#include "chart/SwingLines.h"

namespace vorn {

const ChartPlugins& StandardChartPlugins() {
    static BarCandleBody barCandle;
    static LineBody line;
    static PointFigureBody pointFigure;
    static ChartOverlays overlays;
    static SwingDriver swing;
    static const ChartPlugins plugins{.barCandle = &barCandle,
                                      .line = &line,
                                      .pointFigure = &pointFigure,
                                      .swing = &swing,
                                      .overlays = &overlays};
    return plugins;
}

}  // namespace vorn
