#include "chartwin/ui/ChartWindowMenu.h"

#include <string>
#include <utility>

#include "chartwin/ChartDisplay.h"
#include "chartwin/ui/Chts.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

void ConnectLinks(Chts& w, const ChartWindowLinks& links) {
    if (const auto& show = links.showMultiOscillators) {
        for (int set : {1, 2}) {
            w.SetButtonHandler("mo" + std::to_string(set), [&w, set, show] {
                if (w.Core().ChooseMultiOscSet(set)) show(w.Core());
            });
        }
    }
    if (const auto& setup = links.showMultiOscSetup) {
        w.SetHandler("cmuMOS", [&w, setup] {
            setup();
            w.Redraw();
        });
    }
}

}  // namespace

void ChartDisplay(Context& ctx, IMenuHost& host, const ChartWindowLinks& links) {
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
    if (made) {
        ConnectLinks(*made, links);
        made->Form_Load();
    }
    auto* chts = qobject_cast<Chts*>(shown);
    if (!chts) return;
    // The chart selection comes here; until then the window opens on the
    // stored chart state.
    UseStoredChartState(ctx);
    chts->ShowNext();
}

void WireChartWindowMenu(Context& ctx, IMenuHost& host, ChartWindowLinks links) {
    host.SetHandler("mnuChartDisplay",
                    [&ctx, &host, links = std::move(links)] { ChartDisplay(ctx, host, links); });
}

}  // namespace vorn
