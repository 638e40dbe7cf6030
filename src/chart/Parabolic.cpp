/*
 * Computes parabolic stop-and-reverse points over a high and a low series and draws them as dots,
 * appending each one to the chart's drawing record as a "K" point. ParabolicSeries first has
 * DetectTrend find the opening trend and stop. It then walks the bars, moving the stop toward the
 * price by a growing factor and reversing the trend when the price crosses it. ParabolicStops
 * feeds it the bars' highs and lows. ParabolicAve feeds it one series, built by
 * ParabolicAverageInput from AvgY, as both highs and lows. Both hold a busy guard and a two-pixel
 * width while drawing.
 */
#include "chart/Parabolic.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/DrawingRecord.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// The start of the lowest-low search; a low at or above this value never counts as a new low.
constexpr float kNoLow = 100000;

// The trend's opening stop: the series is walked from `detectFrom` until a
// fourth new high (or low) in a row of highs (or lows) sets the trend.
struct Detection {
    // Stays 0 when no trend is found; ParabolicSeries then keeps stop 0 and marks no dots.
    char trend = 0;
    float stop = 0;
    int start = 0;  // the stops run from the bar after this one
};

Detection DetectTrend(std::span<const float> highs, std::span<const float> lows,
                      const ParabolicWalk& walk) {
    float highest = 0, lowest = kNoLow;
    int up = 0, down = 0, highIndex = 0, lowIndex = 0;
    char state = 0;
    const int last = static_cast<int>(highs.size()) - 1;
    for (int i = walk.detectFrom; i <= last; ++i) {
        const auto k = static_cast<size_t>(i);
        if (highs[k] > highest) {
            highest = highs[k];
            ++up;
            state = 'U';
            highIndex = i;
        }
        // The low test runs after the high test, so a bar with both a new high and a new low
        // leaves the state 'D'.
        if (lows[k] < lowest) {
            lowest = lows[k];
            ++down;
            state = 'D';
            lowIndex = i;
        }
        // The first bar is always a new high and a new low; with neutralFirst it counts on both
        // sides but sets no direction.
        if (walk.neutralFirst && i == 0) {
            state = 'N';
        } else if (state == 'U') {
            // Once more than one new high has been seen on a rising bar, the new-low count starts
            // again.
            if (up > 1) down = 0;
            // With neutralFirst, new highs at bars 0 to 3 give up = 4 at bar 3; with the lowest
            // low still at bar 0, the trend is 'U' with stop lows[0], and stops run from bar 1.
            if (up > 3) {
                const float at =
                    walk.stopAtDetection ? lows[k] : lows[static_cast<size_t>(lowIndex)];
                return {'U', at, lowIndex};
            }
        } else if (state == 'D') {
            if (down > 1) up = 0;
            if (down > 3) {
                const float at =
                    walk.stopAtDetection ? highs[k] : highs[static_cast<size_t>(highIndex)];
                return {'D', at, highIndex};
            }
        }
    }
    // A series that never reaches a fourth new extreme gets no trend.
    return {};
}

// A line width for the dots, back to 1 however the drawing ends.
class DotWidth {
public:
    // The pen becomes solid and 2 wide; the destructor restores only the width.
    explicit DotWidth(IPicture& pic) : pic_(pic) {
        pic_.SetDrawStyle(DrawStyle::Solid);
        pic_.SetDrawWidth(2);
    }
    ~DotWidth() { pic_.SetDrawWidth(1); }
    DotWidth(const DotWidth&) = delete;
    DotWidth& operator=(const DotWidth&) = delete;

private:
    IPicture& pic_;
};

}  // namespace

