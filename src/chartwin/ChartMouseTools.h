#pragma once
// The chart window's mouse tools together: the trend-line tool, the moving
// grid, the Fibonacci tool, the zoom box and the text-note tool, with the
// order in which the pictures' mouse events reach them. The window adds one
// of these to its core (ChartWindowCore::AddTool); its toolbar buttons and
// menu items call the tools' entries:
//   "grid" Grid.Button()     "tline" Trend.Button()   "terase" Trend.EraseButton()
//   "fib"  Fib.Button()      "sZoom" Zoom.Button()    Tools > Text  Text.Arm()
//   pop-up "Move" Trend.ChooseMove()   "Delete" Trend.ChooseDelete()

#include "chartwin/ChartTool.h"
#include "chartwin/ChartToolEnv.h"
#include "chartwin/FibonacciTool.h"
#include "chartwin/MovingGrid.h"
#include "chartwin/TextNoteTool.h"
#include "chartwin/TrendLineTool.h"
#include "chartwin/ZoomBox.h"

namespace vorn {

struct Context;

class ChartMouseTools : public IChartTool {
public:
    ChartMouseTools(Context& ctx, ChartWindowCore& core, IChartToolWindow& window);

    TrendLineTool Trend;
    MovingGrid Grid;
    FibonacciTool Fib;
    ZoomBox Zoom;
    TextNoteTool Text;

    // A press, a move and a release of the left button on a picture make a
    // click after the release.
    bool MouseDown(ChartPane pane, int button, int shift, double x, double y) override;
    bool MouseMove(ChartPane pane, int button, int shift, double x, double y) override;
    bool MouseUp(ChartPane pane, int button, int shift, double x, double y) override;
    bool KeyPress(int key) override;
    void End() override;

private:
    void PriceClick();

    ChartToolEnv env_;
};

}  // namespace vorn
