/*
 * Draws the RMX oscillator of the chart's bars against a compare file. RmxCompute turns each bar's
 * close and its date-paired compare close into a ratio. Each value is the window mean less that
 * ratio, and the function also tracks the running extremes and the y where zero stood at each bar.
 * OscRMX gives the panel its own scale and layout, then builds it through the layout constructor.
 * The draw step reads and pairs the compare records, computes the series and turns its values into
 * ys before drawing anything; it then draws the limit and reference lines, frame, title, lines and
 * read-out. The panel is closed after the draw step, whether or not that step drew anything.
 */
#include "oscillators/OscRMX.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/ChartState.h"
#include "common/Context.h"
#include "oscillators/OscSeries.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The panel's own scale heights: under the chart, and in the
// multi-oscillator window's layout.
constexpr int kChartScaleHeight = 144;
constexpr int kMultiScaleHeight = 240;
// The read-out's figures count from this y in both layouts.
constexpr int kReadOutBase = 120;

}  // namespace

// A bar without a ratio is skipped entirely. A bar with a ratio but an unfilled window still feeds
// 0 into Min and Max. The zero level stays 0 while the extremes are equal; for example, Min -2,
// Max 3, Height 100 and Bottom 124 give s 0.05 and zero at 124 - 40 = 84.
void RmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                std::span<const std::int32_t> pairs, int period, RmxBand band, RmxSeries& out,
                RmxRules rules) {
    out.Values.assign(bars.size(), 0.0f);
    out.ZeroLevels.assign(bars.size(), 0);
    out.Min = 100000;
    out.Max = rules.MaxStart;
    if (period < 1) return;
    out.Window.Start(period, rules.SumAfresh);
    for (std::size_t j = 0; j < bars.size(); ++j) {
        const std::optional<float> ratio = PairedRatio(bars[j].Close, pairs[j], compare);
        if (!ratio) continue;
        float mean = 0;
        float value = 0;
        if (out.Window.Feed(*ratio, mean))
            value = out.Values[j] = static_cast<float>(static_cast<double>(mean) - *ratio);
        out.Min = std::min(out.Min, value);
        out.Max = std::max(out.Max, value);
        const float s = static_cast<float>((static_cast<double>(out.Max) - out.Min) / band.Height);
        if (s != 0) out.ZeroLevels[j] = CInt(band.Bottom - (0.0 - out.Min) / s);
    }
}

// Zero values are not plotted. Segments start only from index `period` and after a first plotted
// point. The average is drawn only once more than `average` points have been added, and the zero
// trace only from index 3 on.
RmxLinesEnd DrawRmxLines(OscPanel& panel, const RmxSeries& series, std::span<const std::int16_t> ys,
                         int period, int average, const std::function<std::int16_t(int)>& xOf) {
    PositionMean mean(average);
    std::int16_t previousAverageY = 0;
    std::optional<std::int16_t> px;
    RmxLinesEnd end;
    std::size_t previousPlotted = 0;
    for (std::size_t u = 0; u < series.Values.size(); ++u) {
        if (series.Values[u] == 0) continue;
        const int k = static_cast<int>(u);
        const std::int16_t x = xOf(k);
        const std::int16_t y = ys[u];
        // Taken before Add, so the average segment runs from the previous mean to the new one.
        previousAverageY = mean.Current;
        const bool averaged = mean.Add(y);
        if (k >= period && px) {
            panel.Segment('H', *px, end.Last, x, y, ColourRole::OscLine1);
            if (averaged && mean.Added() > average)
                panel.Segment('L', *px, previousAverageY, x, mean.Current, ColourRole::OscLine2);
            if (k > 2)
                panel.Segment('H', *px, series.ZeroLevels[previousPlotted], x, series.ZeroLevels[u],
                              ColourRole::OscLine3);
        }
        // Before and Last end as the ys of the last two plotted points, which feed the read-out.
        end.Before = end.Last;
        px = x;
        end.Last = y;
        previousPlotted = u;
    }
    return end;
}

