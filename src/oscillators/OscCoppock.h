#pragma once
// Coppock ("COP"): the rate of change of the close over P bars plus that over
// P - 1 bars, smoothed exponentially as a running whole number, drawn as a
// line with its highest, lowest and zero levels marked.

#include <cstdint>
#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

struct Context;

// The Coppock average of every bar from bar `period` on (0 before it, and 0
// at bar `period` itself): each bar's rate-of-change sum, in percent of the
// closes P and P - 1 bars back (0 when one of the three closes is 0 or
// before bar P + 1), smoothed with 2 / (P + 1) from the value of the bar
// before, which is kept rounded to a whole number (halves to even). All 0
// for a period below 1. `out` gets one entry per bar (its storage is
// reused). An average beyond 16 bits throws VbError 6.
void Coppock(std::span<const Bar> bars, int period, std::vector<std::int16_t>& out);

// The panel: the period is CopD on daily charts, CopW otherwise. Nothing is
// drawn with fewer than two bars after bar 0.
void OscCoppock(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
