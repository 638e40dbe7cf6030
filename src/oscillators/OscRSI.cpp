#include "oscillators/OscRSI.h"

#include <optional>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// RSI of the window's average rise and fall.
float RsiOf(float rise, float fall) {
    // With no fall the ratio is unbounded: the index stands at 100, or at 0
    // when nothing moved.
    if (fall == 0) return rise != 0 ? 100.0f : 0.0f;
    return static_cast<float>(100 - 100 / (1 + static_cast<double>(rise) / fall));
}

}  // namespace

void RelativeStrength(std::span<const Bar> bars, int period, std::vector<OscValue>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), std::nullopt);
    if (period < 1) return;
    if (period - 1 < n) out[period - 1] = 0.0f;
    for (int i = period; i < n; ++i) {
        float riseSum = 0, fallSum = 0;
        bool rose = false, fell = false;
        for (int j = i - period; j <= i - 2; ++j) {
            const float a = bars[j].Close, b = bars[j + 1].Close;
            if (a == 0) continue;
            if (a < b) {
                riseSum = static_cast<float>(riseSum + (static_cast<double>(b) - a));
                rose = true;
            } else if (a > b) {
                fallSum = static_cast<float>(fallSum + (static_cast<double>(a) - b));
                fell = true;
            }
        }
        const float rise = rose ? static_cast<float>(static_cast<double>(riseSum) / period) : 0;
        const float fall = fell ? static_cast<float>(static_cast<double>(fallSum) / period) : 0;
        out[i] = RsiOf(rise, fall);
    }
}

void OscRSI(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.PeriodCode) ? cs.RsiP : cs.RsiPW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    if (!panel.FrameAndTitle(
            "Relative Strength Index Oscillator (" + TitleNumber(period) + " Period)", period))
        return;
    const int h = panel.BandHeight();

    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    std::vector<OscValue> values;
    RelativeStrength(bars, period, values);
    panel.CheckBarsFit(static_cast<int>(bars.size()) - 1);

    const float u = static_cast<float>(h / 100.0);
    const double yT = panel.BandTop();
    panel.ReferenceLine(CInt(h * 0.3 + yT), "70%");
    panel.ReferenceLine(CInt(h * 0.7 + yT), "30%");
    panel.ReferenceLine(CInt(h * 0.5 + yT), "50%");

    panel.Picture().SetDrawStyle(DrawStyle::Solid);
    const double bottom = panel.BandBottom();
    int points = 0;
    std::int16_t px = 0;
    float py = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        const std::int16_t x = panel.BarX(static_cast<int>(i));
        const float y = static_cast<float>(bottom - static_cast<double>(*values[i]) * u);
        if (points > 2) panel.Segment('H', px, py, x, y, osccolour::Line1);
        px = x;
        py = y;
        ++points;
    }
    if (!bars.empty()) panel.SetPlotX(static_cast<int>(bars.size()) - 1);
    panel.Close();
}

}  // namespace vorn
