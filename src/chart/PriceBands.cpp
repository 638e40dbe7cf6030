/*
 * Computes band values by sliding a window of the last N closes over the series, then draws each
 * band as a chain of line segments over the drawn bar slots. Both band kinds share CloseWindow,
 * WindowMean and DrawBands; only the value formulas, window size and line style differ. Values are
 * computed afresh on every draw from the first AvgCount bars, and the percentage pass writes
 * filled-in closes back into the series before the window sees them.
 */
#include "chart/PriceBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "chart/BarSeries.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "platform/Errors.h"

namespace vorn {

namespace {

// The mean of a full window, summed in single precision.
template <size_t N>
float WindowMean(const std::array<float, N>& window) {
    float sum = 0;
    for (float v : window) sum += v;
    return sum / static_cast<float>(N);
}

// A window of the last N closes, oldest first.
template <size_t N>
class CloseWindow {
public:
    // Takes a close; true once the window is full.
    bool Add(float close) {
        // Once full, the oldest close is shifted out: with N = 3 and closes a, b, c, d the window
        // holds a, b, c after the third call and b, c, d after the fourth, both calls returning
        // true.
        if (fill_ == N) {
            for (size_t j = 1; j < N; ++j) closes_[j - 1] = closes_[j];
            closes_[N - 1] = close;
        } else {
            closes_[fill_++] = close;
        }
        return fill_ == N;
    }
    const std::array<float, N>& Closes() const { return closes_; }

private:
    std::array<float, N> closes_{};
    size_t fill_ = 0;
};

// The row of a band value on the chart's scale; none for a value of 0.
std::optional<std::int16_t> BandRow(const ChartDrawing& d, float value) {
    // Only exactly 0 marks a point with no place; any other value goes to the price mapping, whose
    // failures throw VbError out of here.
    if (value == 0) return std::nullopt;
    return d.chart.Price.ToY(value);
}

void DrawBands(ChartDrawing& d, const std::vector<BandValues>& bands, int window, DrawStyle style) {
    const ChartState& c = d.chart;
    const Colour colour = d.ColourOf(ColourRole::Bands);
    IPicture& pic = d.pic;
    std::optional<std::int16_t> lastUpper, lastLower;
    double lastX = 0;
    for (size_t k = 0; k < bands.size(); ++k) {
        // Band k belongs to bar window - 1 + k, so the first point lies under the window's last
        // bar: with window 10, spacing 6 and k 0, x is AvgStartX + 54.
        const double x = c.AvgStartX + static_cast<double>(window - 1 + k) * d.spacing;
        const std::optional<std::int16_t> upper = BandRow(d, bands[k].upper);
        const std::optional<std::int16_t> lower = BandRow(d, bands[k].lower);
        if (k == 0) {
            // The first segment of each band is one unit long.
            lastX = x - 1;
            lastUpper = upper;
            lastLower = lower;
        }
        pic.SetDrawStyle(style);
        if (upper && lastUpper) {
            pic.Line(lastX, *lastUpper, x, *upper, colour);
            d.rec.Shape('L', static_cast<float>(lastX), *lastUpper, static_cast<float>(x), *upper,
                        colour);
        }
        if (lower && lastLower) {
            pic.Line(lastX, *lastLower, x, *lower, colour);
            d.rec.Shape('L', static_cast<float>(lastX), *lastLower, static_cast<float>(x), *lower,
                        colour);
        }
        lastX = x;
        lastUpper = upper;
        lastLower = lower;
    }
    pic.SetDrawStyle(DrawStyle::Solid);
}

// The bars of the slots the chart drew.
std::span<Bar> DrawnBars(ChartState& c) {
    const size_t n =
        std::min(static_cast<size_t>(std::max<int>(c.AvgCount, 0)), c.Series.Bars.size());
    return {c.Series.Bars.data(), n};
}

}  // namespace

void BollingerBandValues(std::span<const Bar> bars, std::vector<BandValues>& out) {
    out.clear();
    CloseWindow<kBollingerWindow> window;
    for (const Bar& bar : bars) {
        if (!window.Add(bar.Close)) continue;
        const auto& closes = window.Closes();
        const float mean = WindowMean(closes);
        float squares = 0;
        for (float close : closes) {
            const float diff = close - mean;
            squares += diff * diff;
        }
        // Population deviation, divided by all 21 closes; 21 equal closes give width 0 and put
        // both bands on the mean.
        const float width = std::sqrt(squares / kBollingerWindow) * 2;
        out.push_back({mean + width, mean - width});
    }
}

void PercentBandValues(std::span<Bar> bars, float above, float below,
                       std::vector<BandValues>& out) {
    out.clear();
    CloseWindow<kPercentWindow> window;
    for (size_t k = 0; k < bars.size(); ++k) {
        // Filled in bar order, so a run of zeros all take the last nonzero close before them; a 0
        // in the first bar stays and enters the mean.
        if (bars[k].Close == 0 && k > 0) bars[k].Close = bars[k - 1].Close;
        if (!window.Add(bars[k].Close)) continue;
        const float mean = WindowMean(window.Closes());
        // With mean 50, above 5 and below 10 the bands are 52.5 and 45; a below of 100 makes the
        // lower band 0, which leaves it off the chart.
        out.push_back({mean * (1 + above / 100), mean * (100 - below) / 100});
    }
}

void DrawBollingerBands(ChartDrawing& d) {
    std::vector<BandValues> bands;
    BollingerBandValues(DrawnBars(d.chart), bands);
    try {
        DrawBands(d, bands, kBollingerWindow, DrawStyle::Solid);
    } catch (const VbError&) {
        d.pic.SetDrawStyle(DrawStyle::Solid);
    }
}

void DrawPercentBands(ChartDrawing& d) {
    std::vector<BandValues> bands;
    PercentBandValues(DrawnBars(d.chart), d.bandAbove, d.bandBelow, bands);
    DrawBands(d, bands, kPercentWindow, DrawStyle::DashDotDot);
}

}  // namespace vorn
