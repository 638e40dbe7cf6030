#pragma once
// The zoom box of the chart window: a dotted rubber box dragged over a bar
// or candlestick chart, handed to the zoom window as the section to enlarge.

#include "chartwin/ChartToolEnv.h"

namespace vorn {

struct ChartWinState;

// The box from one corner to the other, left <= right and top <= bottom, in
// ctx.chartwin (ZoomLeft ...); false (nothing changed) when it has no width
// or no height.
bool SetZoomBox(ChartWinState& cw, double x1, double y1, double x2, double y2);

class ZoomBox {
public:
    explicit ZoomBox(const ChartToolEnv& env) : env_(env) {}

    // The toolbar's "sZoom": the box armed on a bar or candlestick chart, or
    // disarmed when armed.
    void Button();
    // While ZoomMode is 1: a left press takes the first corner (or re-arms),
    // moves drag the box, a release shows the zoom window, a right press
    // ends the tool.
    void Press();
    void Move(double x, double y);
    void Release(double x, double y);
    void RightPress();

private:
    void Finish();

    ChartToolEnv env_;
    int rubberState_ = 0;  // 1: the first corner was taken and no box is drawn yet
};

}  // namespace vorn
