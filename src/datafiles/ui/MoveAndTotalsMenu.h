#pragma once
// The main menu's Tools items of the move between folders and of the
// advance/decline totals.

namespace vorn {

struct Context;
class IMenuHost;

// Wires "&Move data from one folder to another" and "&Check Advance-Decline
// Totals": each window in the child area with the main menus locked while it
// is open.
void WireMoveAndTotalsMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
