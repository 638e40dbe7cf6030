#pragma once
// The point-and-figure chart: columns of small boxes that climb or fall with
// the closes, one box per box value; a move against the column of the
// reversal count of boxes opens the next column to the right. The chart
// spacing setting serves as the reversal count. It has its own price scale
// of thirteen labels (fitted left of the frame as the other charts' labels
// are), no volume area and no overlays.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/ChartPlugins.h"

namespace vorn {

struct Bar;

class PointFigureBody : public IChartBody {
public:
    void DrawBars(ChartDrawing& d) override;
};

// The boxes that fit a price area `height` units high at `boxHeight` units a
// box (halves to even).
[[nodiscard]] std::int16_t PFBoxCount(double height, std::int16_t boxHeight);
// The automatic box value: the scale's range over the box count, to three
// decimals (halves to even); 0 when no box fits.
[[nodiscard]] float PFAutoBoxValue(float scaleBase, float scaleTop, std::int32_t boxCount);
// The reversal count of a spacing setting: 2 to 6 as they are, else 2.
[[nodiscard]] int PFReversal(std::int32_t spacing);

// Receives the boxes the column rules place.
class IPFBoxSink {
public:
    virtual ~IPFBoxSink() = default;
    // The first box of the drawing, at `level`.
    virtual void FirstBox(float level) = 0;
    // A reversal moves to the next column; false ends the bar there (the
    // columns have reached the right edge and start again at the left).
    virtual bool NewColumn() = 0;
    // The next box of the column, rising or falling, at `level`.
    virtual void Box(bool rising, float level) = 0;
};

// The column rules, one close at a time. The level is the price of the last
// box: it starts at a close and moves by exactly one box value per box.
struct PFColumns {
    int state = 0;       // 0 no box yet, 1 the first box placed, 2 a direction exists
    char direction = 0;  // 'U' rising, 'D' falling
    float level = 0;
    int boxCounter = 0;  // 1 when a reversal opens a column, + 1 a box

    // Places the boxes of one close (not 0); false when the sink ended the bar.
    bool Close(float close, float boxValue, int reversal, IPFBoxSink& sink);
};

// The columns of the bars in a fitting pass (bars with a close of 0 left
// out): for each column, the bar at which it began (column 1 at bar 0). The
// rules' state is left as the pass ends.
std::vector<int> PFColumnStarts(std::span<const Bar> bars, float boxValue, int reversal,
                                PFColumns& columns);

}  // namespace vorn
