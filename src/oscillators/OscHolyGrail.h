#pragma once
// Jones Holy Grail ("JHG"): the close less its own 3-bar average, smoothed
// over P bars (the main line) and smoothed again over P bars (the signal
// line), on a scale set by the main line's extremes.

#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// One bar of the Holy Grail's working table, 0 where the bar has no entry:
// - Detrended: the close (bars 1 and 2), then from bar 3 the close less the
//   mean of the last three closes;
// - Main: from bar 3 that mean; from bar P + 2 the main line, the mean of the
//   last P detrended closes (bars 3 on), summed in single precision from the
//   oldest;
// - Signal: from bar 2P + 4, the mean of the last P main-line values.
struct HolyGrailBar {
    float Detrended = 0;
    float Main = 0;
    float Signal = 0;
};

// The working table of every bar for a period P (at least 1, else every entry
// stays 0; bar 0 has none). `out` gets one entry per bar (its storage is
// reused).
void HolyGrail(std::span<const Bar> bars, int period, std::vector<HolyGrailBar>& out);

// The panel: the period is HolyD on daily charts, HolyW otherwise.
void OscHolyGrail(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
