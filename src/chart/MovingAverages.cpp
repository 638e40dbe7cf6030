/*
 * Computes moving averages over the chart y positions of the bar closes and draws each as joined
 * line segments, recording every segment as a drawing step. DrawChartAverages walks the configured
 * periods. For each one it calls DrawAverageLine, which takes AvgCount slots of AvgY from slot 1,
 * has MovingAverageLine compute the average at each point, and joins consecutive points at the bar
 * spacing from AvgStartX.
 */
#include "chart/MovingAverages.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

void MovingAverageLine(std::span<const std::int16_t> values, int period, bool exponential,
                       std::vector<std::int16_t>& out) {
    out.assign(values.size(), 0);
    // Too few values leave every point 0: 3 values with period 5 draw nothing.
    if (period <= 0 || values.size() < static_cast<size_t>(period)) return;
    const auto n = static_cast<size_t>(period);
    std::int32_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += values[i];
    // The seed is the simple average of the first n values: 10, 11, 13 with period 3 give 34 / 3 =
    // 11.33, stored as 11 at index 2.
    std::int16_t average = CInt(sum / static_cast<double>(n));
    out[n - 1] = average;
    if (exponential) {
        // Period 3 gives k = 0.5, so each point is half the new value plus half the previous
        // average.
        const float k = 2.0f / static_cast<float>(period + 1);
        for (size_t i = n; i < values.size(); ++i) {
            const float a = static_cast<float>(values[i]) * k;
            const float b = (1 - k) * static_cast<float>(average);
            average = CInt(a + b);
            out[i] = average;
        }
    } else {
        for (size_t i = n; i < values.size(); ++i) {
            // Adding the newest value and dropping the one n back keeps sum over exactly the last
            // n values.
            sum += values[i] - values[i - n];
            out[i] = CInt(sum / static_cast<double>(n));
        }
    }
}

void DrawAverageLine(ChartDrawing& d, int period, Colour colour, bool exponential) {
    const ChartState& c = d.chart;
    if (period <= 0 || c.AvgCount < 1) return;
    // AvgY is indexed from 1, so slot 0 is skipped.
    const std::span<const std::int16_t> values(c.AvgY.data() + 1, static_cast<size_t>(c.AvgCount));
    std::vector<std::int16_t> line;
    MovingAverageLine(values, period, exponential, line);
    const char kind = c.AverageNo == 1 ? 'L' : 'H';
    std::int16_t lastX = 0, lastY = 0;
    // Index period - 1 is the first one holding an average.
    for (size_t i = static_cast<size_t>(period) - 1; i < line.size(); ++i) {
        const std::int16_t x = CInt(c.AvgStartX + static_cast<double>(i) * d.spacing);
        const std::int16_t y = line[i];
        // lastY starts at 0, so the first point only sets the start; any later point at y 0 leaves
        // out the segment that starts from it.
        if (lastY != 0) {
            d.pic.Line(lastX, lastY, x, y, colour);
            d.rec.Shape(kind, lastX, lastY, x, y, colour);
        }
        lastX = x;
        lastY = y;
    }
}

void DrawChartAverages(ChartDrawing& d) {
    const ChartDrawSettings& cs = d.in.settings;
    try {
        for (size_t k = 0; k < cs.mmaPeriods.size(); ++k) {
            const int period = cs.mmaPeriods[k];
            // Periods outside 1 to 500 are skipped without ending the loop.
            if (period < 1 || period > 500) continue;
            d.chart.AverageNo = 1;
            DrawAverageLine(d, period,
                            d.ColourOf(k < 6 ? ColourRole::MmaShort : ColourRole::MmaLong),
                            cs.exponentialAverages);
        }
    } catch (const VbError&) {
        // the averages end where they failed; the chart is drawn on
    }
}

}  // namespace vorn
