#pragma once
// Rate of Change ("ROC", and the first half of "R/F"), and the change panel
// it shares with Momentum: a line about a zero line on a scale symmetric
// about zero, with dotted lines at +80 % and -80 % of the largest magnitude.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// The rate of change of every bar in whole percent of the bar's own close:
// (close(i) - close(i - period)) / close(i) x 100, rounded (halves to even),
// for i > period where neither close is 0; any other bar repeats the rate
// before it (0 up to the first). All 0 for a period below 1. `out` gets one
// entry per bar (its storage is reused). A rate beyond 16 bits throws
// VbError 6.
void RateOfChange(std::span<const Bar> bars, int period, std::vector<std::int16_t>& out);

// What a change panel draws besides its values.
struct ChangeLines {
    int period = 0;              // the value line starts with the segment into bar period + 1
    int averageBars = 0;         // the moving average of the plotted positions; none when below 1
    bool averageShown = true;    // false: the average line is not drawn
    std::string_view zeroLabel;  // label of the zero line
};

// Draws a change panel's lines after its frame and title: the zero line
// (solid) and the +80 % and -80 % lines (dotted) with their labels, the value
// line in colour 45 from bar period on and the average line in colour 46
// from bar averageBars on, and leaves PlotX at the last bar. Nothing is drawn
// when every value is 0 (or there are none). The plot band must have a
// height. The scale runs from -M at the band's bottom to +M at its top, M the
// largest magnitude of the values.
void DrawChangeLines(OscPanel& panel, std::span<const std::int32_t> values,
                     const ChangeLines& lines);

// The panel: period and average are RocP and RocA on daily charts, RocPW and
// RocAW otherwise; under "R/F" with RFAve off the average is neither named
// in the title nor drawn.
void OscROC(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
