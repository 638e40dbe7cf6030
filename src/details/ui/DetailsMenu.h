#pragma once
// The windows of the security details area that the main menu and the chart
// window open.

class QWidget;

namespace vorn {

struct Context;
class IMenuHost;

// Wires "mnuFundamtl" ("&ASX Company Details"): the fundamentals table, with
// the main menus locked while it is open.
void WireDetailsMenu(Context& ctx, IMenuHost& host);

// The snapshot window in the child area, brought forward when it is open.
void ShowSnapshot(Context& ctx, IMenuHost& host);

// The security details window beside the chart (CallerCode 90 set by the
// chart window): shown in the child area, or brought forward and looked up
// again when it is open. Returns the window; null when none was shown.
QWidget* ShowStockDetails(Context& ctx, IMenuHost& host);

}  // namespace vorn
