#include "oscillators/OscWilliams.h"

#include <optional>

#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// Working storage of Williams %R, kept per thread from call to call: what
// each bar offers to the highest and the lowest, and each window's extremes.
struct WilliamsScratch {
    std::vector<float> offeredHighs, offeredLows, windowHighs, windowLows;
};

}  // namespace

bool ClosesOnly(std::int16_t recType) {
    return HasClosesOnly(RecordTypeOf(recType));
}

void WilliamsR(std::span<const Bar> bars, int period, bool closesOnly, std::vector<OscValue>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), std::nullopt);
    if (period < 1 || period >= n) return;
    // A price of 0 is not offered: it reads as the starting value of its
    // extreme, which can never replace it. The extremes do not depend on the
    // order the window is taken in.
    constexpr float kHiStart = -100000, kLoStart = 100000;
    using windows::Room;
    thread_local WilliamsScratch s;
    float* const highs = Room(s.offeredHighs, bars.size());
    float* const lows = Room(s.offeredLows, bars.size());
    for (int j = 0; j < n; ++j) {
        const Bar& b = bars[j];
        const float h = closesOnly ? b.Close : b.High;
        const float l = closesOnly ? b.Close : b.Low;
        highs[j] = h != 0 ? h : kHiStart;
        lows[j] = l != 0 ? l : kLoStart;
    }
    // The window of bar i: bars i - period + 1 to i, from bar `period` on.
    const int count = n - period;
    float* const hi = Room(s.windowHighs, static_cast<std::size_t>(count));
    float* const lo = Room(s.windowLows, static_cast<std::size_t>(count));
    windows::Fold(highs + 1, count, period, kHiStart, hi, windows::Highest{});
    windows::Fold(lows + 1, count, period, kLoStart, lo, windows::Lowest{});
    for (int w = 0; w < count; ++w) {
        const float h = hi[w], l = lo[w];
        // Extremes still at their starting values would plot a made-up point.
        if (!(h > kHiStart) || !(l < kLoStart) || h == l) continue;
        const int i = period + w;
        const double range = static_cast<double>(h) - l;
        out[static_cast<std::size_t>(i)] =
            static_cast<float>((static_cast<double>(h) - bars[i].Close) / range * 100);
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
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.WmsA : cs.WmsW;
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
