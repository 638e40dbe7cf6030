/*
 * Opens the chart defaults and oscillator dialogs for the menu host and wires three main-menu
 * entries to them. On the main-window path the host makes the ChtDef child window; it is sized and
 * centred only when it was made on this call. Other openers get a modal ChtDef on the stack. Both
 * paths set showScales, which opens the scales dialog with no window to hide.
 */
#include "chartsettings/ui/ChartSettingsMenu.h"

#include "chartsettings/ui/ChartSettingsDialogs.h"
#include "chartsettings/ui/ChtDef.h"
#include "chartsettings/ui/OscFrm.h"
#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "common/ui/QtWindowPlacement.h"

namespace vorn {

void ShowChartDefaults(Context& ctx, IMenuHost& host, ChartCommand callerCode,
                       SelectionAverageFn setSelectionAverage) {
    if (callerCode == chtdef::FromMainWindow) {
        bool made = false;
        QWidget* w = host.ShowForm(
            "ChtDef",
            [&] {
                // made stays false when the host brings forward a window that is already open, so
                // that window keeps its size and place.
                made = true;
                // ChartCmdCode is set only when a new window is made, so bringing an open one
                // forward leaves the code it already has.
                ctx.chartwin.ChartCmdCode = callerCode;
                auto* d = new ChtDef(ctx, std::move(setSelectionAverage));
                d->showScales = [&ctx] { ShowScales(ctx, nullptr); };
                return d;
            },
            IMenuHost::Place::Child);
        if (made && w) {
            OuterFrame(*w).adjustSize();
            CentreInChildArea(*w);
        }
        return;
    }
    ctx.chartwin.ChartCmdCode = callerCode;
    ChtDef dialog(ctx, std::move(setSelectionAverage), host.Frame());
    dialog.showScales = [&ctx] { ShowScales(ctx, nullptr); };
    host.ShowModal("ChtDef", dialog);
}

void ShowOscSettings(Context& ctx, IMenuHost& host) {
    OscFrm box(ctx, host.Frame());
    host.ShowModal("OscFrm", box);
    // The oscillator panel is drawn only when the box ended with CloseAndDraw; any other ending
    // leaves the chart as it was.
    if (box.Ending() == OscSettingsBox::Ending::CloseAndDraw) DrawOscPanelAfterBox(ctx);
}

void WireChartSettingsMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuChartDefaults,
                    [&ctx, &host] { ShowChartDefaults(ctx, host, chtdef::FromMainWindow); });
    host.SetHandler(MenuId::mnFnts, [&ctx, &host] { ShowChartFontsFromMain(ctx, host); });
    host.SetHandler(MenuId::mnTPSU, [&ctx, &host] { ShowPrintMargins(ctx, host); });
}

}  // namespace vorn
