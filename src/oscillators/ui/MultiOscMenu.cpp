/*
 * Opens the multi-oscillator window through the menu host, loading it only when ShowForm had to
 * create it, and runs the set-up dialog modally from the stack.
 */
#include "oscillators/ui/MultiOscMenu.h"

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "oscillators/ui/Anal.h"
#include "oscillators/ui/MultiOsc.h"

namespace vorn {

void ShowMultiOscillators(Context& ctx, IMenuHost& host, IMultiOscChart& chart) {
    Anal* made = nullptr;
    QWidget* shown = host.ShowForm(
        "Anal",
        [&] {
            made = new Anal(ctx, host, chart);
            return made;
        },
        IMenuHost::Place::Child);
    // made stays null when ShowForm returns an already open window without calling the factory.
    if (made) made->Form_Load();
    auto* anal = qobject_cast<Anal*>(shown);
    if (!anal) return;
    anal->Core().ClearPanels();
    ctx.host().DoEvents();
    anal->Command2_Click();
}

void ShowMultiOscSetup(Context& ctx, IMenuHost& host) {
    MultiOsc dialog(ctx, host.Frame());
    host.ShowModal("MultiOsc", dialog);
}

}  // namespace vorn
