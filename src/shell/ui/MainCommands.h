#pragma once
// Wires the main menu's items to the windows of the program's areas.

namespace vorn {

struct Context;
class Main;

// Called once after the main window is made. Each area adds the items whose
// windows it builds, for example
//     main.SetHandler("mnuViewNames", [&ctx, &main] {
//         LockMainMenus(ctx);
//         main.ShowForm("NameForm", [&] { return new NameForm(ctx, main); },
//                       Main::Place::Child);
//     });
// Items left unwired show that their window is not available yet.
void WireMainMenu(Context& ctx, Main& main);

}  // namespace vorn
