#pragma once
// The main menu's items of the capital-change adjustments.

#include "adjust/AdjListGrid.h"

namespace vorn {

struct Context;
class IMenuHost;

// Tools > Adjust Data for Issues > Manual Adjustment: the adjustment window,
// with the main menus locked while it is open; > Auto Adjustments from
// Downloaded Bulletin Files: the maintenance list window. Tools > ASX Code
// Changed: the code change window.
void WireAdjustMenu(Context& ctx, IMenuHost& host);

// Shows the maintenance list window "AdjList" in the child area (brought
// forward when it is open), without locking the main menus. The update
// window's Close opens it too.
void ShowAdjList(Context& ctx, IMenuHost& host);

// The bulk application the list window's "&MAKE ADJUSTMENTS" runs.
MakeAdjustmentsRun BulkApplication(Context& ctx);

}  // namespace vorn
