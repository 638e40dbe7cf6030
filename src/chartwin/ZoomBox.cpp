/*
 * Runs the zoom-box tool through shared mode state in core.Modes (ZoomMode, ToolArmed and the tool
 * points) and its own rubberState_. The toolbar button arms the tool. A left press takes the first
 * corner. Each move takes the previous box off by drawing it again with the rubber pen, then draws
 * the new one. A release stores the normalised box in ctx.chartwin and opens the zoom window.
 * Finish ends the mode in every path.
 */
#include "chartwin/ZoomBox.h"

#include <utility>

#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"

namespace vorn {

namespace {

// The toolbar button shown pressed while the box is armed; SetTB(0) releases it.
constexpr int kZoomButton = 20;

}  // namespace

bool SetZoomBox(ChartWinState& cw, double x1, double y1, double x2, double y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Checked after the swaps, so (50, 10)-(50, 90) has no width: false, and the box from before
    // stays.
    if (x1 == x2 || y1 == y2) return false;
    cw.ZoomLeft = x1;
    cw.ZoomTop = y1;
    cw.ZoomRight = x2;
    cw.ZoomBottom = y2;
    return true;
}

void ZoomBox::Button() {
    ChartWindowCore& core = env_.core;
    auto& m = core.Modes;
    const ChartKind type = env_.ctx.chartwin.ChartType;
    // Any other chart kind only beeps, and the mode is forced off.
    if (type != ChartKind::Bar && type != ChartKind::Candlestick) {
        env_.ctx.messages().Beep();
        m.ZoomMode = 0;
        return;
    }
    if (m.ZoomMode == 0) {
        core.SetTB(kZoomButton);
        m.ToolArmed = true;
        env_.ctx.chartwin.ChartCmdCode = ChartCommand::ZoomBox;
        env_.RubberPen(env_.Price(), DrawStyle::Dot, ColourRole::MovingGrid);
        m.ZoomMode = 1;
        m.ResetPoints();
    } else if (m.ZoomMode == 1) {
        m.ZoomMode = 0;
        env_.NormalPen(env_.Price());
        core.SetTB(0);
        core.EndChtMode();
    }
}

void ZoomBox::Press() {
    auto& m = env_.core.Modes;
    // Armed means waiting for the first corner; rubberState_ 1 tells the first Move that there is
    // no old box to take off.
    if (m.ToolArmed) {
        m.StartAtPointer();
        rubberState_ = 1;
    } else {
        // A press while not armed arms the tool again and clears the points.
        m.ToolArmed = true;
        m.ClearToolPoints();
    }
}

void ZoomBox::Move(double x, double y) {
    auto& m = env_.core.Modes;
    const ChartState& c = env_.ctx.chart;
    // Nothing is drawn while armed or with the pointer outside the price area, so the box keeps
    // its last corner inside.
    if (m.ToolArmed || !Inside(x, c.ChartLeft, c.ChartRight) ||
        !Inside(y, c.PriceTop, c.PriceBottom))
        return;
    IPicture& pic = env_.Price();
    const Colour colour = env_.ColourOf(ColourRole::MovingGrid);
    // Draws the old box again to take it off, unless this is the first box since the press.
    if (rubberState_ == 0) pic.Box(m.ToolStartX, m.ToolStartY, m.ToolEndX, m.ToolEndY, colour);
    pic.Box(m.ToolStartX, m.ToolStartY, x, y, colour);
    rubberState_ = 0;
    m.ToolEndX = x;
    m.ToolEndY = y;
}

void ZoomBox::Release(double x, double y) {
    auto& m = env_.core.Modes;
    m.ToolArmed = true;
    // The start corner is copied before ClearToolPoints wipes it; the far corner is the release
    // point, not ToolEndX/ToolEndY.
    const double left = m.ToolStartX, top = m.ToolStartY;
    m.ClearToolPoints();
    if (!SetZoomBox(env_.ctx.chartwin, left, top, x, y)) {
        env_.ctx.messages().Beep();
        Finish();
        return;
    }
    env_.window.ShowZoomWindow();
    // The zoom drawing changed shared scale values: the same chart again.
    Finish();
    // Finish runs before Redraw, so the chart is drawn with the tool already off.
    env_.core.Redraw();
}

void ZoomBox::RightPress() {
    Finish();
}

void ZoomBox::Finish() {
    env_.core.Modes.ZoomMode = 0;
    env_.core.SetTB(0);
    env_.core.EndChtMode();
}

}  // namespace vorn
