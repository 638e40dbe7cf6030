#pragma once
// The main menu's items of the chart scans and statistics.

namespace vorn {

struct Context;
class IMenuHost;

// Chart Scans > "Market S&tatistics" (mnStats): the top movers window in the
// child area, brought forward when it is open.
void WireScansMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
