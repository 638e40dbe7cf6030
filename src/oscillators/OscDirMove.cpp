#include "oscillators/OscDirMove.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), DirMoveBar{});
    if (p < 1 || q < 1) return;
    // The ratios of every bar first, then the windows' sums of them, several
    // windows at once (each summed from its oldest ratio, as a loop over the
    // window would), then the indicators bar by bar.
    float* const ups = windows::Scratch<float, 0>(bars.size());
    float* const downs = windows::Scratch<float, 1>(bars.size());
    if (n > 0) ups[0] = downs[0] = 0;
    for (int i = 1; i < n; ++i) {
        const Bar& b = bars[i];
        const Bar& prev = bars[i - 1];
        const float up = static_cast<float>(static_cast<double>(b.High) - prev.High);
        const float down = static_cast<float>(static_cast<double>(prev.Low) - b.Low);
        // Without branches, which random moves would mispredict half the time.
        const bool rose = (up > 0) & (up > down);
        const bool fell = !rose & (down > 0) & (down > up);
        const float plusDM = rose ? up : 0.0f;
        const float minusDM = fell ? down : 0.0f;
        const double tr = std::max({std::abs(static_cast<double>(b.High) - b.Low),
                                    std::abs(static_cast<double>(b.High) - prev.Close),
                                    std::abs(static_cast<double>(b.Low) - prev.Close)});
        DirMoveBar& d = out[i];
        if (tr != 0) {
            // At most one side moved: one division, the other side's ratio
            // is 0 / tr, which is 0 unless tr is no number.
            const float moved = static_cast<float>(static_cast<double>(plusDM + minusDM) / tr);
            const float still = tr == tr ? 0.0f : static_cast<float>(0.0 / tr);
            d.UpRatio = plusDM != 0 ? moved : still;
            d.DownRatio = minusDM != 0 ? moved : still;
        }
        ups[i] = d.UpRatio;
        downs[i] = d.DownRatio;
    }
    if (p >= n) return;

    // The window of bar i: bars i - p + 1 to i, from bar p on.
    const int count = n - p;
    double* const upSums = windows::Scratch<double, 2>(static_cast<std::size_t>(count));
    double* const downSums = windows::Scratch<double, 3>(static_cast<std::size_t>(count));
    windows::Fold(ups + 1, count, p, 0.0, upSums, windows::AddWide{});
    windows::Fold(downs + 1, count, p, 0.0, downSums, windows::AddWide{});

    // The indicators' percentages, before rounding down, in a loop of their
    // own, so that the compiler takes several bars' divisions at once.
    for (int w = 0; w < count; ++w) {
        upSums[w] = upSums[w] / p * 100;
        downSums[w] = downSums[w] / p * 100;
    }

    const float a = static_cast<float>(2.0 / (q + 1));
    float adx = 0;
    for (int i = p; i < n; ++i) {
        DirMoveBar& d = out[i];
        d.PlusDI = static_cast<std::int16_t>(Int(upSums[i - p]));
        d.MinusDI = static_cast<std::int16_t>(Int(downSums[i - p]));
        const int both = d.PlusDI + d.MinusDI;
        if (both != 0)
            d.DX = static_cast<std::int16_t>(
                std::abs(Int(static_cast<double>(d.PlusDI - d.MinusDI) / both * 100)));

        // The ADX starts from the mean DX of the q bars after bar p, then
        // smooths bar by bar.
        const int after = i - p;
        if (after == q) {
            double sum = 0;
            for (int j = p + 1; j <= i; ++j) sum += out[j].DX;
            adx = static_cast<float>(sum / q);
        } else if (after > q) {
            adx = static_cast<float>(a * static_cast<double>(d.DX) + (1.0 - a) * adx);
            d.ADX = CInt(adx);
        }
    }
}

void OscDirMove(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const bool daily = DailyParameters(ctx.chartwin.ChartPeriod);
    int p = daily ? cs.DMA : cs.DMW;
    int q = daily ? cs.DMXA : cs.DMXW;
    if (p == 0) p = 10;
    if (q == 0) q = 10;
    ctx.chart.AvgCount = target.Chart.Series.BarCount;
    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    if (bars.size() < 2) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    const std::string title = "Directional Movement ( " + TitleNumber(p) + " period )    ADX " +
                              TitleNumber(q) + " period";
    if (!panel.FrameAndTitle(title, std::min(p, q))) return;

    std::vector<DirMoveBar> dm;
    DirectionalMovement(bars, p, q, dm);
    const int last = static_cast<int>(bars.size()) - 1;
    panel.CheckBarsFit(last);
    panel.SetPlotX(last);

    // The indicators' scale runs from 0 to the largest after bar p, the
    // ADX's over its non-zero values.
    float topDI = -100, topADX = -100, bottomADX = 10000;
    for (int i = p + 1; i <= last; ++i) {
        topDI =
            std::max({topDI, static_cast<float>(dm[i].PlusDI), static_cast<float>(dm[i].MinusDI)});
        if (dm[i].ADX == 0) continue;
        topADX = std::max<float>(topADX, dm[i].ADX);
        bottomADX = std::min<float>(bottomADX, dm[i].ADX);
    }
    // An ADX that stays 0 has no extremes of its own: it runs along the
    // band's bottom.
    if (topADX < bottomADX) topADX = bottomADX = 0;
    const double h = panel.BandHeight();
    const float kDI = static_cast<float>(topDI / h);
    float kADX = static_cast<float>((static_cast<double>(topADX) - bottomADX) / h);
    if (kADX == 0) kADX = 1;
    if (kDI == 0) {
        panel.Close();
        return;
    }
    const double bottom = panel.BandBottom();
    auto yDI = [&](double v) { return static_cast<float>(bottom - v / kDI); };
    auto yADX = [&](double v) { return static_cast<float>(bottom - (v - bottomADX) / kADX); };

    const bool fill = FlagIsTrue(cs.FillIn);
    panel.Picture().SetDrawStyle(DrawStyle::Solid);
    for (int i = 1; i <= last; ++i) {
        const double x = panel.BarX(i), px = panel.BarX(i - 1);
        const DirMoveBar &d = dm[i], &before = dm[i - 1];
        const float plusY = yDI(d.PlusDI), minusY = yDI(d.MinusDI);
        if (i > p + 1) {
            panel.Segment('H', px, yDI(before.PlusDI), x, plusY, osccolour::Up);
            panel.Segment('L', px, yDI(before.MinusDI), x, minusY, osccolour::Down);
        }
        if (fill) {
            if (plusY < minusY)
                panel.Segment('L', x, minusY, x, plusY, osccolour::Up);
            else
                panel.Segment('V', x, minusY, x, plusY, osccolour::Down);
        }
        if (i > p + q + 1)
            panel.Segment('H', px, yADX(before.ADX), x, yADX(d.ADX), osccolour::Line1);
    }
    panel.Close();
}

}  // namespace vorn
