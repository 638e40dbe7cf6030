#pragma once
// The main menu's items of the capital-change adjustments.

namespace vorn {

struct Context;
class IMenuHost;

// Tools > Adjust Data for Issues > Manual Adjustment: the adjustment window,
// with the main menus locked while it is open. Tools > ASX Code Changed: the
// code change window.
void WireAdjustMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
