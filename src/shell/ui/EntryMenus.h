#pragma once
// The main menu's items of keyboard data entry, moving a price file between
// folders and the advance/decline totals.

namespace vorn {

struct Context;
class Main;

// Edit > "Data Entry via &Keyboard", Tools > "&Move data from one folder to
// another" and Tools > "&Check Advance-Decline Totals": each shows its window
// in the child area.
void WireEntryMenus(Context& ctx, Main& main);

}  // namespace vorn
