#pragma once
// The main menu's items of the price data area.

namespace vorn {

struct Context;
class IMenuHost;

// File > Open > Data File (F4): the code selection, from which "Show Data"
// opens the price data grid; and the keyboard data entry, the date removal
// and the text exports.
void WirePriceDataMenu(Context& ctx, IMenuHost& host);

// Shows the code selection ("&Data File"), or brings it forward when it is
// open; the chart list editor shows it too.
void ShowCodeSelection(Context& ctx, IMenuHost& host);

}  // namespace vorn
