#include <cstdint>

#include "chart/BarBodies.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartOverlays.h"
#include "chart/ChartPlugins.h"
#include "chart/ChartState.h"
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

void WalkBars(ChartDrawing& d) {
    const BarSeries& s = d.chart.Series;
    const bool line = d.kind == ChartKind::Line;
    // The oscillators that draw their own averages over the bars leave the
    // ten-bar average out.
    const bool average = line ? !d.OscIsOneOf({"MACD"}) : !d.OscIsOneOf({"MACD", "PARA", "PARAV"});
    std::int32_t x = d.chart.AvgStartX;
    std::int16_t closeY = 0;
    for (int i = 0; i <= s.BarCount; ++i) {
        d.currentBar = i;
        const Bar& bar = s.Bars[static_cast<size_t>(i)];
        if (line) {
            if (bar.Close == 0) {
                d.RepeatClose();
            } else {
                closeY = d.PriceY(bar.Close);
                d.AddClose(closeY);
            }
        } else {
            if (bar.High == 0) {
                d.RepeatClose();
                x += d.spacing;
                continue;
            }
            closeY = d.PriceY(bar.Close);
            d.AddClose(closeY);
        }
        if (average) d.tenBar.Add(closeY);
        d.MarkMonth(i, static_cast<std::int16_t>(x));
        x += d.spacing;
    }
    d.currentBar = -1;
}

}  // namespace vorn
