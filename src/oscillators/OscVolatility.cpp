/*
 * Works out each bar's volatility and its moving average, then draws them on an oscillator panel.
 * Volatility fills one VolatilityBar per bar and returns the extremes of the positive values.
 * OscVolatility frames the panel and scales those extremes to the band height, then draws the
 * histogram and the average line from the results. After the frame and title, drawing stops early
 * when the band has no height, when no bar has a positive value, or when all positive values are
 * equal.
 */
#include "oscillators/OscVolatility.h"

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

VolatilityRange Volatility(std::span<const Bar> bars, int period, std::vector<VolatilityBar>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), VolatilityBar{});
    VolatilityRange range;
    float v = 0;
    for (int i = 0; i < n; ++i) {
        const Bar& b = bars[i];
        // A close of 0 or below leaves v as it was, so the bar takes the previous bar's
        // volatility.
        if (b.Close > 0)
            v = static_cast<float>((static_cast<double>(b.High) - b.Low) / b.Close * 100);
        if (v > 0) {
            out[i].Value = v;
            if (v > range.Highest) range.Highest = v;
            if (v < range.Lowest) range.Lowest = v;
        } else if (i > 0) {
            // The filler is not counted in the extremes.
            out[i].Value = 1;
        }
    }
    // A negative period stops here, so every Average stays 0 and no line is drawn.
    if (period < 1) return range;

    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (out[i].Value == 0) continue;
        // count stops growing at period and skips the zero value of bar 0. With period 3 and
        // values at bars 1 to 3, the first average is at bar 3, over bars 1 to 3.
        if (count < period) ++count;
        if (count < period) continue;
        float sum = 0;
        for (int j = i - period + 1; j <= i; ++j) sum += out[j].Value;
        out[i].Average = static_cast<float>(static_cast<double>(sum) / period);
    }
    return range;
}

void OscVolatility(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.VtyD : cs.VtyW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    // A negative period draws the histogram alone.
    panel.Frame();
    panel.Title("Volatility (" + TitleNumber(period) + " Period)");
    const int h = panel.BandHeight();
    if (h <= 0) return;

    const double top = panel.BandTop();
    panel.ReferenceLine(CInt(top + 0.2 * h), "80%");
    panel.ReferenceLine(CInt(top + 0.8 * h), "20%");
    panel.ReferenceLine(CInt(top + 0.5 * h), "50%");
    panel.Picture().SetDrawStyle(DrawStyle::Solid);

    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    std::vector<VolatilityBar> vty;
    const VolatilityRange range = Volatility(bars, period, vty);
    const int last = static_cast<int>(bars.size()) - 1;
    panel.CheckBarsFit(last);
    if (last >= 0) panel.SetPlotX(last);
    // Without a positive value there is no scale: the extremes are only
    // where the search started.
    if (!range.Any()) return;
    // This is the value per pixel. For example, lowest 2, highest 12 and a band of 100 give 0.1,
    // so a value of 7 is drawn 50 pixels above the base.
    const float s = static_cast<float>((static_cast<double>(range.Highest) - range.Lowest) / h);
    if (s == 0) return;

    const double base = panel.BandBottom();
    auto yOf = [&](double v) { return static_cast<float>(base - (v - range.Lowest) / s); };
    float previousY = 0;
    for (int i = 0; i <= last; ++i) {
        const double x = panel.BarX(i);
        // Values under the lowest positive one lie below the base line.
        const float barY = yOf(vty[i].Value);
        if (barY <= base) panel.Segment('H', x, base, x, barY, ColourRole::Volatility1);
        const float average = vty[i].Average;
        const float y = average != 0 ? yOf(average) : 0;
        // A previousY of 0 marks a bar without an average, so each line segment joins two
        // consecutive bars that both have one.
        if (previousY != 0 && average != 0)
            panel.Segment('L', panel.BarX(i - 1), previousY, x, y, ColourRole::Volatility2);
        previousY = y;
    }
    panel.Close();
}

}  // namespace vorn
