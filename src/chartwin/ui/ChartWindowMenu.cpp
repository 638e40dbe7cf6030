/*
 * Wires the main menu's Chart Display item. Each time it is chosen, the defaults are read again
 * under a busy guard, and the chart window is shown or brought forward. A newly built window gets
 * its menu and toolbar entries connected to whichever links are set. Then a charting run is
 * started and its selection is shown modally. The run is shared with the window's "new" button
 * handler, which keeps it alive between showings.
 */
#include "chartwin/ui/ChartWindowMenu.h"

#include <memory>
#include <string>
#include <utility>

#include "chartwin/ChartDisplay.h"
#include "chartwin/ui/Chts.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

void ConnectLinks(Context& ctx, Chts& w, const ChartWindowLinks& links) {
    // Each link is connected only when it is set; an empty link leaves its menu item or button
    // without a handler.
    if (const auto& show = links.showMultiOscillators) {
        for (int set : {1, 2}) {
            // `set` is captured by value, so "mo1" chooses set 1 and "mo2" set 2; the window opens
            // only when ChooseMultiOscSet accepts the set.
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
    using Dialog = ChartWindowLinks::SettingsDialog;
    const std::pair<const char*, const Dialog*> settings[] = {
        {"cmGLSpaces", &links.showGridSpacing},         {"cmChtSpaces", &links.showChartSpacing},
        {"cmVHeight", &links.showVolumeHeight},         {"cmLineWidth", &links.showLineWidth},
        {"cmBSpaces", &links.showBlankSpace},           {"cmMMASet", &links.showMMASettings},
        {"cmuSwingsettings", &links.showSwingSettings},
    };
    for (const auto& [item, link] : settings) {
        // The table holds pointers to the links, so empty ones are skipped here, and each set one
        // is copied into its handler.
        if (const Dialog& show = *link) {
            w.SetHandler(item, [&w, show] {
                if (show(&w)) w.Redraw();
            });
        }
    }
    if (const Dialog& show = links.chartSpacingButton) {
        w.SetButtonHandler("cspace", [&w, show] {
            if (show(&w)) w.Redraw();
        });
    }
    if (const Dialog& show = links.showStopLoss) {
        // The tool modes end before the dialog. The price chart is drawn again under a busy guard
        // whatever the dialog returned.
        w.SetHandler("cmSLInd", [&ctx, &w, show] {
            w.Core().EndChtMode();
            show(&w);
            BusyGuard busy(ctx.busy());
            w.Core().DrawPriceChart();
        });
    }
}

}  // namespace

void ChartDisplay(Context& ctx, IMenuHost& host, const ChartWindowLinks& links) {
    {
        BusyGuard busy(ctx.busy());
        BeginChartDisplay(ctx);
    }
    // `made` is set only when ShowForm calls the factory. An already open window is just brought
    // forward, so links are connected and Form_Load runs once per window.
    Chts* made = nullptr;
    QWidget* shown = host.ShowForm(
        "Chts",
        [&] {
            made = new Chts(ctx, links);
            return made;
        },
        IMenuHost::Place::Child);
    if (made) {
        ConnectLinks(ctx, *made, links);
        made->Form_Load();
    }
    // Whether the window is new or reused, the selection runs over whatever ShowForm returned;
    // anything that is not a Chts ends here.
    auto* chts = qobject_cast<Chts*>(shown);
    if (!chts) return;
    // A new run of charting: the list chooser of the last one goes with it.
    auto run = std::make_shared<ChartSelectionRun>(ctx, host, links.selection, *chts);
    chts->SetButtonHandler("new", [run] {
        const auto keep = run;  // the window's handlers may go while it runs
        keep->NewChart();
    });
    run->Show();
}

void WireChartWindowMenu(Context& ctx, IMenuHost& host, ChartWindowLinks links) {
    // The links are moved into the handler once, so every later Chart Display uses the same set;
    // ctx and host are captured by reference and must outlive the menu.
    host.SetHandler(MenuId::mnuChartDisplay,
                    [&ctx, &host, links = std::move(links)] { ChartDisplay(ctx, host, links); });
}

}  // namespace vorn
