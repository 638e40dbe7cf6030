#pragma once
// Wires the main menu's items to the windows and commands of the program's
// areas.

namespace vorn {

struct Context;
class Main;

// Called once after the main window is made. Each area wires the items whose
// windows it builds through its own Wire<Area>Menu(ctx, main) (the menu host
// interface, common/ui/MenuHost.h), called from here; the shell wires its
// own commands. Items left unwired show that their window is not available
// yet.
void WireMainMenu(Context& ctx, Main& main);

}  // namespace vorn
