/*
 * Draws the RMX oscillator panel of the multi-oscillator window against the compare file named in
 * the settings. ShowRMX checks the compare name and RmxP, clears the target picture and builds an
 * OscPanel framed from 2 % to 98 % of its height. The draw lambda then reads the compare records,
 * pairs the bars with them by date and computes the series through ShowRmxCompute. It scales the
 * values to pixel rows, draws the "O/B" and "O/S" lines, frame, title and lines, and records the
 * last bar's x. The panel is closed after drawing, whether the lambda finished or returned early.
 */
#include "oscillators/ShowRMX.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/ChartState.h"
#include "common/Context.h"
#include "oscillators/CompareSeries.h"
#include "oscillators/OscSeries.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void ShowRmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                    std::span<const std::int32_t> pairs, int period, int plotBottom, int plotHeight,
                    RmxSeries& out) {
    // Wraps RmxCompute, passing the plot band as a braced pair and fixed option arguments true and
    // -100000.
    RmxCompute(bars, compare, pairs, period, {plotBottom, plotHeight}, out, {true, -100000});
}

void ShowRMX(Context& ctx, const OscPanelTarget& target) {
    const std::string compName = CheckedCompareName(ctx);
    if (compName.empty()) return;

    // The guard is held to the end of the function, so it also covers the early return when RmxP
    // is 0.
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = cs.RmxP;
    const int average = cs.RmxA;
    if (period == 0) return;

    IPicture& pic = target.Panel;
    pic.SetBackColour(ctx.shell.ChartColours[ColourRole::Background]);
    pic.Cls();
    const double height = pic.ScaleHeight();
    PanelLayout layout;
    layout.Top = CInt(height * 0.02);
    layout.Bottom = CInt(height * 0.98);
    layout.Left = 42;
    layout.Right = target.Chart.ChartRight;
    layout.YOffset = CInt(ctx.osc.AnalPanelOffset);
    OscPanel panel(PanelInputOf(ctx), ctx.osc, pic, layout);

    auto draw = [&] {
        std::vector<PriceRecord> compare;
        if (!ReadCompareFile(ctx, compare)) return;
        const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
        std::vector<std::int32_t> pairs;
        PairByDate(bars, compare, pairs);
        // The plot band sits 20 pixels inside the panel at both ends. For example, Top 10 and
        // Bottom 200 give plotBottom 180 and h 150; a panel of 40 pixels or less gives h <= 0 and
        // draws nothing.
        const int plotBottom = panel.Bottom() - 20;
        const int h = plotBottom - (panel.Top() + 20);
        if (h <= 0) return;
        RmxSeries series;
        ShowRmxCompute(bars, compare, pairs, period, plotBottom, h, series);

        const float min = series.Min, max = series.Max;
        // s is value units per pixel row. With min -5, max 10 and h 150, s is 0.1, so the value 0
        // maps to plotBottom - 50. It is 0 when max equals min, and the return keeps yOf from
        // dividing by it.
        const float s = static_cast<float>((static_cast<double>(max) - min) / h);
        if (s == 0) return;
        auto yOf = [&](double v) { return CInt(plotBottom - (v - min) / s); };

        // Positions first, so that a failure leaves no half-drawn panel.
        const int last = static_cast<int>(bars.size()) - 1;
        const std::int16_t spacing = ctx.chartwin.Spacing;
        // Bar k is drawn at firstX + k * spacing. The origin is the panel's left edge in
        // multi-oscillator mode, else the chart's average start.
        const std::int16_t firstX = ctx.chartwin.MultiOscOn ? panel.Left() : target.Chart.AvgStartX;
        CInt(firstX + static_cast<double>(std::max(last, 0)) * spacing);  // 16-bit x of every bar
        std::vector<std::int16_t> ys(bars.size(), 0);
        for (std::size_t j = 0; j < bars.size(); ++j)
            if (series.Values[j] != 0) ys[j] = yOf(series.Values[j]);
        // The overbought and oversold lines lie at 80 % of the series' top and bottom values.
        const std::int16_t yOB = yOf(0.8 * max), yOS = yOf(0.8 * min);

        panel.ReferenceLine(yOB, "O/B", DrawStyle::Solid);
        panel.ReferenceLine(yOS, "O/S", DrawStyle::Solid);
        panel.Frame();
        panel.Title("RMX Oscillator (" + TitleNumber(period) + " Period)   Compared to " +
                    compName + "   " + TitleNumber(average) + " Ave");

        // The line, its average over the plotted positions, and the zero line.
        DrawRmxLines(panel, series, ys, period, average,
                     [&](int k) { return static_cast<std::int16_t>(firstX + k * spacing); });
        // With no bars, last is -1 and PlotX keeps its previous value.
        if (last >= 0) ctx.osc.PlotX = static_cast<std::int16_t>(firstX + last * spacing);
    };
    // An AnalAutoRedraw of -1 runs the drawing under the panel handler with the window's caption;
    // any other value runs it directly.
    if (ctx.osc.AnalAutoRedraw == -1)
        RunPanelHandled(ctx.messages(), "Chart Display", draw);
    else
        draw();
    panel.Close();
}

}  // namespace vorn
