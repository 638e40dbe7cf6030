#include "shell/ui/MainCommands.h"

#include "common/Context.h"
#include "shell/ui/Main.h"

namespace vorn {

void WireMainMenu(Context& ctx, Main& main) {
    // The areas' windows are wired here as they are built.
    (void)ctx;
    (void)main;
}

}  // namespace vorn
