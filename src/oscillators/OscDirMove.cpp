#include "oscillators/OscDirMove.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The indicator of a window's summed ratios: whole percent, rounded down.
std::int16_t Indicator(double ratioSum, int p) {
    return static_cast<std::int16_t>(Int(ratioSum / p * 100));
}

}  // namespace

void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), DirMoveBar{});
    if (p < 1 || q < 1) return;
    const float a = static_cast<float>(2.0 / (q + 1));
    float adx = 0;
    for (int i = 1; i < n; ++i) {
        const Bar& b = bars[i];
        const Bar& prev = bars[i - 1];
        const float up = static_cast<float>(static_cast<double>(b.High) - prev.High);
        const float down = static_cast<float>(static_cast<double>(prev.Low) - b.Low);
        float plusDM = 0, minusDM = 0;
        if (up > 0 && up > down)
            plusDM = up;
        else if (down > 0 && down > up)
            minusDM = down;
        const double tr = std::max({std::abs(static_cast<double>(b.High) - b.Low),
                                    std::abs(static_cast<double>(b.High) - prev.Close),
                                    std::abs(static_cast<double>(b.Low) - prev.Close)});
        DirMoveBar& d = out[i];
        if (tr != 0) {
            d.UpRatio = static_cast<float>(plusDM / tr);
            d.DownRatio = static_cast<float>(minusDM / tr);
        }
        if (i < p) continue;

        double upSum = 0, downSum = 0;
        for (int j = i - p + 1; j <= i; ++j) {
            upSum += out[j].UpRatio;
            downSum += out[j].DownRatio;
        }
        d.PlusDI = Indicator(upSum, p);
        d.MinusDI = Indicator(downSum, p);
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
    const bool daily = DailyParameters(ctx.chartwin.PeriodCode);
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
