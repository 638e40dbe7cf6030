#pragma once
// The main menu's items of the name file maintenance.

namespace vorn {

struct Context;
class IMenuHost;

// View > Name File (F3): the name file grid; Tools > Check Name File - Data
// Files: the check against the price files.
void WireNamesMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
