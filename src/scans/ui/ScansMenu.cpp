#include "scans/ui/ScansMenu.h"

#include "common/ui/MenuHost.h"
#include "scans/ui/ChtScan2.h"
#include "scans/ui/ChtScan3.h"
#include "scans/ui/chtScan1.h"

namespace vorn {

void WireScansMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnuChartScan", [&ctx, &host] { ShowChartScan1(ctx, host); });
    host.SetHandler("mnuChartScan2", [&ctx, &host] { ShowChartScan2(ctx, host); });
    host.SetHandler("mnuChtScan3", [&ctx, &host] { ShowChartScan3(ctx, host); });
}

}  // namespace vorn
