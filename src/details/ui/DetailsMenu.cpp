#include "details/ui/DetailsMenu.h"

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "details/ui/ChtSnap.h"
#include "settings/ui/F1Size.h"

namespace vorn {

void ShowSnapshot(Context& ctx, IMenuHost& host) {
    ChtSnap* made = nullptr;
    host.ShowForm(
        "ChtSnap",
        [&] {
            SnapshotLinks links;
            links.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
            links.pageSetup = [&ctx, &host] { ShowPrintMargins(ctx, host); };
            made = new ChtSnap(ctx, std::move(links));
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
}

}  // namespace vorn
