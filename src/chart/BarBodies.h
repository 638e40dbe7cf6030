#pragma once
// The bodies of bar, candlestick and line charts: one pass over the loaded
// bars that draws each bar (or the segment of the line to its close) with its
// volume bar, adjustment marker, month mark and ten-bar average point, and on
// bar charts the reversal colours, outside days and the stop loss.

#include <cstdint>

#include "chart/ChartPlugins.h"
#include "platform/Picture.h"
#include "settings/ColourTable.h"

namespace vorn {

struct Bar;

// Bar ("B") and candlestick charts of shares and indices.
class BarCandleBody : public IChartBody {
public:
    void DrawBars(ChartDrawing& d) override;
};

// Line charts, and every chart of a series of closes only.
class LineBody : public IChartBody {
public:
    void DrawBars(ChartDrawing& d) override;
};

// The chart y of a bar's prices; all 0 for a bar that is missing (before the
// first bar, after a bar without a price).
struct BarPositions {
    std::int16_t high = 0, open = 0, low = 0, close = 0;
};

// The colour of the reversal pattern a bar completes, from its positions
// and those of the two bars before it (smaller y is a higher price): key
// reversal, reversal, hook reversal, open-close reversal, pivot point, in the
// order they are tried; a later rule wins. The chart lines' when none.
[[nodiscard]] ColourRole ReversalColour(const BarPositions& bar, const BarPositions& previous,
                                        const BarPositions& beforePrevious);

// Outside days and the stop loss of a bar chart, bar by bar. An outside day
// (a range beyond the previous bar's at both ends) takes the outside-day
// colour and sets the stop `percent` below its low (1 to 100 per cent, with
// the stop loss on); a close below the stop breaks it, and the bars from the
// breaking one on take the broken colour until the next outside day.
class StopLossRule {
public:
    struct Colours {
        Colour normal, outside, broken;
    };
    StopLossRule(bool outsideDays, bool stopLoss, float percent, Colours colours);

    // Bar `index` at x: updates the stop and the bar colour.
    void Step(int index, const Bar& bar, const BarPositions& b, const BarPositions& previous,
              double x, Colour& colour);

    float Level() const { return level_; }  // 0 when no stop is set
    double StopX() const { return stopX_; }
    bool BrokenNow() const { return broken_; }  // the last bar stepped broke the stop

private:
    bool outsideDays_, stopLoss_;
    float percent_;
    Colours colours_;
    float level_ = 0;
    double stopX_ = 0;
    bool broken_ = false;
};

}  // namespace vorn
