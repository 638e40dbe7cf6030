#include "oscillators/ShowRMX.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/ChartState.h"
#include "common/Context.h"
#include "oscillators/CompareSeries.h"
#include "oscillators/OscSeries.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The mean of the last `period` ratios, summed afresh from the oldest in
// single precision at every feed, as the values have always been worked out
// (a running sum rounds differently).
class SingleRatioWindow {
public:
    explicit SingleRatioWindow(int period) : slots_(static_cast<std::size_t>(period)) {}

    // Feeds a ratio; true, with `mean` set, once `period` ratios are in.
    bool Feed(float ratio, float& mean) {
        const std::size_t n = slots_.size();
        slots_[next_] = ratio;
        if (++next_ == n) next_ = 0;
        if (count_ < n) ++count_;
        if (count_ < n) return false;
        // Oldest first: from the next slot to the end, then from the start.
        float sum = 0;
        for (std::size_t i = next_; i < n; ++i) sum += slots_[i];
        for (std::size_t i = 0; i < next_; ++i) sum += slots_[i];
        mean = sum / static_cast<float>(n);
        return true;
    }

private:
    std::vector<float> slots_;
    std::size_t next_ = 0;  // the oldest slot once full
    std::size_t count_ = 0;
};

std::int16_t Coordinate(std::int64_t v) {
    if (v < -32768 || v > 32767) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

}  // namespace

void ShowRmxCompute(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                    std::span<const std::int32_t> pairs, int period, int plotBottom, int plotHeight,
                    ShowRmxSeries& out) {
    out.Values.assign(bars.size(), 0.0f);
    out.ZeroLevels.assign(bars.size(), 0);
    out.Min = 100000;
    out.Max = -100000;
    if (period < 1) return;
    SingleRatioWindow window(period);
    for (std::size_t j = 0; j < bars.size(); ++j) {
        const std::optional<float> ratio = PairedRatio(bars[j].Close, pairs[j], compare);
        if (!ratio) continue;
        float mean = 0;
        float value = 0;
        if (window.Feed(*ratio, mean))
            value = out.Values[j] = static_cast<float>(static_cast<double>(mean) - *ratio);
        out.Min = std::min(out.Min, value);
        out.Max = std::max(out.Max, value);
        const float s = static_cast<float>((static_cast<double>(out.Max) - out.Min) / plotHeight);
        if (s != 0) out.ZeroLevels[j] = CInt(plotBottom - (0.0 - out.Min) / s);
    }
}

void ShowRMX(Context& ctx, const OscPanelTarget& target) {
    const std::string compName = CheckedCompareName(ctx);
    if (compName.empty()) return;

    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = cs.RmxP;
    const int average = cs.RmxA;
    if (period == 0) return;

    IPicture& pic = target.Panel;
    pic.SetBackColour(ctx.shell.ChartColours.at(osccolour::Background));
    pic.Cls();
    const double height = pic.ScaleHeight();
    PanelLayout layout;
    layout.Top = CInt(height * 0.02);
    layout.Bottom = CInt(height * 0.98);
    layout.Left = 42;
    layout.Right = target.Chart.ChartRight;
    layout.YOffset = CInt(ctx.osc.AnalPanelOffset);
    OscPanel panel(ctx, pic, layout);

    auto draw = [&] {
        std::vector<PriceRecord> compare;
        if (!ReadCompareFile(ctx, compare)) return;
        const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
        std::vector<std::int32_t> pairs;
        PairByDate(bars, compare, pairs);
        const int plotBottom = panel.Bottom() - 20;
        const int h = plotBottom - (panel.Top() + 20);
        if (h <= 0) return;
        ShowRmxSeries series;
        ShowRmxCompute(bars, compare, pairs, period, plotBottom, h, series);

        const float min = series.Min, max = series.Max;
        const float s = static_cast<float>((static_cast<double>(max) - min) / h);
        if (s == 0) return;
        auto yOf = [&](double v) { return CInt(plotBottom - (v - min) / s); };

        // Positions first, so that a failure leaves no half-drawn panel.
        const int last = static_cast<int>(bars.size()) - 1;
        const std::int16_t spacing = ctx.chartwin.Spacing;
        const std::int16_t firstX = ctx.chartwin.MultiOscOn ? panel.Left() : target.Chart.AvgStartX;
        Coordinate(firstX + std::int64_t(std::max(last, 0)) * spacing);
        std::vector<std::int16_t> ys(bars.size(), 0);
        for (std::size_t j = 0; j < bars.size(); ++j)
            if (series.Values[j] != 0) ys[j] = yOf(series.Values[j]);
        const std::int16_t yOB = yOf(0.8 * max), yOS = yOf(0.8 * min);

        panel.ReferenceLine(yOB, "O/B", DrawStyle::Solid);
        panel.ReferenceLine(yOS, "O/S", DrawStyle::Solid);
        panel.Frame();
        panel.Title("RMX Oscillator (" + TitleNumber(period) + " Period)   Compared to " +
                    compName + "   " + TitleNumber(average) + " Ave");

        // The line, its average over the plotted positions, and the zero line.
        PositionMean mean(average);
        std::optional<std::int16_t> px;
        std::int16_t py = 0, previousAverageY = 0;
        std::size_t previousPlotted = 0;
        for (int k = 0; k <= last; ++k) {
            const auto u = static_cast<std::size_t>(k);
            if (series.Values[u] == 0) continue;
            const auto x = static_cast<std::int16_t>(firstX + k * spacing);
            const std::int16_t y = ys[u];
            previousAverageY = mean.Current;
            const bool averaged = mean.Add(y);
            if (k >= period && px) {
                panel.Segment('H', *px, py, x, y, osccolour::Line1);
                if (averaged && mean.Added() > average)
                    panel.Segment('L', *px, previousAverageY, x, mean.Current, osccolour::Line2);
                if (k > 2)
                    panel.Segment('H', *px, series.ZeroLevels[previousPlotted], x,
                                  series.ZeroLevels[u], osccolour::Line3);
            }
            px = x;
            py = y;
            previousPlotted = u;
        }
        if (last >= 0) ctx.osc.PlotX = static_cast<std::int16_t>(firstX + last * spacing);
    };
    if (ctx.osc.AnalAutoRedraw == -1)
        RunPanelHandled(ctx, "Chart Display", draw);
    else
        draw();
    panel.Close();
}

}  // namespace vorn
