#pragma once
// The main menu's chart list and industry class items.

#include "common/Context.h"
#include "common/ui/MenuHost.h"

namespace vorn {

// Wires "Edit Chart &Lists", "Chart List &Utilities", "Rename Chart Lists"
// and "&Industry Classifications" (the class editor).
void WireChartListMenu(Context& ctx, const MenuHost& host);

}  // namespace vorn
