/*
 * Turns the last two values of the Stochastic, Williams %R, Rate of Change or Momentum, or RSI
 * into a chart-scan signal. Each signal function computes its values and maps each one to a panel
 * row on its own scale through RowOf. It then passes the pair, with its overbought and oversold
 * rows, to ClassifySignal, whose first matching test decides the result. Classify turns a missing
 * row into None, and ScanSignalText gives the text shown for a result.
 */
#include "oscillators/ScanSignals.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "oscillators/OscRSI.h"
#include "oscillators/OscWilliams.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

using Row = std::optional<std::int32_t>;

// A panel position rounded to a whole row (halves to even); nothing when it
// is no number or lies beyond 32 bits.
Row RowOf(double y) {
    if (!std::isfinite(y)) return std::nullopt;
    const double r = RoundHalfEven(y);
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

ScanSignal Classify(Row L, Row R, std::int32_t OBr, std::int32_t OSr, SignalKinds kinds) {
    if (!L || !R) return ScanSignal::None;
    return ClassifySignal(*L, *R, OBr, OSr, kinds);
}

// %K of bar j over bars j - k to j, rounded; nothing for a window without
// highs and lows.
std::optional<double> PercentK(std::span<const Bar> bars, int j, int k) {
    // The extremes start from the first bar of the window. The window counts only when at least
    // one of its bars has a non-zero high or low.
    float hi = bars[static_cast<size_t>(j - k)].High, lo = bars[static_cast<size_t>(j - k)].Low;
    bool anyPrice = false;
    for (int i = j - k; i <= j; ++i) {
        const Bar& b = bars[static_cast<size_t>(i)];
        if (b.High > hi) hi = b.High;
        if (b.Low < lo) lo = b.Low;
        anyPrice = anyPrice || b.High != 0 || b.Low != 0;
    }
    if (!anyPrice) return std::nullopt;
    const float range = hi - lo;
    const float num = bars[static_cast<size_t>(j)].Close - lo;
    // In a flat window the numerator is scaled by 100 without dividing.
    const float pk = range != 0 ? num / range * 100.0f : num * 100.0f;
    if (!std::isfinite(pk)) return std::nullopt;
    return RoundHalfEven(pk);
}

}  // namespace

const char* ScanSignalText(ScanSignal s) {
    switch (s) {
        case ScanSignal::OB:
            return "OB";
        case ScanSignal::CutOBUp:
            return "Cut OB UP";
        case ScanSignal::OS:
            return "OS";
        case ScanSignal::CutOSDn:
            return "Cut OS DN";
        case ScanSignal::CutOBDn:
            return "Cut OB DN";
        case ScanSignal::CutOSUp:
            return "Cut OS UP";
        case ScanSignal::None:
            break;
    }
    // Any value not listed also gives an empty string.
    return "";
}

ScanSignal ClassifySignal(std::int32_t L, std::int32_t R, std::int32_t OBr, std::int32_t OSr,
                          SignalKinds kinds) {
    auto when = [](bool asked, ScanSignal s) { return asked ? s : ScanSignal::None; };
    // The tests run in order, so a pair in the overbought zone never reaches the oversold tests. A
    // smaller row is a higher value: with OBr 47, R 50 and L 45, the value rose into the zone and
    // gives CutOBUp.
    if (L <= OBr && R > OBr) return when(kinds.OB || kinds.CutOB, ScanSignal::CutOBUp);
    if (L <= OBr) return when(kinds.OB, ScanSignal::OB);
    if (L >= OSr && R < OSr) return when(kinds.OS || kinds.CutOS, ScanSignal::CutOSDn);
    if (L >= OSr) return when(kinds.OS, ScanSignal::OS);
    // Here both rows lie between the zones, so R at or above the overbought row means the value
    // has just left it.
    if (R <= OBr) return when(kinds.CutOB, ScanSignal::CutOBDn);
    if (R >= OSr) return when(kinds.CutOS, ScanSignal::CutOSUp);
    return ScanSignal::None;
}

ScanSignal StochasticSignal(std::span<const Bar> bars, int k, SignalKinds kinds) {
    const int barCount = static_cast<int>(bars.size()) - 1;
    // barCount is the last index. Requiring k + 2 keeps the window of bar barCount - 1, which
    // starts at barCount - 1 - k, from reaching bar 0.
    if (!kinds.Any() || k < 1 || barCount < k + 2) return ScanSignal::None;
    const float s = 100.0f / 99.0f;
    auto row = [&](int j) -> Row {
        const std::optional<double> pk = PercentK(bars, j, k);
        if (!pk) return std::nullopt;
        // %K 100 lands on row 22 and %K 0 on row 121.
        return RowOf(121.0f - static_cast<float>(*pk) / s);
    };
    // L is the last bar's row and R the row of the bar before it.
    return Classify(row(barCount), row(barCount - 1), 47, 96, kinds);
}

