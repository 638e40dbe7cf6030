#pragma once
// The main menu's Chart Display: the chart and oscillator defaults read
// again, then the chart window and the chart selection over it.

namespace vorn {

struct Context;

// Reads the chart and oscillator defaults again and has the chart
// selection's next load read the chart settings afresh.
void BeginChartDisplay(Context& ctx);

}  // namespace vorn
