/*
 * Computes each bar's momentum in whole hundredths of the close's change over the period, then
 * hands the series to the change-line drawing shared with the Rate of Change panel.
 */
#include "oscillators/OscMomentum.h"

#include "common/Context.h"
#include "oscillators/OscROC.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void Momentum(std::span<const Bar> bars, int period, std::vector<std::int32_t>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), 0);
    if (period < 1) return;
    std::int32_t momentum = 0;
    // The loop starts at period + 1, so bar period stays 0 even though its comparison bar exists.
    for (int i = period + 1; i < n; ++i) {
        const float now = bars[i].Close, then = bars[i - period].Close;
        // A zero close at either end keeps the last momentum; closes of 10.50 and 10.25 give 25.
        if (now != 0 && then != 0) momentum = CLng((static_cast<double>(now) - then) * 100);
        out[i] = momentum;
    }
}

void OscMomentum(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.MMA : cs.MMW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    // The panel has no average, so its title names none.
    if (!panel.FrameAndTitle("Momentum Oscillator (" + TitleNumber(period) + " Period)  ", period))
        return;

    std::vector<std::int32_t> values;
    Momentum(BarsInUse(target.Chart.Series), period, values);
    DrawChangeLines(panel, values, {period, 0, false, "0%"});
    panel.Close();
}

}  // namespace vorn
