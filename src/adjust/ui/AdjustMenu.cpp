#include "adjust/ui/AdjustMenu.h"

#include "adjust/ui/ASXChg.h"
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
    // Tools > ASX Code Changed: the code change window, the menus left free.
    host.SetHandler("mnuCodeChanged", [&ctx, &host] {
        bool made = false;
        QWidget* w = host.ShowForm(
            "ASXChg",
            [&] {
                made = true;
                return new ASXChg(ctx);
            },
            IMenuHost::Place::Child);
        if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    });
}

}  // namespace vorn
