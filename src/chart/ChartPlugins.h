#pragma once
// Where the parts of a price chart that differ by chart type plug into the
// chart drawer: the body drawn for each chart type (the loop over the bars),
// the swing line beside the bars, and the footer and overlays drawn over
// them once the bars are done.

#include <cstdint>

namespace vorn {

struct ChartDrawing;

// The bars of one chart type, drawn once the scales, frame and price scale
// are in place (point and figure draws its own scale and frame). A body
// walks chart.Series from bar 0 to BarCount and, through the drawing's
// helpers, fills the close positions (AddClose, RepeatClose), feeds the
// ten-bar average and marks the months (MarkMonth).
class IChartBody {
public:
    virtual ~IChartBody() = default;
    virtual void DrawBars(ChartDrawing& d) = 0;
};

// One bar of the swing line right of the bars, called by the bar and
// candlestick body for every bar it draws while swing is on. The engine
// writes the bar's high and low prices into the two prices, which the body
// keeps between calls (both 0 at the start of the chart).
class ISwingLine {
public:
    virtual ~ISwingLine() = default;
    virtual void Step(ChartDrawing& d, int bar, bool firstBar, std::int16_t highY,
                      std::int16_t lowY, std::int16_t openY, float& highPrice, float& lowPrice) = 0;
};

// The footer texts and the overlays (averages, bands, trend lines, notes,
// or the multiple moving averages), drawn after the bars of every chart.
class IChartOverlays {
public:
    virtual ~IChartOverlays() = default;
    virtual void Draw(ChartDrawing& d) = 0;
};

// The parts the drawer draws with; a part left null is not drawn.
struct ChartPlugins {
    IChartBody* barCandle = nullptr;    // bar ("B") and candlestick ("C") charts
    IChartBody* line = nullptr;         // line charts, and close-only series
    IChartBody* pointFigure = nullptr;  // point and figure ("P")
    ISwingLine* swing = nullptr;        // the swing engine of the bar body
    IChartOverlays* overlays = nullptr;
};

// The program's own parts.
const ChartPlugins& StandardChartPlugins();

}  // namespace vorn
