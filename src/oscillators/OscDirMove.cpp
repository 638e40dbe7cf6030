#include "oscillators/OscDirMove.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The form taken bar by bar, for a series whose indicators do not fit 16
// bits (or whose ADX leaves 0 to 100): it rounds, and throws, where the form
// below cannot.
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

#if defined(__SSE2__)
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

// The loop below writes whole entries.
static_assert(sizeof(DirMoveBar) == 16 && offsetof(DirMoveBar, PlusDI) == 8 &&
              offsetof(DirMoveBar, ADX) == 14);

// Four bars' doubles, two to a register. Each operation does to every lane
// what the plain code does to one bar (the same IEEE operations, rounded to
// nearest), so the lanes give, bit for bit, what a loop over the bars gives.
struct Quad {
    __m128d lo, hi;
};

inline Quad Splat(double v) {
    const __m128d r = _mm_set1_pd(v);
    return {r, r};
}
inline void Store(double* p, Quad v) {
    _mm_storeu_pd(p, v.lo);
    _mm_storeu_pd(p + 2, v.hi);
}
inline Quad operator+(Quad a, Quad b) {
    return {_mm_add_pd(a.lo, b.lo), _mm_add_pd(a.hi, b.hi)};
}
inline Quad operator-(Quad a, Quad b) {
    return {_mm_sub_pd(a.lo, b.lo), _mm_sub_pd(a.hi, b.hi)};
}
inline Quad operator*(Quad a, Quad b) {
    return {_mm_mul_pd(a.lo, b.lo), _mm_mul_pd(a.hi, b.hi)};
}
inline Quad operator/(Quad a, Quad b) {
    return {_mm_div_pd(a.lo, b.lo), _mm_div_pd(a.hi, b.hi)};
}
// A mask: all bits set in a lane where a < b.
inline Quad Less(Quad a, Quad b) {
    return {_mm_cmplt_pd(a.lo, b.lo), _mm_cmplt_pd(a.hi, b.hi)};
}
inline Quad And(Quad m, Quad a) {
    return {_mm_and_pd(m.lo, a.lo), _mm_and_pd(m.hi, a.hi)};
}
// a > b ? a : b (MAXPD).
inline Quad Larger(Quad a, Quad b) {
    return {_mm_max_pd(a.lo, b.lo), _mm_max_pd(a.hi, b.hi)};
}
inline Quad Abs(Quad a) {
    const __m128d sign = _mm_set1_pd(-0.0);
    return {_mm_andnot_pd(sign, a.lo), _mm_andnot_pd(sign, a.hi)};
}
// Towards zero, for values that fit 32 bits; `whole` gets them as four
// 32-bit whole numbers.
inline Quad Truncated(Quad a, __m128i& whole) {
    const __m128i lo = _mm_cvttpd_epi32(a.lo), hi = _mm_cvttpd_epi32(a.hi);
    whole = _mm_unpacklo_epi64(lo, hi);
    return {_mm_cvtepi32_pd(lo), _mm_cvtepi32_pd(hi)};
}

// Bars in a step of the loop below, and how far the ADX's smoothing runs
// behind the indicators in it.
constexpr int kStep = 4;
constexpr int kLag = 8;

