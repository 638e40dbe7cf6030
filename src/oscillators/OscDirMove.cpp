#include "oscillators/OscDirMove.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The form taken bar by bar, for a series whose indicators do not fit 16
// bits (or whose ADX would not fit CInt): it rounds, and throws, where the
// form below cannot.
void DirectionalMovementByBar(std::span<const Bar> bars, int p, int q,
                              std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), DirMoveBar{});
    // The ratios of every bar first, then the windows' sums of them, several
    // windows at once (each summed from its oldest ratio, as a loop over the
    // window would), then the indicators bar by bar.
    float* const ups = windows::Scratch<float, 10>(bars.size());
    float* const downs = windows::Scratch<float, 11>(bars.size());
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
    double* const upSums = windows::Scratch<double, 12>(static_cast<std::size_t>(count));
    double* const downSums = windows::Scratch<double, 13>(static_cast<std::size_t>(count));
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

}  // namespace

namespace {

// The ratios of bars 1 on (bar 0 has none), without branches.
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
        // The largest of the three, the first one kept on a tie (and when
        // one is no number), as std::max over the list keeps it.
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

// +DI, -DI and DX of `count` bars from their windows' sums of ratios; gives
// non-zero where one of them does not fit.
VORN_INLINE inline int Indicators(int count, int p, const double* __restrict upSums,
                                  const double* __restrict downSums,
                                  std::int16_t* __restrict plusDI, std::int16_t* __restrict minusDI,
                                  std::int16_t* __restrict dx) {
    int refused = 0;
    for (int w = 0; w < count; ++w) {
        plusDI[w] = windows::RoundedDown(upSums[w] / p * 100, refused);
        minusDI[w] = windows::RoundedDown(downSums[w] / p * 100, refused);
    }
    for (int w = 0; w < count; ++w) {
        const int plus = plusDI[w], minus = minusDI[w];
        // DX is 0 when both are: (+DI - -DI) x 0 / 1 rounds down to 0.
        const double both = plus + minus;
        const double any = both != 0 ? 1.0 : 0.0;
        const double share =
            static_cast<double>(plus - minus) * any / (both != 0 ? both : 1.0) * 100;
        dx[w] = static_cast<std::int16_t>(std::abs(windows::RoundedDown(share, refused)));
    }
    return refused;
}

}  // namespace

void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
    if (p < 1 || q < 1 || n < 2 || p >= n) {
        out.assign(bars.size(), DirMoveBar{});
        if (p < 1 || q < 1) return;
        DirectionalMovementByBar(bars, p, q, out);
        return;
    }
    // Every quantity of every bar in a loop of its own, so that the compiler
    // takes several bars per instruction, in the same operations as a loop
    // over the bars would; the windows' sums several windows at once (each
    // summed from its oldest ratio); only the ADX's smoothing, each step of
    // which needs the one before, goes bar by bar.
    const std::size_t size = bars.size();
    float* const highs = windows::Scratch<float, 0>(size);
    float* const lows = windows::Scratch<float, 1>(size);
    float* const closes = windows::Scratch<float, 2>(size);
    float* const upRatios = windows::Scratch<float, 3>(size);
    float* const downRatios = windows::Scratch<float, 4>(size);
    double* const ups = windows::Scratch<double, 5>(size);
    double* const downs = windows::Scratch<double, 6>(size);
    double* const upSums = windows::Scratch<double, 7>(size);
    double* const downSums = windows::Scratch<double, 8>(size);
    std::int16_t* const di = windows::Scratch<std::int16_t, 9>(3 * size);
    std::int16_t* const plusDI = di;
    std::int16_t* const minusDI = di + size;
    std::int16_t* const dx = di + 2 * size;
    for (int i = 0; i < n; ++i) {
        highs[i] = bars[i].High;
        lows[i] = bars[i].Low;
        closes[i] = bars[i].Close;
    }

    // The window of bar i: bars i - p + 1 to i, from bar p on.
    const int count = n - p;
    const int firstAdx = p + q + 1;  // the first bar with an ADX
    const int bad = windows::Run([=]() VORN_INLINE {
        Ratios(n, highs, lows, closes, upRatios, downRatios);
        for (int i = 0; i < n; ++i) {
            ups[i] = upRatios[i];
            downs[i] = downRatios[i];
        }
        windows::Fold(ups + 1, count, p, 0.0, upSums, windows::AddDouble{});
        windows::Fold(downs + 1, count, p, 0.0, downSums, windows::AddDouble{});
        for (int i = 0; i < p; ++i) plusDI[i] = minusDI[i] = dx[i] = 0;
        return Indicators(count, p, upSums, downSums, plusDI + p, minusDI + p, dx + p);
    });
    if (bad) {
        DirectionalMovementByBar(bars, p, q, out);
        return;
    }

    // The ADX starts from the mean DX of the q bars after bar p, then
    // smooths bar by bar; the smoothed value runs unrounded. Each step of the
    // smoothing waits for the one before: the rest of each bar's work (its
    // entry, the rounding) takes place meanwhile.
    out.resize(size);
    DirMoveBar* const o = out.data();
    const int before = std::min(n, firstAdx);
    for (int i = 0; i < before; ++i)
        o[i] = {upRatios[i], downRatios[i], plusDI[i], minusDI[i], dx[i], 0};
    if (firstAdx < n) {
        double sum = 0;
        for (int j = p + 1; j < firstAdx; ++j) sum += dx[j];
        float s = static_cast<float>(sum / q);
        const float a = static_cast<float>(2.0 / (q + 1));
        const double rest = 1.0 - a;
        int refused = 0;
        for (int i = firstAdx; i < n; ++i) {
            s = static_cast<float>(a * static_cast<double>(dx[i]) + rest * s);
            o[i] = {upRatios[i], downRatios[i], plusDI[i],
                    minusDI[i],  dx[i],         windows::RoundedInt(s, refused)};
        }
        if (refused) DirectionalMovementByBar(bars, p, q, out);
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
