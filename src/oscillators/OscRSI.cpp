#include "oscillators/OscRSI.h"

#include <optional>

#include "common/Context.h"
#include "oscillators/WindowFolds.h"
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
    if (period >= n) return;

    // Each pair of consecutive closes (j, j + 1) offers its rise or its fall
    // to the windows that hold it; a pair whose earlier close is 0 offers
    // neither. Adding 0 leaves a sum as it was, so every pair takes part in
    // both sums and every window sums its pairs in order, as a loop over the
    // window would. The change b - a in double is above 0 exactly when
    // a < b, and a - b is its negation.
    const int pairs = n - 1;
    double* const rises = windows::Scratch<double, 0>(static_cast<std::size_t>(pairs));
    double* const falls = windows::Scratch<double, 1>(static_cast<std::size_t>(pairs));
    float prev = bars[0].Close;
    for (int j = 0; j < pairs; ++j) {
        const float a = prev, b = bars[j + 1].Close;
        prev = b;
        const double d = a != 0 ? static_cast<double>(b) - a : 0.0;
        rises[j] = d > 0 ? d : 0.0;
        falls[j] = d < 0 ? -d : 0.0;
    }
    // The window of bar i: pairs i - period to i - 2.
    const int count = n - period;
    float* const riseSums = windows::Scratch<float, 2>(static_cast<std::size_t>(count));
    float* const fallSums = windows::Scratch<float, 3>(static_cast<std::size_t>(count));
    windows::Fold(rises, count, period - 1, 0.0f, riseSums, windows::AddRounded{});
    windows::Fold(falls, count, period - 1, 0.0f, fallSums, windows::AddRounded{});

    // A sum is 0 exactly when its window had no rise (or no fall): each one
    // is above 0. Two bars at a time where SSE2 is there, the same
    // operations lane by lane.
    int w = 0;
#if defined(__SSE2__)
    const __m128d p2 = _mm_set1_pd(period), one = _mm_set1_pd(1), hundred = _mm_set1_pd(100);
    const __m128 zero = _mm_setzero_ps(), hundredF = _mm_set1_ps(100);
    for (; w + 2 <= count; w += 2) {
        // Two sums, widened, each divided by the period and rounded to float.
        auto mean = [&](const float* sums) {
            return _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(windows::LoadTwo(sums)), p2));
        };
        const __m128 riseF = mean(riseSums + w), fallF = mean(fallSums + w);
        const __m128d ratio = _mm_div_pd(_mm_cvtps_pd(riseF), _mm_cvtps_pd(fallF));
        const __m128 rsi =
            _mm_cvtpd_ps(_mm_sub_pd(hundred, _mm_div_pd(hundred, _mm_add_pd(one, ratio))));
        // No fall: 100 after a rise, else 0.
        const __m128 noFall = _mm_cmpeq_ps(fallF, zero);
        const __m128 flat = _mm_and_ps(_mm_cmpneq_ps(riseF, zero), hundredF);
        const __m128 v = _mm_or_ps(_mm_and_ps(noFall, flat), _mm_andnot_ps(noFall, rsi));
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, v);
        out[static_cast<std::size_t>(period + w)] = lanes[0];
        out[static_cast<std::size_t>(period + w + 1)] = lanes[1];
    }
#endif
    for (; w < count; ++w) {
        const float rise = static_cast<float>(static_cast<double>(riseSums[w]) / period);
        const float fall = static_cast<float>(static_cast<double>(fallSums[w]) / period);
        out[static_cast<std::size_t>(period + w)] = RsiOf(rise, fall);
    }
}

void OscRSI(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.RsiP : cs.RsiPW;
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
