#pragma once
// The chart window's side of its mouse tools: the trend-line pop-up menu,
// the mouse pointers and the zoom window, and the wiring of the tools'
// toolbar buttons and menu items.

#include "chartwin/ChartToolEnv.h"

namespace vorn {

struct Context;
class Chts;
class ChartMouseTools;

class ChtsToolWindow : public IChartToolWindow {
public:
    ChtsToolWindow(Context& ctx, Chts& w) : ctx_(ctx), w_(w) {}
    void ShowTrendPopup(double x, double y) override;
    void SetPointer(ToolPointer pointer) override;
    void ShowZoomWindow() override;

private:
    Context& ctx_;
    Chts& w_;
};

// The toolbar's "grid", "tline", "terase", "fib" and "sZoom", Tools > Text
// and Remove Text, and the pop-up's "Move" and "Delete".
void WireChartTools(Context& ctx, Chts& w, ChartMouseTools& tools);

}  // namespace vorn
