#pragma once
// The main menu's chart list and industry class items.

#include <functional>

namespace vorn {

struct Context;
class IMenuHost;

// Wires "Edit Chart &Lists", "Chart List &Utilities", "Rename Chart Lists"
// and "&Industry Classifications" (the class editor). The list editor shows
// the code selection by `showCodeSelection` (its F4).
void WireChartListMenu(Context& ctx, IMenuHost& host, std::function<void()> showCodeSelection);

}  // namespace vorn
