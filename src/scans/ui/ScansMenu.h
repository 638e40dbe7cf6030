#pragma once
// The chart scans' items of the main menu.

namespace vorn {

struct Context;
class IMenuHost;

// "Chart Scan &1 - Prices / Oscillators" (mnuChartScan), "Chart Scan &2 -
// Volume" (mnuChartScan2) and "Chart Scan &3 - Parabolic" (mnuChtScan3).
void WireScansMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
