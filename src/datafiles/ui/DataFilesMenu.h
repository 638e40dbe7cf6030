#pragma once
// The main menu's items of the data files area: "Backup / Restore", the
// data check, the move between folders and the advance/decline totals.

namespace vorn {

struct Context;
class IMenuHost;

void WireDataFilesMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
