#pragma once
// Parabolic stop and reverse: a stop that follows a trend, closing in on the
// prices by a factor that grows 0.02 a bar up to 0.20, and reverses the trend
// when the prices cross it. Drawn as dots over the chart the drawer has just
// drawn, from its bars (ParabolicStops) or from a 21-slot average of its
// close positions (ParabolicAve), one bar slot right of the bar they come
// from, and appended to the drawing record.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartTypes.h"
#include "platform/Picture.h"
#include "settings/ColourTable.h"

namespace vorn {

struct Context;
struct ChartState;
class FileSystem;
class IBusy;

// The stop at one index of the series.
struct ParabolicPoint {
    float stop = 0;
    char trend = 0;    // 'U' rising, 'D' falling, 0 none
    bool dot = false;  // a dot is drawn for this index
};

// How a series is walked: the rules run from index `first`; the trend is
// detected from index `detectFrom` on (index 0 of a bar series is neutral,
// `neutralFirst`); the stop starts at the lowest low or highest high of the
// detection (or, `stopAtDetection`, at the value where detection ended); no
// dot is drawn at or below `noDotsUpTo`.
struct ParabolicWalk {
    int first = 0;
    int detectFrom = 0;
    bool neutralFirst = true;
    bool stopAtDetection = false;
    int noDotsUpTo = -1;
};

// The stop and trend at every index of highs and lows of equal length.
void ParabolicSeries(std::span<const float> highs, std::span<const float> lows,
                     const ParabolicWalk& walk, std::vector<ParabolicPoint>& out);

// What the dots are drawn with besides the chart: its kind and bar pitch,
// the chart colours, the busy pointer and the drawing record they are
// appended to.
struct ParabolicLook {
    ChartKind kind = ChartKind::Bar;
    std::int16_t spacing = 0;
    ColourTable colours{};
    IBusy* busy = nullptr;  // may be null
    const FileSystem* fs = nullptr;
    std::string dataFolder;  // where the drawing record is
    bool recordingOff = false;
};
// The chart window's: its chart type and spacing, the program's colours and record.
[[nodiscard]] ParabolicLook ParabolicLookOf(const Context& ctx);

// The stops of the chart from its bars' highs and lows, in the oscillator up
// colour rising and the down colour falling, with the last stop as a text at the top right
// ("Parabolic last stop : "). Nothing on a point-and-figure chart.
void ParabolicStops(const ParabolicLook& look, const ChartState& chart, IPicture& pic);

// The same rules on the 21-slot simple average of the chart's close positions
// (AvgY), drawn in oscillator line 1's colour from the 22nd slot on.
void ParabolicAve(const ParabolicLook& look, const ChartState& chart, IPicture& pic);

// The 21-slot average of close positions: S[i] for i from 21 to `count` (the
// mean of values[i - 20] to values[i], halves to even), 0 below; values are
// indexed from 1 as AvgY is.
void ParabolicAverageInput(std::span<const std::int16_t> values, std::int32_t count,
                           std::vector<float>& out);

}  // namespace vorn
