#pragma once
// The chart scans' items of the main menu.

namespace vorn {

struct Context;
class IMenuHost;

// "Chart Scan &1 - Prices / Oscillators" (mnuChartScan).
void WireScansMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
