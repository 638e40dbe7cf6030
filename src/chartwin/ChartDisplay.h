#pragma once
// The main menu's Chart Display: the chart and oscillator defaults read
// again, then the chart window and the chart selection over it.

namespace vorn {

struct Context;

// Reads the chart and oscillator defaults again and has the chart
// selection's next load read the chart settings afresh.
void BeginChartDisplay(Context& ctx);

// Until the chart selection exists, the chart window opens on the stored
// chart state as the selection's first load reads it: type, period,
// spacing and bands from the "Charts" keys, the full list, no oscillator
// panel; the entry shown is the current one (the first when there is none).
// Leaves ListPos one before it, for the window's show-next.
void UseStoredChartState(Context& ctx);

}  // namespace vorn
