/*
 * Computes each bar's rate of change and draws it as a change panel. OscROC picks the period and
 * average from the chart settings, frames and titles the panel, and gets whole-percent rates from
 * RateOfChange. It widens those rates to 32 bits and passes them to DrawChangeLines.
 * DrawChangeLines builds a scale symmetric about zero, draws the three reference lines, then draws
 * the value line and a moving average of the plotted positions. The panel must be framed before
 * anything is drawn and is closed last.
 */
#include "oscillators/OscROC.h"

#include <algorithm>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void RateOfChange(std::span<const Bar> bars, int period, std::vector<std::int16_t>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), 0);
    if (period < 1) return;
    std::int16_t rate = 0;
    // Bars up to `period` keep 0. A bar with a zero close keeps `rate` from the bar before it.
    for (int i = period + 1; i < n; ++i) {
        const float now = bars[i].Close, then = bars[i - period].Close;
        if (now != 0 && then != 0) {
            // The difference is rounded to single precision before the division. For example, now
            // 110 and then 100 give 10 / 110 x 100 = 9.09, which rounds to 9.
            const float change = static_cast<float>(static_cast<double>(now) - then);
            rate = CInt(static_cast<double>(change) / now * 100);
        }
        out[i] = rate;
    }
}

void DrawChangeLines(OscPanel& panel, std::span<const std::int32_t> values,
                     const ChangeLines& lines) {
    if (values.empty()) return;
    const int last = static_cast<int>(values.size()) - 1;
    panel.CheckBarsFit(last);
    panel.SetPlotX(last);

    // The symmetric scale.
    std::int64_t high = -100, low = 10000;
    for (std::int32_t v : values) {
        high = std::max<std::int64_t>(high, v);
        low = std::min<std::int64_t>(low, v);
    }
    // This mirrors the larger magnitude: high 30 and low -50 become high 50 and low -50. With all
    // values 0, both ends become 0.
    if (low < -high)
        high = -low;
    else
        low = -high;
    const double bottom = panel.BandBottom();
    const float s = static_cast<float>((static_cast<double>(high) - low) / panel.BandHeight());
    // A zero span, such as every value being 0, leaves no scale, so nothing is drawn.
    if (s == 0) return;
    auto yOf = [&](double v) { return CInt(bottom - (v - low) / s); };

    // Positions first, so that a failure leaves no half-drawn panel.
    std::vector<std::int16_t> ys(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) ys[i] = yOf(values[i]);
    const std::int16_t zeroY = yOf(0);
    const std::int16_t upY = yOf(CLng(0.8 * high));
    const std::int16_t downY = yOf(CLng(0.8 * low));

    panel.ReferenceLine(zeroY, lines.zeroLabel, DrawStyle::Solid);
    panel.ReferenceLine(upY, "+80%", DrawStyle::Dot);
    panel.ReferenceLine(downY, "-80%", DrawStyle::Dot);

    // The average is taken over the plotted positions of the last A bars
    // (bars 0 to P at the height of the zero line), from bar A - 1 on; its
    // line runs from bar A on.
    const int a = lines.averageBars;
    std::int64_t sum = 0;
    std::int16_t average = 0;

    panel.Picture().SetDrawStyle(DrawStyle::Solid);
    for (int i = 0; i <= last; ++i) {
        const std::int16_t x = panel.BarX(i);
        // The old average is kept so the segment runs from the previous bar's average to this
        // one's.
        const std::int16_t previousAverage = average;
        if (a > 0) {
            sum += ys[i];
            // This is a sliding sum of the last `a` positions, so the average is first defined at
            // bar a - 1.
            if (i >= a) sum -= ys[i - a];
            if (i >= a - 1) average = CInt(static_cast<double>(sum) / a);
        }
        if (i > lines.period)
            panel.Segment('H', panel.BarX(i - 1), ys[i - 1], x, ys[i], ColourRole::OscLine1);
        if (lines.averageShown && a > 0 && i >= a)
            panel.Segment('L', panel.BarX(i - 1), previousAverage, x, average,
                          ColourRole::OscLine2);
    }
}

void OscROC(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const bool daily = DailyParameters(ctx.chartwin.ChartPeriod);
    const int period = daily ? cs.RocP : cs.RocPW;
    const int average = daily ? cs.RocA : cs.RocAW;
    // A period of 0 draws no panel at all.
    if (period == 0) return;
    const bool averageHidden = ctx.osc.OscCode == "R/F" && !FlagIsTrue(cs.RFAve);

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    std::string title = "Rate of Change Oscillator (" + TitleNumber(period) + " Period)";
    if (!averageHidden) title += "  " + TitleNumber(average) + " Ave";
    // Nothing is computed when the frame or title cannot be made.
    if (!panel.FrameAndTitle(title, period)) return;

    std::vector<std::int16_t> rates;
    RateOfChange(BarsInUse(target.Chart.Series), period, rates);
    const std::vector<std::int32_t> values(rates.begin(), rates.end());
    DrawChangeLines(panel, values, {period, average, !averageHidden, "  0%"});
    panel.Close();
}

}  // namespace vorn
