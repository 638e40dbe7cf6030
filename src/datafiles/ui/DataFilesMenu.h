#pragma once
// The main menu's items of the data files area: "Backup / Restore" and the
// data check.

namespace vorn {

struct Context;
class IMenuHost;

void WireDataFilesMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