void ParabolicSeries(std::span<const float> highs, std::span<const float> lows,
                     const ParabolicWalk& walk, std::vector<ParabolicPoint>& out) {
    // Indexes the walk never reaches keep stop 0, no trend and no dot.
    out.assign(highs.size(), {});
    const Detection detected = DetectTrend(highs, lows, walk);
    char trend = detected.trend;
    float stop = detected.stop;
    float highest = stop, lowest = stop;
    float factor = 0, previousStop = 0;
    // The factor closes in 0.02 a bar, up to 0.20.
    auto accelerate = [&factor] {
        // The factor grows only while it is under 0.18; each reversal puts it back to 0, so the
        // next bar works with 0.02.
        if (factor < 0.18f) factor += 0.02f;
    };
    // A reversal: the new trend's stop is the old trend's extreme.
    auto reverseToFalling = [&](bool resetHighest) {
        trend = 'D';
        stop = highest;
        lowest = highest;
        factor = 0;
        // When the price crosses the stop directly (false), highest is kept; after an overshoot
        // (true) it is cleared for the new trend.
        if (resetHighest) highest = 0;
    };
    auto reverseToRising = [&](bool resetLowest) {
        trend = 'U';
        stop = lowest;
        highest = lowest;
        factor = 0;
        if (resetLowest) lowest = kNoLow;
    };
    const int last = static_cast<int>(highs.size()) - 1;
    for (int i = walk.first; i <= last; ++i) {
        // Bars up to the detection bar only remember the stop. This also keeps i at 1 or more, so
        // k - 1 below is in range.
        if (i < detected.start + 1) {
            previousStop = stop;
            continue;
        }
        const auto k = static_cast<size_t>(i);
        const float high = highs[k], low = lows[k];
        const float previousHigh = highs[k - 1], previousLow = lows[k - 1];
        bool dot = true;
        if (trend == 'U') {
            // The high falling under a rising stop reverses at once, and the bar still gets a dot
            // at the new stop.
            if (high < stop) {
                reverseToFalling(false);
            } else {
                if (high > highest) highest = high;
                accelerate();
                // With stop 100, high 110 and factor 0.02, the stop moves to 100.2.
                stop = stop + factor * (high - stop);
                // A stop pushed past the high reverses the trend and suppresses this bar's dot.
                if (stop > high) {
                    reverseToFalling(true);
                    dot = false;
                } else if (stop > low) {
                    const float m = low < previousLow ? low : previousLow;
                    stop = stop + factor * (m - stop);
                    if (stop < previousStop) {
                        reverseToFalling(true);
                        dot = false;
                    }
                }
            }
        } else if (trend == 'D') {
            if (low > stop) {
                reverseToRising(false);
            } else {
                if (low < lowest) lowest = low;
                accelerate();
                stop = stop + factor * (low - stop);
                if (stop < low) {
                    reverseToRising(true);
                    dot = false;
                } else if (stop < high) {
                    const float m = high > previousHigh ? high : previousHigh;
                    stop = stop + factor * (m - stop);
                    if (stop > previousStop) {
                        reverseToRising(true);
                        dot = false;
                    }
                }
            }
        }
        // A dot needs a positive stop and an index past noDotsUpTo.
        out[k] = {stop, trend, dot && stop > 0 && i > walk.noDotsUpTo};
        previousStop = stop;
    }
}

void ParabolicAverageInput(std::span<const std::int16_t> values, std::int32_t count,
                           std::vector<float>& out) {
    // Slot 0 is unused because values count from 1; a negative count leaves a single slot.
    out.assign(static_cast<size_t>(count < 0 ? 0 : count) + 1, 0);
    // The first average, at slot 21, is the mean of values[1] to values[21].
    for (std::int32_t i = 21; i <= count; ++i) {
        std::int32_t sum = 0;
        for (std::int32_t j = i - 20; j <= i; ++j) sum += values[static_cast<size_t>(j)];
        out[static_cast<size_t>(i)] = CInt(sum / 21.0);
    }
}

ParabolicLook ParabolicLookOf(const Context& ctx) {
    return {ctx.chartwin.Kind(), ctx.chartwin.Spacing, ctx.shell.ChartColours,   &ctx.busy(),
            &ctx.fs(),           ctx.shell.ChtData,    ctx.chartwin.RecordingOff};
}

