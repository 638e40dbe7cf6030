#include "scans/ui/ScansMenu.h"

#include "common/ui/MenuHost.h"
#include "scans/ui/chtScan1.h"

namespace vorn {

void WireScansMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnuChartScan", [&ctx, &host] { ShowChartScan1(ctx, host); });
}

}  // namespace vorn
