/*
 * Registers handlers for four menu items on the host. The three chart scan items open their
 * windows through the ShowChartScan functions. The statistics item creates the Statistics window
 * with links to the zoom chooser and the print margins page.
 */
#include "scans/ui/ScansMenu.h"

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "scans/ui/ChtScan2.h"
#include "scans/ui/ChtScan3.h"
#include "scans/ui/Statistics.h"
#include "scans/ui/chtScan1.h"
#include "settings/ui/F1Size.h"

namespace vorn {

void WireScansMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnStats, [&ctx, &host] {
        Statistics* made = nullptr;
        host.ShowForm(
            "Statistics",
            [&] {
                StatisticsLinks links;
                links.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
                links.pageSetup = [&ctx, &host] { ShowPrintMargins(ctx, host); };
                made = new Statistics(ctx, std::move(links));
                return made;
            },
            IMenuHost::Place::Child);
        // made stays null when the host brings an open window forward without calling the maker,
        // so only a new window is loaded.
        if (made) made->Form_Load();
    });
    host.SetHandler(MenuId::mnuChartScan, [&ctx, &host] { ShowChartScan1(ctx, host); });
    host.SetHandler(MenuId::mnuChartScan2, [&ctx, &host] { ShowChartScan2(ctx, host); });
    host.SetHandler(MenuId::mnuChtScan3, [&ctx, &host] { ShowChartScan3(ctx, host); });
}

}  // namespace vorn
