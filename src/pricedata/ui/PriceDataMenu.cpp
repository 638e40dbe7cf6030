#include "pricedata/ui/PriceDataMenu.h"

#include <QTimer>

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "pricedata/ui/DataForm.h"
#include "pricedata/ui/EnterCode.h"

namespace vorn {

namespace {

void ShowCodeSelection(Context& ctx, IMenuHost& host);

PriceDataLinks Links(Context& ctx, IMenuHost& host) {
    PriceDataLinks l;
    l.lockMenus = [&host] { host.LockMenus(); };
    l.restoreMenus = [&host] { host.RestoreMenus(); };
    l.bringMainToFront = [&host] { host.BringToFront(); };
    l.chooseZoom = [&host] { host.ShowGridZoom(); };
    // After the grid closed unsaved: once the grid is gone (pending events
    // have run), unless the program is closing.
    l.showCodeSelection = [&ctx, &host] {
        auto show = [&ctx, &host] {
            if (!ctx.shell.Closing) ShowCodeSelection(ctx, host);
        };
        if (auto* main = dynamic_cast<QObject*>(&host))
            QTimer::singleShot(0, main, show);
        else
            show();
    };
    l.showGrid = [&ctx, &host](const std::string& dataFile, const std::string& name) {
        DataForm* made = nullptr;
        host.ShowForm(
            "DataForm",
            [&] {
                made = new DataForm(ctx, Links(ctx, host), dataFile, name);
                return made;
            },
            IMenuHost::Place::Child);
        if (made) made->Form_Load();
    };
    return l;
}

void ShowCodeSelection(Context& ctx, IMenuHost& host) {
    host.ShowForm(
        "EnterCode", [&] { return new EnterCode(ctx, Links(ctx, host)); }, IMenuHost::Place::Child);
}

}  // namespace

void WirePriceDataMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler("mnuViewData", [&ctx, &host] { ShowCodeSelection(ctx, host); });
}

}  // namespace vorn
