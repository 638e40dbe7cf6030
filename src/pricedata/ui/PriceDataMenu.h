#pragma once
// The main menu's items of the price data grid.

namespace vorn {

struct Context;
struct MenuHost;

// File > Open > Data File (F4): the code selection, from which "Show Data"
// opens the price data grid.
void WirePriceDataMenu(Context& ctx, const MenuHost& host);

}  // namespace vorn
