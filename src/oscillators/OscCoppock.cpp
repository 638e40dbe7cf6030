#include "oscillators/OscCoppock.h"

#include <algorithm>
#include <optional>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The change from `then` to `now` in percent of `then`, as a single.
float PercentChange(float now, float then) {
    return static_cast<float>((static_cast<double>(now) - then) / then * 100);
}

}  // namespace

void Coppock(std::span<const Bar> bars, int period, std::vector<std::int16_t>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), 0);
    if (period < 1) return;
    const float a = static_cast<float>(2.0 / (period + 1));
    // Bar `period` starts the average at 0: every sum up to it is 0.
    std::int16_t average = 0;
    for (int i = period + 1; i < n; ++i) {
        const float now = bars[i].Close, far = bars[i - period].Close,
                    near = bars[i - period + 1].Close;
        float sum = 0;
        if (now != 0 && far != 0 && near != 0)
            sum = PercentChange(now, far) + PercentChange(now, near);
        average = CInt(sum * static_cast<double>(a) + (1.0 - a) * average);
        out[i] = average;
    }
}

void OscCoppock(Context& ctx, const OscPanelTarget& target) {
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.CopD : cs.CopW;
    if (period == 0) return;
    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    if (bars.size() <= 2) return;
    BusyGuard busy(ctx.busy());

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    panel.Frame();
    panel.Title("Coppock    " + TitleNumber(period) + " Period");
    const OscPanel::TenthBand band = panel.TenthMarginBand();
    if (period < 0 || band.height <= 0) return;

    std::vector<std::int16_t> averages;
    Coppock(bars, period, averages);
    const int last = static_cast<int>(bars.size()) - 1;
    panel.CheckBarsFit(last);

    // The extremes take in every bar from `period` on, zeros included.
    float largest = 0, smallest = 100000;
    for (int i = period; i <= last; ++i) {
        largest = std::max<float>(largest, averages[i]);
        smallest = std::min<float>(smallest, averages[i]);
    }
    const float range = smallest < 0 ? largest - smallest : largest;
    const float u = static_cast<float>(static_cast<double>(range) / band.height);
    auto yOf = [&](double v) { return CInt(band.bottom - (v - smallest) / u); };
    // With no range every average is 0, so no bar has a point.
    const std::int16_t zeroY = u != 0 ? yOf(0) : 0;
    std::vector<std::optional<std::int16_t>> ys(averages.size());
    for (int i = 1; i <= last; ++i)
        if (averages[i] != 0) ys[i] = yOf(averages[i]);

    panel.LevelLines(Str(largest), Str(smallest), zeroY);
    panel.Picture().SetDrawStyle(DrawStyle::Solid);

    // The line bridges bars whose average is 0; its first segment ends no
    // earlier than bar period + 3.
    std::optional<int> previous;
    for (int i = 1; i <= last; ++i) {
        if (!ys[i]) continue;
        if (i > period + 2 && previous)
            panel.Segment('H', panel.BarX(*previous), *ys[*previous], panel.BarX(i), *ys[i],
                          ColourRole::OscLine1);
        previous = i;
    }
    panel.SetPlotX(last);
    ctx.shell.CallerCode = Caller::None;
    panel.Close();
}

}  // namespace vorn
