#include "chartwin/ui/ChartWindowMenu.h"

#include "chartwin/ChartDisplay.h"
#include "chartwin/ui/Chts.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "platform/Progress.h"

namespace vorn {

void ChartDisplay(Context& ctx, IMenuHost& host) {
    {
        BusyGuard busy(ctx.busy());
        BeginChartDisplay(ctx);
    }
    Chts* made = nullptr;
    QWidget* shown = host.ShowForm(
        "Chts",
        [&] {
            made = new Chts(ctx);
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
    auto* chts = qobject_cast<Chts*>(shown);
    if (!chts) return;
    // The chart selection comes here; until then the window opens on the
    // stored chart state.
    UseStoredChartState(ctx);
    chts->ShowNext();
}

void WireChartWindowMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnuChartDisplay", [&ctx, &host] { ChartDisplay(ctx, host); });
}

}  // namespace vorn
