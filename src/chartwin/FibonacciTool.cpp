/*
 * Runs the two-click Fibonacci tool. Button switches the tool on or off through the chart window
 * core. Press is called once per click, and `step_` carries the tool from the first click (the
 * start price in `start_`) to the second (the end price). On the second click the rise and three
 * levels go to status panels 3 to 8. Each level is then drawn as a dotted line and appended to the
 * user lines. End resets to the first click.
 */
#include "chartwin/FibonacciTool.h"

#include <algorithm>
#include <string>

#include "chart/ChartScale.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/MovingGrid.h"
#include "chartwin/UserLines.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

constexpr int kFibButton = 18;
// Factors, labels and colours are parallel arrays indexed by level. The outer two levels share one
// colour.
constexpr double kFactors[] = {0.38, 0.5, 0.62};
constexpr const char* kLabels[] = {"38%    ", "50%    ", "62%    "};
constexpr ColourRole kColours[] = {ColourRole::Average2, ColourRole::Average3,
                                   ColourRole::Average2};

std::string Price(float v) {
    return FormatNumber(v, "#####.00#");
}

}  // namespace

std::array<float, 3> FibonacciLevels(float start, float end) {
    const float rise = end - start;
    std::array<float, 3> levels{};
    for (size_t k = 0; k < levels.size(); ++k)
        levels[k] = static_cast<float>(end - static_cast<double>(rise) * kFactors[k]);
    return levels;
}

void FibonacciTool::Button() {
    ChartWindowCore& core = env_.core;
    if (core.Modes.AutoStepOn) core.EndChtMode();
    core.SetModeLabel();
    env_.ctx.host().DoEvents();
    env_.ctx.chartwin.ChartCmdCode = ChartCommand::Fibonacci;
    // Any caller code other than None makes the button switch the tool off instead of on.
    if (env_.ctx.shell.CallerCode != Caller::None) {
        core.FibOFF();
        core.SetTB(0);
        core.EndChtMode();
        return;
    }
    core.SetTB(kFibButton);
    env_.ctx.shell.CallerCode = Caller::FibonacciOn;
    step_ = 0;
    core.FibON();
}

float FibonacciTool::PriceAt(double y) const {
    const Context& ctx = env_.ctx;
    // A point-and-figure chart gives a whole-box price. Other charts convert y through the price
    // scale, with `price` starting at 0, which Press takes as no price.
    if (ctx.chartwin.ChartType == ChartKind::PointFigure)
        return GridBoxPrice(ctx.chart, ctx.chartwin.PFBoxValue, y);
    float price = 0;
    YToPrice(ctx.chart.Price, ctx.chartwin.Kind(), CInt(y), price);
    return price;
}

std::int16_t FibonacciTool::LevelY(float level) const {
    const Context& ctx = env_.ctx;
    std::int16_t y = 0;
    if (ctx.chartwin.ChartType == ChartKind::PointFigure) {
        try {
            y = PFPriceToY(ctx.chart, ctx.chartwin.PFBoxValue, level);
        } catch (const VbError&) {
            // A failed conversion becomes 0, which Press treats as a level with no place on the
            // chart.
            y = 0;
        }
    } else {
        PriceToY(ctx.chart.Price, ctx.chartwin.Kind(), level, y);
    }
    return y;
}

void FibonacciTool::Press(double x, double y) {
    ChartWindowCore& core = env_.core;
    const float price = PriceAt(y);
    if (step_ == 0) {
        core.ClearStatusBar();
        // A zero price keeps `step_` at 0, so the next click tries again for the start.
        if (price == 0) return;
        start_ = price;
        core.SetStatusText(3, "Start  " + Price(price));
        step_ = 1;
        return;
    }
    const std::int16_t xs = CInt(x);
    // Level lines run 150 units right of the click, cut at the chart's right edge.
    const double xe = std::min<double>(xs + 150, env_.ctx.chart.ChartRight);
    if (price == 0) {
        step_ = 0;
        return;
    }
    const float end = price, rise = end - start_;
    core.SetStatusText(3, "Start  " + Price(start_));
    core.SetStatusText(4, "End   " + Price(end));
    core.SetStatusText(5, "Rise   " + Price(rise));
    // A fall leaves the three texts shown but draws nothing and goes back to the first click.
    if (rise < 0) {
        step_ = 0;
        return;
    }
    IPicture& pic = env_.Price();
    pic.SetDrawStyle(DrawStyle::Dot);
    const std::array<float, 3> levels = FibonacciLevels(start_, end);
    for (size_t k = 0; k < levels.size(); ++k) {
        core.SetStatusText(6 + static_cast<int>(k), kLabels[k] + Price(levels[k]));
        const std::int16_t yl = LevelY(levels[k]);
        // A level with no y stops the loop. Levels before it stay drawn and recorded, and later
        // labels are not shown.
        if (yl == 0) {
            step_ = 0;
            return;
        }
        levelY_[k] = yl;
        const Colour colour = env_.ColourOf(kColours[k]);
        pic.Line(xs, yl, xe, yl, colour);
        // The same coordinates and colour are kept as a 'D' user line in the context.
        AppendUserLine(env_.ctx, UserLineText('D', xs, yl, xe, yl, colour));
    }
    pic.SetDrawStyle(DrawStyle::Solid);
    step_ = 0;
}

}  // namespace vorn
