#pragma once
// The chart window's pictures painted again after the chart went to the
// printer or to page set-up (RecordingOff true): the price chart drawn anew
// with the Fibonacci levels of the user-lines file, the oscillator panel
// with its lines. At other times a repaint draws nothing on the price chart
// and only the user's lines on the panel. The window calls these once the
// print or page set-up dialog has closed.

namespace vorn {

struct Context;
class ChartWindowCore;

void RepaintPriceChart(Context& ctx, ChartWindowCore& core);
void RepaintPanel(Context& ctx, ChartWindowCore& core);

}  // namespace vorn
