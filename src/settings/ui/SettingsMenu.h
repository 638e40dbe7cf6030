#pragma once
// The main menu's items of the settings area: "Folder Locations".

namespace vorn {

struct Context;
class IMenuHost;

void WireSettingsMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
