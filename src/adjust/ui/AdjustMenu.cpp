#include "adjust/ui/AdjustMenu.h"

#include "adjust/ui/Adjust.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"

namespace vorn {

void WireAdjustMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnuManAdjust", [&ctx, &host] {
        ShowTaskWindow(ctx, host, "Adjust", [&ctx, &host] {
            return new Adjust(ctx, [&host](const std::string& name, QWidget* w) {
                host.ShowForm(name, [w] { return w; }, IMenuHost::Place::Child);
            });
        });
    });
}

}  // namespace vorn