void ParabolicStops(const ParabolicLook& look, const ChartState& c, IPicture& pic) {
    std::optional<BusyGuard> busy;
    // The busy guard is held only when a busy pointer was given.
    if (look.busy) busy.emplace(*look.busy);
    // The record is opened for appending, so the dots follow the chart's own steps.
    DrawingRecord rec = DrawingRecord::ForChart(*look.fs, look.dataFolder, look.recordingOff,
                                                DrawingRecord::Mode::Append);
    DotWidth width(pic);
    const BarSeries& s = c.Series;
    // A BarCount below 0 or a point-and-figure chart draws nothing, but the record is still
    // closed.
    if (s.BarCount >= 0 && look.kind != ChartKind::PointFigure) {
        std::vector<float> highs, lows;
        for (int i = 0; i <= s.BarCount; ++i) {
            highs.push_back(s.Bars[static_cast<size_t>(i)].High);
            lows.push_back(s.Bars[static_cast<size_t>(i)].Low);
        }
        std::vector<ParabolicPoint> points;
        ParabolicSeries(highs, lows, ParabolicWalk{}, points);
        const auto& colours = look.colours;
        double plotX = c.ChartLeft;
        for (int i = 0; i <= s.BarCount; ++i) {
            // The x advances before drawing, so the dot of bar 0 sits at ChartLeft plus one
            // spacing.
            plotX += look.spacing;
            const ParabolicPoint& p = points[static_cast<size_t>(i)];
            if (!p.dot) continue;
            std::int16_t y = 0;
            PriceToY(c.Price, look.kind, p.stop, y);
            // A y of 0 from PriceToY is skipped.
            if (y == 0) continue;
            const bool rising = p.trend == 'U';
            const Colour colour = colours[rising ? ColourRole::OscUp : ColourRole::OscDown];
            pic.PSet(plotX, y, colour);
            rec.Point('K', static_cast<float>(plotX), y, colour);
            // The caption appears only when the last bar has a dot.
            if (i == s.BarCount) {
                const std::string text = "Parabolic last stop : " +
                                         FormatNumber(p.stop, p.stop < 0.2f ? "0.000" : "0.00");
                const Colour textColour =
                    colours[rising ? ColourRole::OscLine1 : ColourRole::OscLine2];
                pic.SetForeColour(textColour);
                // On screen the caption ends at ChartRight at y 50; in the record it stands at
                // 380, 0 in size 8.25.
                pic.SetCurrentX(c.ChartRight - pic.TextWidth(text));
                pic.SetCurrentY(50);
                pic.Print(text);
                rec.Text('T', "8.25", 380, 0, text, textColour);
            }
        }
    }
    rec.Close();
}

void ParabolicAve(const ParabolicLook& look, const ChartState& c, IPicture& pic) {
    std::optional<BusyGuard> busy;
    if (look.busy) busy.emplace(*look.busy);
    DrawingRecord rec = DrawingRecord::ForChart(*look.fs, look.dataFolder, look.recordingOff,
                                                DrawingRecord::Mode::Append);
    DotWidth width(pic);
    // The count is capped so the averaging stays inside AvgY.
    const std::int32_t count =
        std::min<std::int32_t>(c.AvgCount, static_cast<std::int32_t>(c.AvgY.size()) - 1);
    std::vector<float> averages;
    ParabolicAverageInput(c.AvgY, count, averages);
    std::vector<ParabolicPoint> points;
    // The averages are 0 below slot 21, so detection begins at slot 22, no dot is drawn through
    // slot 21, and the stop starts at the average where detection ended.
    const ParabolicWalk walk{.first = 1,
                             .detectFrom = 22,
                             .neutralFirst = false,
                             .stopAtDetection = true,
                             .noDotsUpTo = 21};
    ParabolicSeries(averages, averages, walk, points);
    const Colour colour = look.colours[ColourRole::OscLine1];
    double plotX = c.ChartLeft;
    for (std::int32_t i = 1; i <= count; ++i) {
        plotX += look.spacing;
        const ParabolicPoint& p = points[static_cast<size_t>(i)];
        if (!p.dot) continue;
        // The averages are already chart y positions, so the stop is plotted as y directly.
        pic.PSet(plotX, p.stop, colour);
        rec.Point('K', static_cast<float>(plotX), p.stop, colour);
    }
    rec.Close();
}

}  // namespace vorn