// Every entry of bars p to n - 1 (from their windows' sums of ratios,
// `sums[w]` being bar p + w's, holding kStep - 1 more), with the ratios of
// `upRatios` and `downRatios`; `terms` is working storage. Gives
// false where a value does not fit. The ratios are not below 0, so neither
// are the sums nor the indicators: Int is the whole part there, and DX, the
// rounded-down share, lies between -100 and 100 before it is made positive.
//
// The ADX starts from the mean DX of the q bars after bar p, then smooths
// bar by bar, each step waiting for the one before; it runs in the same
// loop a few bars behind the indicators, so that the processor does their
// work while each step waits. The smoothed values stay between 0 and 100 (as
// DX does), where CInt is the sum with 2^52 and back.
bool Entries(int n, int p, int q, const float* upRatios, const float* downRatios,
             const windows::Pair* sums, double* terms, DirMoveBar* o) {
    const float a = static_cast<float>(2.0 / (q + 1));
    const double rest = 1.0 - a;
    const int firstAdx = p + q + 1;
    const Quad period = Splat(p), hundred = Splat(100.0), one = Splat(1.0);
    const Quad limit = Splat(32768.0), weight = Splat(a);
    __m128d fits = _mm_castsi128_pd(_mm_set1_epi32(-1));
    int j = firstAdx;  // the next bar to smooth
    float adx = 0;
    double low = 0, high = 0;
    auto smooth = [&](int upTo) {
        if (j < upTo && j == firstAdx) {
            double sum = 0;
            for (int i = p + 1; i < firstAdx; ++i) sum += o[i].DX;
            adx = static_cast<float>(sum / q);
        }
        for (; j < upTo; ++j) {
            adx = static_cast<float>(terms[j] + rest * adx);
            const double v = adx;
            low = std::min(low, v);
            high = std::max(high, v);
            o[j].ADX = static_cast<std::int16_t>((v + windows::kTwo52) - windows::kTwo52);
        }
    };
    for (int t = p; t < n; t += kStep) {
        // The windows' sums: up in each pair's first lane, down in its second.
        const double* const w = &sums[t - p].a;
        const __m128d w0 = _mm_load_pd(w), w1 = _mm_load_pd(w + 2), w2 = _mm_load_pd(w + 4),
                      w3 = _mm_load_pd(w + 6);
        const Quad upSum = {_mm_unpacklo_pd(w0, w1), _mm_unpacklo_pd(w2, w3)};
        const Quad downSum = {_mm_unpackhi_pd(w0, w1), _mm_unpackhi_pd(w2, w3)};
        const Quad upShare = upSum / period * hundred;
        const Quad downShare = downSum / period * hundred;
        const Quad fit = And(Less(upShare, limit), Less(downShare, limit));
        fits = _mm_and_pd(fits, _mm_and_pd(fit.lo, fit.hi));
        __m128i plusDI, minusDI, dxs, whole;
        const Quad plus = Truncated(upShare, plusDI), minus = Truncated(downShare, minusDI);
        // DX is 0 when both are: 0 / 1 rounds down to 0.
        const Quad share = (plus - minus) / Larger(plus + minus, one) * hundred;
        const Quad towardsZero = Truncated(share, whole);
        const Quad dx = Abs(towardsZero - And(Less(share, towardsZero), one));
        Truncated(dx, dxs);
        Store(terms + t, weight * dx);

        // The four entries, the ADX 0 until the smoothing reaches them.
        const __m128i di = _mm_packs_epi32(plusDI, minusDI);
        const __m128i pairs = _mm_unpacklo_epi16(di, _mm_unpackhi_epi64(di, di));
        const __m128i dxAdx = _mm_unpacklo_epi16(_mm_packs_epi32(dxs, dxs), _mm_setzero_si128());
        const __m128i ints01 = _mm_unpacklo_epi32(pairs, dxAdx);
        const __m128i ints23 = _mm_unpackhi_epi32(pairs, dxAdx);
        const __m128 ups = _mm_loadu_ps(upRatios + t), downs = _mm_loadu_ps(downRatios + t);
        const __m128i ratios01 = _mm_castps_si128(_mm_unpacklo_ps(ups, downs));
        const __m128i ratios23 = _mm_castps_si128(_mm_unpackhi_ps(ups, downs));
        __m128i* const to = reinterpret_cast<__m128i*>(o + t);
        const int here = n - t;
        _mm_storeu_si128(to, _mm_unpacklo_epi64(ratios01, ints01));
        if (here > 1) _mm_storeu_si128(to + 1, _mm_unpackhi_epi64(ratios01, ints01));
        if (here > 2) _mm_storeu_si128(to + 2, _mm_unpacklo_epi64(ratios23, ints23));
        if (here > 3) _mm_storeu_si128(to + 3, _mm_unpackhi_epi64(ratios23, ints23));

        smooth(std::min(n, t + kStep - kLag));
    }
    smooth(n);
    return _mm_movemask_pd(fits) == 3 && low >= 0 && high <= 100;
}

}  // namespace
#endif

void DirectionalMovement(std::span<const Bar> bars, int p, int q, std::vector<DirMoveBar>& out) {
    const int n = static_cast<int>(bars.size());
#if defined(__SSE2__)
    if (p >= 1 && q >= 1 && p < n) {
        // The ratios of every bar in a loop of their own, so that the
        // compiler takes several bars per instruction, in the same
        // operations as a loop over the bars would; the windows' sums
        // several windows at once (each summed from its oldest ratio); then
        // the entries. Each array holds kStep more, 0, for the last step.
        const std::size_t size = bars.size() + kStep;
        float* const highs = windows::Scratch<float, 0>(size);
        float* const lows = windows::Scratch<float, 1>(size);
        float* const closes = windows::Scratch<float, 2>(size);
        float* const upRatios = windows::Scratch<float, 3>(size);
        float* const downRatios = windows::Scratch<float, 4>(size);
        windows::Pair* const ratios = windows::Scratch<windows::Pair, 5>(size);
        windows::Pair* const sums = windows::Scratch<windows::Pair, 6>(size);
        double* const terms = windows::Scratch<double, 7>(size);
        for (int i = 0; i < n; ++i) {
            highs[i] = bars[i].High;
            lows[i] = bars[i].Low;
            closes[i] = bars[i].Close;
        }
        const int count = n - p + kStep - 1;  // windows, the last step's included
        windows::Run([=]() VORN_INLINE {
            Ratios(n, highs, lows, closes, upRatios, downRatios);
            for (int i = n; i < n + kStep; ++i) upRatios[i] = downRatios[i] = 0;
            for (int i = 0; i < n + kStep; ++i) ratios[i] = {upRatios[i], downRatios[i]};
            return 0;
        });
        // Each window's up and down sums side by side.
        windows::Fold(ratios + 1, count, p, windows::Pair{}, sums, windows::AddPairs{});
        out.resize(bars.size());
        DirMoveBar* const o = out.data();
        for (int i = 0; i < p; ++i) o[i] = {upRatios[i], downRatios[i], 0, 0, 0, 0};
        if (Entries(n, p, q, upRatios, downRatios, sums, terms, o)) return;
    }
#endif
    if (p < 1 || q < 1) {
        out.assign(bars.size(), DirMoveBar{});
        return;
    }
    DirectionalMovementByBar(bars, p, q, out);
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