ScanSignal WilliamsSignal(std::span<const Bar> bars, int n, SignalKinds kinds) {
    const int barCount = static_cast<int>(bars.size()) - 1;
    if (!kinds.Any() || n < 1 || barCount <= n) return ScanSignal::None;
    std::vector<OscValue> values;
    WilliamsR(bars, n, true, values);
    ThreePointMean mean;
    int rowsBefore = 0;  // rows computed before the last bar
    std::int16_t before = 0;
    for (int j = n; j <= barCount; ++j) {
        // before holds the smoothed row after bar barCount - 1, read before the last bar's row is
        // added. When the last bar has no value, L equals R.
        if (j == barCount) before = mean.Current;
        const OscValue& v = values[static_cast<size_t>(j)];
        if (!v) continue;
        const Row r = RowOf(*v * 1.18f + 13.0f);
        // A row beyond 16 bits cancels the whole signal, not just that bar.
        if (!r || *r > std::numeric_limits<std::int16_t>::max() ||
            *r < std::numeric_limits<std::int16_t>::min())
            return ScanSignal::None;
        mean.Add(static_cast<std::int16_t>(*r));
        if (j < barCount) ++rowsBefore;
    }
    // With fewer than three rows before the last bar, before would not yet be a mean.
    if (rowsBefore < 3) return ScanSignal::None;
    return ClassifySignal(mean.Current, before, 25, 119, kinds);
}

ScanSignal ChangeSignal(std::span<const Bar> bars, int p, ChangeKind kind, SignalKinds kinds) {
    const int barCount = static_cast<int>(bars.size()) - 1;
    if (!kinds.Any() || p < 1 || barCount <= p) return ScanSignal::None;
    // v(p) = 0, then one value a bar; a bar without both closes repeats the one before.
    float last = 0, previous = 0, m = 0;
    for (int j = p + 1; j <= barCount; ++j) {
        const float newer = bars[static_cast<size_t>(j)].Close;
        const float older = bars[static_cast<size_t>(j - p)].Close;
        // Once the loop ends, previous holds the value after bar barCount - 1 and last the value
        // after the last bar.
        previous = last;
        if (newer != 0 && older != 0) {
            const float d = newer - older;
            last = kind == ChangeKind::RateOfChange ? d / newer * 100.0f : d * 100.0f;
        }
        if (std::fabs(last) > m) m = std::fabs(last);
    }
    if (m == 0 || !std::isfinite(m) || 0.8 * m > 32766) return ScanSignal::None;

    // There are 118 rows across a span of 2M, so -M maps to row 131 and M to row 13. With M 10,
    // the levels 8 and -8 give rows 25 and 119.
    const float s = 2 * m / 118;
    auto row = [&](double v) { return RowOf(131.0f - static_cast<float>(v + m) / s); };
    double top = RoundHalfEven(0.8 * m), bottom = RoundHalfEven(-0.8 * m);
    // With M 0.5, round(0.4) is 0, so the level stays at 0.4 and the overbought zone keeps a
    // width.
    if (!(top > 0 && top <= m)) top = 0.8 * m;
    if (!(bottom < 0 && bottom >= -m)) bottom = -0.8 * m;
    const Row OBr = row(top), OSr = row(bottom);
    if (!OBr || !OSr) return ScanSignal::None;
    return Classify(row(last), row(previous), *OBr, *OSr, kinds);
}

ScanSignal RsiSignal(std::span<const Bar> bars, int p, SignalKinds kinds) {
    const int barCount = static_cast<int>(bars.size()) - 1;
    if (!kinds.Any() || p < 1 || barCount < p + 2) return ScanSignal::None;
    std::vector<OscValue> values;
    RelativeStrength(bars, p, values);
    auto row = [&](int j) -> Row {
        const OscValue& v = values[static_cast<size_t>(j)];
        if (!v) return std::nullopt;
        // A bar without an RSI value gives no row, and so no signal.
        return RowOf(131.0f - *v * 1.19f);
    };
    return Classify(row(barCount), row(barCount - 1), 48, 95, kinds);
}

}  // namespace vorn
