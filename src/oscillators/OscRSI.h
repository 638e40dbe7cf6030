#pragma once
// The Relative Strength Index ("RSI") on a fixed scale from 0 to 100.

#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// The RSI of every bar from `period` - 1 on: 100 - 100 / (1 + A / D), A and D
// the sums of the rises and of the falls between consecutive closes over the
// `period` - 1 pairs from bars i - period and i - period + 1 up to bars i - 2
// and i - 1 (the change into bar i itself is left out), each divided by
// `period`. A pair whose earlier close is 0 is skipped. Bar period - 1, before
// the first full window, reads 0. Where there were rises but no falls the
// value is 100; a window without any change reads 0. No values before bar
// period - 1, none at all for a period below 1. `out` gets one entry per bar
// (its storage is reused).
void RelativeStrength(std::span<const Bar> bars, int period, std::vector<OscValue>& out);

// The panel: the period is RsiP on daily charts, RsiPW otherwise; lines at
// 70 %, 30 % and 50 %; one line from the third plotted point on, its y not
// rounded.
void OscRSI(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
