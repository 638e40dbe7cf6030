/*
 * Runs the moving-grid tool. Button sets rubber pens, a point-and-figure price format and GridMode
 * 1. Each Move first takes off the previous cross by drawing it again at its stored place, then
 * draws a new cross and updates the status read-out. Click takes off the last cross and restores
 * normal mode. `Modes.ToolStartX/Y`, `GridLeft`, `GridBottom` and the panel limits hold the last
 * cross between calls. GridBoxPrice also serves the Fibonacci tool on point-and-figure charts.
 */
#include "chartwin/MovingGrid.h"

#include "chart/BarSeries.h"
#include "chart/ChartState.h"
#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr int kGridColour = 25;
constexpr int kGridButton = 13;

std::string VolumeText(std::int32_t volume, const std::string& units) {
    const std::string label = Trim(units);
    std::string text = CStr(volume);
    // The label's first character is dropped, so a volume of 12 with units "'000" reads "12000".
    if (label.size() > 2) text += label.substr(1);
    // The test is on the value, so a text such as "0000" (0 with "000" added) becomes "0".
    return Val(text) == 0 ? "0" : text;
}

}  // namespace

std::array<std::string, 6> GridReadout(const Bar& bar, std::int16_t recType,
                                       const std::string& volumeUnits) {
    const std::string date = ShortDate(bar.Date.view());
    const RecordType type = RecordTypeOf(recType);
    // Advance-decline and index values show as whole numbers; other types show two or three
    // decimals.
    const char* pattern =
        type == RecordType::AdvanceDecline || type == RecordType::Index ? "###0" : "###.00#";
    auto f = [&](float v) { return FormatNumber(v, pattern); };
    const std::string vol = "Vol  " + VolumeText(bar.Volume, volumeUnits);
    switch (type) {
        case RecordType::CloseAndVolume:
        case RecordType::CloseOnly:
            return {date, "Close  " + f(bar.Close), vol, "", "", ""};
        case RecordType::AdvanceDecline:
            return {
                date, "Rise  " + f(bar.High), "Fall  " + f(bar.Low), "Total  " + f(bar.Close), vol,
                ""};
        case RecordType::Share:
        case RecordType::Index:
            return {date,
                    "Open  " + f(bar.Open),
                    "High  " + f(bar.High),
                    "Low  " + f(bar.Low),
                    "Close  " + f(bar.Close),
                    vol};
        // Unknown types give six empty strings, which blank the panels that Readout fills.
        default:
            return {};
    }
}

float GridBoxPrice(const ChartState& c, float boxValue, double y) {
    // A zero box height would divide by zero, so the base price is returned.
    if (c.PFBoxHeight == 0) return c.ScaleBase;
    // Worked example: a point 62.7 below PriceBottom with a box height of 10 gives 62 whole units,
    // then 6.2, rounded to 6 boxes.
    const double boxes = RoundHalfEven(Int(c.PriceBottom - y) / c.PFBoxHeight);
    return static_cast<float>(boxes * boxValue + c.ScaleBase);
}

void MovingGrid::Button() {
    ChartWindowCore& core = env_.core;
    auto& m = core.Modes;
    if (m.AutoStepOn) core.EndChtMode();
    // GridMode 1 means the grid is on, so the button turns it off. Any other non-zero mode makes
    // the button do nothing.
    if (m.GridMode == 1) {
        core.GridOFF();
        core.SetTB(0);
        core.EndChtMode();
        return;
    }
    if (m.GridMode != 0) return;
    core.SetTB(kGridButton);
    env_.ctx.chartwin.ChartCmdCode = ChartCommand::MovingGrid;
    core.GridON();
    // The rubber pen lets Cross take a cross off by drawing it again.
    env_.RubberPen(env_.Price(), DrawStyle::Dot, kGridColour);
    if (core.OscPane()) env_.RubberPen(env_.Panel(), DrawStyle::Dot, kGridColour);
    m.GridMode = 1;
    // Zeroed so that no cross position from an earlier use carries into the first Move.
    m.ToolStartX = m.ToolStartY = m.GridLeft = m.GridBottom = 0;
    switch (env_.ctx.data.NameRec.Type()) {
        case RecordType::CloseAndVolume:
        case RecordType::CloseOnly:
            // Unknown record types keep the format last set.
            gridPriceFormat_ = "########.0";
            break;
        case RecordType::AdvanceDecline:
        case RecordType::Index:
            gridPriceFormat_ = "#######0";
            break;
        case RecordType::Share:
            gridPriceFormat_ = "#######.00";
            break;
        default:
            break;
    }
}

