/*
 * Routes the mouse and key events of the chart window's two pictures to its five tools, which
 * share one environment built from the same context, core and window. On the price picture a left
 * press goes to the Fibonacci tool while that command is current, else to the zoom box and the
 * text tool, and a right press goes to the zoom box or to the trend-line pick. Moves go to one
 * tool, chosen by the core's modes in a fixed order, and a left release ends in PriceClick.
 */
#include "chartwin/ChartMouseTools.h"

#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"

namespace vorn {

namespace {

// Button numbers as the pictures' events pass them: 1 is the left button, 2 the right.
constexpr int kLeft = 1, kRight = 2;

}  // namespace

// Each tool gets its own ChartToolEnv holding the same three references; env_ keeps one more for
// the routing done here.
ChartMouseTools::ChartMouseTools(Context& ctx, ChartWindowCore& core, IChartToolWindow& window)
    : Trend(ChartToolEnv{ctx, core, window}),
      Grid(ChartToolEnv{ctx, core, window}),
      Fib(ChartToolEnv{ctx, core, window}),
      Zoom(ChartToolEnv{ctx, core, window}),
      Text(ChartToolEnv{ctx, core, window}),
      env_{ctx, core, window} {}

bool ChartMouseTools::MouseDown(ChartPane pane, int button, int, double x, double y) {
    // A press on the panel picture reaches no tool; false leaves it to the caller.
    if (pane != ChartPane::Price) return false;
    const auto& m = env_.core.Modes;
    if (button == kLeft) {
        // While the Fibonacci command is current it takes the left press alone, and the zoom and
        // text tools do not see it.
        if (env_.ctx.chartwin.ChartCmdCode == ChartCommand::Fibonacci) {
            Fib.Press(x, y);
            return true;
        }
        // Zoom and text are tested separately, so one left press reaches both when both are on.
        if (m.ZoomMode == 1) Zoom.Press();
        if (m.TextArmed) Text.Press(x, y);
        return true;
    }
    if (button == kRight) {
        if (m.ZoomMode == 1)
            Zoom.RightPress();
        else
            Trend.Pick(x, y);
        return true;
    }
    return false;
}

bool ChartMouseTools::MouseMove(ChartPane pane, int, int, double x, double y) {
    // Panel moves go to the trend-line tool whatever the modes are, and the pointer position is
    // not recorded for them.
    if (pane == ChartPane::Panel) {
        Trend.PanelMove(x, y);
        return true;
    }
    auto& m = env_.core.Modes;
    // The pointer is stored before any tool runs, so it is kept for every price move, even when no
    // mode is on.
    m.PointerX = x;
    m.PointerY = y;
    // Only the first mode that is on gets the move: grid, then trend line, then zoom, then a trend
    // line being moved.
    if (m.GridMode == 1)
        Grid.Move(x, y);
    else if (m.TrendMode == 1)
        Trend.PriceMove(x, y);
    else if (m.ZoomMode == 1)
        Zoom.Move(x, y);
    else if (Trend.Moving())
        Trend.MoveFollow(x, y);
    return true;
}

bool ChartMouseTools::MouseUp(ChartPane pane, int button, int, double x, double y) {
    if (pane == ChartPane::Panel) {
        if (button == kLeft) Trend.PanelClick();
        return true;
    }
    // The zoom box sees the release of either button; the click follows only for the left one.
    if (env_.core.Modes.ZoomMode == 1) Zoom.Release(x, y);
    if (button == kLeft) PriceClick();
    return true;
}

void ChartMouseTools::PriceClick() {
    const auto& m = env_.core.Modes;
    if (m.GridMode == 1)
        Grid.Click();
    else if (m.TrendMode == 1)
        Trend.PriceClick();
    else if (Trend.Moving())
        Trend.MoveClick();
}

bool ChartMouseTools::KeyPress(int key) {
    return Text.Key(key);
}

// The zoom box and the moving grid get no End call here.
void ChartMouseTools::End() {
    Trend.End();
    Fib.End();
    Text.End();
}

}  // namespace vorn
