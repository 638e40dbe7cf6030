#pragma once
// The main menu's Tools items of the move between folders and of the
// advance/decline totals.

#include "common/ui/MenuHost.h"

namespace vorn {

// Wires "&Move data from one folder to another" and "&Check Advance-Decline
// Totals": each window in the child area with the main menus locked while it
// is open.
void WireMoveAndTotalsMenu(Context& ctx, const MenuHost& host);

}  // namespace vorn