void MovingGrid::Cross(double x, double y, double left, double bottom, double panelTop,
                       double panelBottom) {
    const Colour colour = env_.ColourOf(kGridColour);
    // Point-and-figure charts get only the horizontal line. The vertical and panel lines are for
    // other chart kinds.
    if (env_.ctx.chartwin.ChartType != ChartKind::PointFigure) {
        env_.Price().Line(x, y, x, bottom, colour);
        if (env_.core.OscPane()) {
            IPicture& panel = env_.Panel();
            // The panel line uses the panel's own fore colour, not the grid colour.
            panel.Line(x, panelTop, x, panelBottom, panel.ForeColour());
        }
    }
    env_.Price().Line(left, y, x, y, colour);
}

void MovingGrid::TakeOff() {
    const auto& m = env_.core.Modes;
    const ChartState& c = env_.ctx.chart;
    // The cross is drawn again only when its stored point lies within the limits it was drawn
    // with. A zeroed or off-chart point is skipped, so nothing stray appears.
    if (Inside(m.ToolStartX, m.GridLeft, c.ChartRight) &&
        Inside(m.ToolStartY, c.PriceTop, m.GridBottom))
        Cross(m.ToolStartX, m.ToolStartY, m.GridLeft, m.GridBottom, panelGridTop_,
              panelGridBottom_);
}

void MovingGrid::Move(double x, double y) {
    Context& ctx = env_.ctx;
    ChartState& c = ctx.chart;
    auto& m = env_.core.Modes;
    // The lower half of a split screen leaves PanelTop at the top of the
    // upper half, so the grid covers both.
    if (ctx.chartwin.SplitScreenOn) c.PriceTop = ctx.osc.PanelTop;
    // This must come before the stored point is replaced, so that it removes the cross from the
    // previous Move.
    TakeOff();
    // Off the chart, no cross is drawn and the status bar is cleared, but the point is still
    // stored. TakeOff's range check skips it next time.
    if (Inside(x, c.ChartLeft, c.ChartRight) && Inside(y, c.PriceTop, c.VolumeBottom)) {
        Cross(x, y, c.ChartLeft, c.VolumeBottom, ctx.osc.PanelTop, ctx.osc.PanelBottom);
        Readout(x, y);
    } else {
        env_.core.ClearStatusBar();
    }
    m.ToolStartX = x;
    m.ToolStartY = y;
    // The limits are stored with the point, so TakeOff redraws exactly the lines that Cross drew.
    m.GridBottom = c.VolumeBottom;
    m.GridLeft = c.ChartLeft;
    // The panel limits change only when a panel line was drawn. Otherwise the earlier values stay.
    if (ctx.chartwin.ChartType != ChartKind::PointFigure && env_.core.OscPane()) {
        panelGridTop_ = ctx.osc.PanelTop;
        panelGridBottom_ = ctx.osc.PanelBottom;
    }
}

void MovingGrid::Readout(double x, double y) {
    Context& ctx = env_.ctx;
    const ChartState& c = ctx.chart;
    const auto& cw = ctx.chartwin;
    ChartWindowCore& core = env_.core;
    if (cw.ChartType == ChartKind::PointFigure) {
        core.SetStatusText(4, FormatNumber(GridBoxPrice(c, cw.PFBoxValue, y), gridPriceFormat_));
        return;
    }
    // Split or superimposed charts and a negative BarCount show no bar read-out.
    if (cw.SplitScreenOn || cw.SuperimposeOn || c.Series.BarCount < 0) return;
    // Worked example: x of 130, ChartLeft of 10 and a spacing of 4 give 120 / 4 = bar 30. Points
    // past BarCount clamp to it, and points left of the chart clamp to 0.
    std::int32_t i = CLng((x - c.ChartLeft) / env_.Spacing());
    if (i > c.Series.BarCount) i = c.Series.BarCount;
    if (i < 0) i = 0;
    const auto texts =
        GridReadout(c.Series.Bars[static_cast<size_t>(i)], ctx.data.NameRec.RecType, c.VolumeUnits);
    // Panels 3 to 7 take their texts; the bar shows them with panel 8's.
    for (int n = 3; n < 8; ++n) core.Status.Panel(n).Text = texts[static_cast<size_t>(n - 3)];
    core.SetStatusText(8, texts[5]);
}

void MovingGrid::Click() {
    ChartWindowCore& core = env_.core;
    // TakeOff runs while the rubber pens are still set, before NormalPen replaces them.
    TakeOff();
    env_.window.SetPointer(ToolPointer::Default);
    core.ClearStatusBar();
    core.GridOFF();
    env_.NormalPen(env_.Price());
    env_.NormalPen(env_.Panel());
    // GridMode 0 lets the next Button turn the grid on again.
    core.Modes.GridMode = 0;
    core.SetModeLabel();
    core.SetTB(0);
    core.EndChtMode();
}

}  // namespace vorn
