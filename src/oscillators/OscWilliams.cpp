#include "oscillators/OscWilliams.h"

#include <optional>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

bool ClosesOnly(std::int16_t recType) {
    return recType >= 1 && recType <= 3;
}

void WilliamsR(std::span<const Bar> bars, int period, bool closesOnly, std::vector<OscValue>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), std::nullopt);
    if (period < 1) return;
    for (int i = period; i < n; ++i) {
        float hi = -100000, lo = 100000;
        bool haveHi = false, haveLo = false;
        for (int j = i - period + 1; j <= i; ++j) {
            const Bar& b = bars[j];
            const float h = closesOnly ? b.Close : b.High;
            const float l = closesOnly ? b.Close : b.Low;
            if (h != 0 && h > hi) {
                hi = h;
                haveHi = true;
            }
            if (l != 0 && l < lo) {
                lo = l;
                haveLo = true;
            }
        }
        // Extremes still at their starting values would plot a made-up point.
        if (!haveHi || !haveLo || hi == lo) continue;
        const double range = static_cast<double>(hi) - lo;
        out[i] = static_cast<float>((static_cast<double>(hi) - bars[i].Close) / range * 100);
    }
}

void ThreePointMean::Add(std::int16_t y) {
    if (fill_ < 3) ++fill_;
    slots_[fill_ - 1] = y;
    if (fill_ == 3) {
        Current = CInt((static_cast<double>(slots_[0]) + slots_[1] + slots_[2]) / 3);
        slots_[0] = slots_[1];
        slots_[1] = slots_[2];
    }
}

void OscWilliams(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.PeriodCode) ? cs.WmsA : cs.WmsW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    if (!panel.FrameAndTitle("Williams %R Oscillator (" + TitleNumber(period) + " Period)", period))
        return;
    const int h = panel.BandHeight();

    RunPanelHandled(ctx.messages(), "Chart Display", [&] {
        const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
        std::vector<OscValue> values;
        WilliamsR(bars, period, ClosesOnly(ctx.data.NameRec.RecType), values);

        // Positions first, so that a failure leaves no half-drawn panel.
        const float u = static_cast<float>(h / 100.0);
        const double yT = panel.BandTop();
        std::vector<std::optional<std::int16_t>> ys(values.size());
        ThreePointMean mean;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) continue;
            mean.Add(CInt(static_cast<double>(*values[i]) * u + yT));
            ys[i] = mean.Current;
        }
        panel.CheckBarsFit(static_cast<int>(bars.size()) - 1);

        panel.ReferenceLine(CInt(h * 0.1 + yT), "O/B");
        panel.ReferenceLine(CInt(h * 0.9 + yT), "O/S");
        panel.Picture().SetDrawStyle(DrawStyle::Solid);
        int points = 0;
        std::int16_t px = 0, py = 0;
        for (std::size_t i = 0; i < ys.size(); ++i) {
            if (!ys[i]) continue;
            const std::int16_t x = panel.BarX(static_cast<int>(i));
            if (points > 2) panel.Segment('H', px, py, x, *ys[i], osccolour::Line1);
            px = x;
            py = *ys[i];
            ++points;
        }
        if (!bars.empty()) panel.SetPlotX(static_cast<int>(bars.size()) - 1);
    });
    panel.Close();
}

}  // namespace vorn
