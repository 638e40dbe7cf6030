#include "pricedata/ui/PriceDataMenu.h"

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "pricedata/ui/DataForm.h"
#include "pricedata/ui/EnterCode.h"

namespace vorn {

namespace {

// Shows a window in the child area, at its top-left corner when it is new.
QWidget* ShowAtCorner(const MenuHost& host, const std::string& name,
                      const std::function<QWidget*()>& make) {
    bool made = false;
    QWidget* w = host.showChild(name, [&] {
        made = true;
        return make();
    });
    if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    return w;
}

void ShowCodeSelection(Context& ctx, const MenuHost& host);

PriceDataLinks Links(Context& ctx, const MenuHost& host) {
    PriceDataLinks l;
    l.lockMenus = host.lockMenus;
    l.restoreMenus = host.restoreMenus;
    l.bringMainToFront = host.bringToFront;
    l.chooseZoom = host.showGridZoom;
    l.showPrintDialog = host.showPrintDialog;
    l.choosePrinterFont = host.choosePrinterFont;
    l.showCodeSelection = [&ctx, host] { ShowCodeSelection(ctx, host); };
    l.showGrid = [&ctx, host](const std::string& dataFile, const std::string& name) {
        DataForm* made = nullptr;
        ShowAtCorner(host, "DataForm", [&] {
            made = new DataForm(ctx, Links(ctx, host), dataFile, name);
            return made;
        });
        if (made) made->Form_Load();
    };
    return l;
}

void ShowCodeSelection(Context& ctx, const MenuHost& host) {
    ShowAtCorner(host, "EnterCode", [&] { return new EnterCode(ctx, Links(ctx, host)); });
}

}  // namespace

void WirePriceDataMenu(Context& ctx, const MenuHost& host) {
    host.setHandler("mnuViewData", [&ctx, host] { ShowCodeSelection(ctx, host); });
}

}  // namespace vorn
