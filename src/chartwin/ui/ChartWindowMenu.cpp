#include "chartwin/ui/ChartWindowMenu.h"

#include <memory>

#include "chartwin/ChartDisplay.h"
#include "chartwin/ui/Chts.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "platform/Progress.h"

namespace vorn {

void ChartDisplay(Context& ctx, IMenuHost& host, const ChartSelectionLinks& selection) {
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
    // A new run of charting: the list chooser of the last one goes with it.
    auto run = std::make_shared<ChartSelectionRun>(ctx, host, selection, *chts);
    chts->SetButtonHandler("new", [run] { run->NewChart(); });
    run->Show();
}

void WireChartWindowMenu(Context& ctx, IMenuHost& host, ChartSelectionLinks selection) {
    host.SetHandler("mnuChartDisplay",
                    [&ctx, &host, selection] { ChartDisplay(ctx, host, selection); });
}

}  // namespace vorn
