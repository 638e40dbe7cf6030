#include "oscillators/OscDirMove.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "oscillators/DirMoveEntries.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The ratios of bars 1 on (bar 0 has none), without branches, which random
// moves would mispredict half the time.
VORN_INLINE inline void Ratios(int n, const float* __restrict highs, const float* __restrict lows,
                               const float* __restrict closes, float* __restrict upRatios,
                               float* __restrict downRatios) {
    upRatios[0] = downRatios[0] = 0;
    for (int i = 1; i < n; ++i) {
        const float up = static_cast<float>(static_cast<double>(highs[i]) - highs[i - 1]);
        const float down = static_cast<float>(static_cast<double>(lows[i - 1]) - lows[i]);
        const bool rose = (up > 0) & (up > down);
        const bool fell = !rose & (down > 0) & (down > up);
        const float plusDM = rose ? up : 0.0f;
        const float minusDM = fell ? down : 0.0f;
        // The true range: the largest of the three, the first one kept on a
        // tie (and when one is no number), as std::max over the list keeps it.
        const double a = std::fabs(static_cast<double>(highs[i]) - lows[i]);
        const double b = std::fabs(static_cast<double>(highs[i]) - closes[i - 1]);
        const double c = std::fabs(static_cast<double>(lows[i]) - closes[i - 1]);
        const double ab = a < b ? b : a;
        const double tr = ab < c ? c : ab;
        const bool moved = tr != 0;
        const double by = moved ? tr : 1.0;
        const float upRatio = static_cast<float>(plusDM / by);
        const float downRatio = static_cast<float>(minusDM / by);
        upRatios[i] = moved ? upRatio : 0.0f;
        downRatios[i] = moved ? downRatio : 0.0f;
    }
}

// Working storage of the Directional Movement, kept per thread from call to
// call; each array holds kStep more than the bars, 0, for the last step of
// the entries.
struct DirMoveScratch {
    std::vector<float> highs, lows, closes, upRatios, downRatios;
    // Each bar's two ratios side by side, and each window's two sums.
    std::vector<windows::Pair> ratios, sums;
    std::vector<double> adxTerms;
};

}  // namespace

void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
    if (p < 1 || q < 1) {
        out.assign(bars.size(), DirMoveBar{});
        return;
    }
    using dirmove::kStep;
    using windows::Room;
    thread_local DirMoveScratch s;
    // The ratios of every bar in a loop of their own, so that the compiler
    // takes several bars per instruction, in the same operations as a loop
    // over the bars would; the windows' sums several windows at once (each
    // summed from its oldest ratio); then the entries.
    const std::size_t size = bars.size() + kStep;
    float* const highs = Room(s.highs, size);
    float* const lows = Room(s.lows, size);
    float* const closes = Room(s.closes, size);
    float* const upRatios = Room(s.upRatios, size);
    float* const downRatios = Room(s.downRatios, size);
    windows::Pair* const ratios = Room(s.ratios, size);
    for (int i = 0; i < n; ++i) {
        highs[i] = bars[i].High;
        lows[i] = bars[i].Low;
        closes[i] = bars[i].Close;
    }
    windows::Run([=]() VORN_INLINE {
        if (n > 0) Ratios(n, highs, lows, closes, upRatios, downRatios);
        for (int i = n; i < n + kStep; ++i) upRatios[i] = downRatios[i] = 0;
        for (int i = 0; i < n + kStep; ++i) ratios[i] = {upRatios[i], downRatios[i]};
        return 0;
    });
    out.resize(bars.size());
    DirMoveBar* const o = out.data();
    for (int i = 0; i < std::min(p, n); ++i) o[i] = {upRatios[i], downRatios[i], 0, 0, 0, 0};
    if (p >= n) return;

    // Each window's up and down sums side by side: the window of bar i is
    // bars i - p + 1 to i, from bar p on.
    const int count = n - p + kStep - 1;  // windows, the last step's included
    windows::Pair* const sums = Room(s.sums, size);
    windows::Fold(ratios + 1, count, p, windows::Pair{}, sums, windows::AddPairs{});
    if (dirmove::EntriesSse2(n, p, q, upRatios, downRatios, sums, Room(s.adxTerms, size), o))
        return;
    // A series whose indicators do not fit 16 bits (or whose ADX leaves 0 to
    // 100) is taken bar by bar, which rounds, and throws, where the entries
    // above cannot.
    for (int i = p; i < n; ++i) o[i] = {upRatios[i], downRatios[i], 0, 0, 0, 0};
    dirmove::Entries(n, p, q, sums, o);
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