void OscRMX(Context& ctx, const OscPanelTarget& target) {
    const std::string compName = CheckedCompareName(ctx);
    if (compName.empty()) return;

    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const bool daily = DailyParameters(ctx.chartwin.ChartPeriod);
    const int period = daily ? cs.RmxP : cs.RmxPW;
    const int average = daily ? cs.RmxA : cs.RmxAW;
    if (period == 0) return;

    // The panel gets a scale of its own, as wide as the price chart's.
    IPicture& pic = target.Panel;
    const auto& colours = ctx.shell.ChartColours;
    pic.SetBackColour(colours[ColourRole::Background]);
    pic.SetForeColour(colours[ColourRole::ScalesText]);
    const bool multi = ctx.chartwin.MultiOscOn;
    const double width = target.Price ? target.Price->ScaleWidth() : pic.ScaleWidth();
    PanelLayout layout;
    int mid = 0;
    if (multi) {
        pic.SetScale(0, 0, width, kMultiScaleHeight);
        // With a screen factor of 1, the scale is reset to pixels, so the 20 and 220 edges and the
        // mid of 120 are then pixel units.
        if (ctx.shell.ScreenYFactor == 1.0f)
            pic.SetScale(0, 0, pic.PixelWidth(), pic.PixelHeight());
        layout.Top = 20;
        layout.Bottom = 220;
        layout.YOffset = CInt(ctx.osc.AnalPanelOffset);
        mid = 120;
    } else {
        pic.SetScale(0, 0, width, kChartScaleHeight);
        // CInt(2.88) = 3 and CInt(141.12) = 141; mid is 72.
        layout.Top = CInt(kChartScaleHeight * 0.02);
        layout.Bottom = CInt(kChartScaleHeight * 0.98);
        layout.YOffset = CInt(target.Price ? target.Price->ScaleHeight() : 0.0);
        mid = kChartScaleHeight / 2;
    }
    layout.Left = 42;
    layout.Right = target.Chart.ChartRight;
    OscPanel panel(PanelInputOf(ctx), ctx.osc, pic, layout);

    const int top = panel.Top(), bottom = panel.Bottom(), left = panel.Left();
    // The plot band: the whole frame in the multi-oscillator layout, else 20
    // units inside it at the top and the bottom.
    const int plotTop = multi ? top : top + 20;
    const int plotBottom = multi ? bottom : bottom - 20;
    const int h = plotBottom - plotTop;

    auto draw = [&] {
        std::vector<PriceRecord> compare;
        if (!ReadCompareFile(ctx, compare)) return;  // gone since the check
        const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
        std::vector<std::int32_t> pairs;
        PairByDate(bars, compare, pairs);
        RmxSeries series;
        RmxCompute(bars, compare, pairs, period, {plotBottom, h}, series);

        // When every value is 0, nothing at all is drawn, not even the frame and title.
        const bool anyValue =
            std::any_of(series.Values.begin(), series.Values.end(), [](float v) { return v != 0; });
        if (!anyValue) return;
        const float min = series.Min, max = series.Max;
        // For example, min -2, max 3 and h 100 give s 0.05, so yOf(3) is plotBottom - 100, the top
        // of the band.
        const float s = static_cast<float>((static_cast<double>(max) - min) / h);
        if (s == 0) return;
        auto yOf = [&](double v) { return CInt(plotBottom - (v - min) / s); };

        // Positions first, so that a failure leaves no half-drawn panel.
        const int last = static_cast<int>(bars.size()) - 1;
        panel.CheckBarsFit(last);
        std::vector<std::int16_t> ys(bars.size(), 0);
        for (std::size_t j = 0; j < bars.size(); ++j)
            if (series.Values[j] != 0) ys[j] = yOf(series.Values[j]);

        // The centre-line figures: where 0 stands now, and where it stood at
        // the last bar but one that has a compare record.
        const int centre = mid - yOf(0);
        // Walks back from the last bar, counting bars that have a compare record. With fewer than
        // two such bars, previousCentre is mid itself.
        int previousBar = -1;
        for (int j = last, seen = 0; j >= 0 && seen < 2; --j)
            if (pairs[static_cast<std::size_t>(j)] >= 0 && ++seen == 2) previousBar = j;
        const int previousCentre =
            mid - (previousBar >= 0 ? series.ZeroLevels[static_cast<std::size_t>(previousBar)] : 0);

        // The limit lines, the overbought and oversold lines and the ticks.
        const std::int16_t right = panel.Right();
        IPicture& p = panel.Picture();
        p.SetDrawStyle(DrawStyle::Dot);
        // These use the Dot style set just above. ReferenceLine then switches the picture to
        // Solid, which the ticks below keep.
        for (float extreme : {max, min}) {
            const std::int16_t y = yOf(extreme);
            panel.Segment('V', left, y, right, y, ColourRole::Border);
        }
        panel.ReferenceLine(yOf(0.8 * max), "O/B", DrawStyle::Solid);
        panel.ReferenceLine(yOf(0.8 * min), "O/S", DrawStyle::Solid);
        // Ticks 4 units long, left of the frame, at 20, 40, 60 and 100 % of each extreme.
        for (double f : {0.2, 0.4, 0.6, 1.0}) {
            for (float extreme : {max, min}) {
                const std::int16_t y = yOf(extreme * f);
                panel.Segment('L', left, y, left - 4, y, ColourRole::Border);
            }
        }
        panel.Frame();
        // The title sits at the bottom in the multi-oscillator layout and at the top otherwise.
        panel.Text(left + 2, (multi ? bottom : top) + 2,
                   "RMX Oscillator (" + TitleNumber(period) + " Period)   Compared to " + compName +
                       "   " + TitleNumber(average) + " Ave" + "           CenterLine = " +
                       TitleNumber(centre) + "  (" + CStr(previousCentre) + ")");

        // The line, its average over the plotted positions, and the trace of
        // the zero level.
        const RmxLinesEnd end =
            DrawRmxLines(panel, series, ys, period, average, [&](int j) { return panel.BarX(j); });
        panel.SetPlotX(last);

        // The read-out of the last two points.
        panel.Text(left + 390, bottom + 14,
                   "RMX   " + TitleNumber(kReadOutBase - end.Last) + " (" +
                       CStr(static_cast<std::int32_t>(kReadOutBase - end.Before)) + ")");
    };
    // Only with AnalAutoRedraw at -1 are failures caught and reported. Otherwise they leave
    // OscRMX, and the panel's destructor closes the record.
    if (ctx.osc.AnalAutoRedraw == -1)
        RunPanelHandled(ctx.messages(), "Chart Display", draw);
    else
        draw();
    panel.Close();
}

}  // namespace vorn
