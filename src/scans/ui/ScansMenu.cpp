#include "scans/ui/ScansMenu.h"

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "scans/ui/Statistics.h"
#include "settings/ui/F1Size.h"

namespace vorn {

void WireScansMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnStats", [&ctx, &host] {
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
        if (made) made->Form_Load();
    });
}

}  // namespace vorn
