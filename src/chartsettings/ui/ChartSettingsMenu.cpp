#include "chartsettings/ui/ChartSettingsMenu.h"

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/ui/MenuHost.h"

namespace vorn {

void WireChartSettingsMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnFnts", [&ctx, &host] { ShowChartFontsFromMain(ctx, host); });
    host.SetHandler("mnTPSU", [&ctx, &host] { ShowPrintMargins(ctx, host); });
}

}  // namespace vorn
