#pragma once
// The main menu's items of the chart scans and statistics.

namespace vorn {

struct Context;
class IMenuHost;

// "Chart Scan &1 - Prices / Oscillators" (mnuChartScan), "Chart Scan &2 -
// Volume" (mnuChartScan2), "Chart Scan &3 - Parabolic" (mnuChtScan3) and
// "Market S&tatistics" (mnStats): the top movers window in the child area,
// brought forward when it is open.
void WireScansMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
