#include "oscillators/OscRSI.h"

#include <optional>

#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The rise and the fall of each pair of consecutive closes (j, j + 1), 0
// where it has none; a pair whose earlier close is 0 offers neither.
VORN_INLINE inline void Changes(int pairs, const float* __restrict closes, double* __restrict rises,
                                double* __restrict falls) {
    for (int j = 0; j < pairs; ++j) {
        const float a = closes[j], b = closes[j + 1];
        const double d = a != 0 ? static_cast<double>(b) - a : 0.0;
        rises[j] = d > 0 ? d : 0.0;
        falls[j] = d < 0 ? -d : 0.0;
    }
}

// The RSI of each window's average rise and fall. With no fall the ratio is
// unbounded: the index stands at 100, or at 0 when nothing moved.
VORN_INLINE inline void Indexes(int count, int period, const float* __restrict riseSums,
                                const float* __restrict fallSums, float* __restrict out) {
    for (int w = 0; w < count; ++w) {
        const float rise = static_cast<float>(static_cast<double>(riseSums[w]) / period);
        const float fall = static_cast<float>(static_cast<double>(fallSums[w]) / period);
        const float rsi = static_cast<float>(100 - 100 / (1 + static_cast<double>(rise) / fall));
        out[w] = fall == 0 ? (rise != 0 ? 100.0f : 0.0f) : rsi;
    }
}

// Working storage of the RSI, kept per thread from call to call.
struct RsiScratch {
    std::vector<float> closes;
    std::vector<double> rises, falls;
    std::vector<float> riseSums, fallSums, indexes;
};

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
    using windows::Room;
    thread_local RsiScratch s;
    float* const closes = Room(s.closes, bars.size());
    double* const rises = Room(s.rises, static_cast<std::size_t>(pairs));
    double* const falls = Room(s.falls, static_cast<std::size_t>(pairs));
    for (int j = 0; j < n; ++j) closes[j] = bars[j].Close;
    // The window of bar i: pairs i - period to i - 2.
    const int count = n - period;
    float* const riseSums = Room(s.riseSums, static_cast<std::size_t>(count));
    float* const fallSums = Room(s.fallSums, static_cast<std::size_t>(count));
    float* const indexes = Room(s.indexes, static_cast<std::size_t>(count));
    windows::Run([=]() VORN_INLINE {
        Changes(pairs, closes, rises, falls);
        windows::Fold(rises, count, period - 1, 0.0f, riseSums, windows::AddRounded{});
        windows::Fold(falls, count, period - 1, 0.0f, fallSums, windows::AddRounded{});
        Indexes(count, period, riseSums, fallSums, indexes);
    });
    for (int w = 0; w < count; ++w) out[static_cast<std::size_t>(period + w)] = indexes[w];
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
