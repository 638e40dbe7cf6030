/*
 * Wires the price data menu item and builds the PriceDataLinks that the code selection and price
 * grid windows are given. Each link is a lambda holding references to the context and the menu
 * host, so both must outlive every window that holds the links. ShowAtCorner goes through the
 * host's ShowForm, which may hand back a window that is already open; only a window made by that
 * call is moved to the child area's top-left corner. showGrid builds a fresh set of links for each
 * grid and calls Form_Load only on a grid it has just made.
 */
#include "pricedata/ui/PriceDataMenu.h"

#include <QWidget>

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/MenuLocking.h"
#include "common/ui/MenuHost.h"
#include "platform/Text.h"
#include "pricedata/ui/DataEntry.h"
#include "pricedata/ui/DataForm.h"
#include "pricedata/ui/EnterCode.h"
#include "pricedata/ui/TextExports.h"
#include "settings/ui/F1Size.h"

namespace vorn {

namespace {

// Shows a window in the child area, at its top-left corner when it is new.
QWidget* ShowAtCorner(IMenuHost& host, const std::string& name,
                      const std::function<QWidget*()>& make) {
    bool made = false;
    QWidget* w = host.ShowForm(
        name,
        [&] {
            made = true;
            return make();
        },
        IMenuHost::Place::Child);
    // ShowForm may return an existing window without calling the factory, so made tells a new
    // window from a reused one; the move applies to the window's parent frame.
    if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    return w;
}

PriceDataLinks Links(Context& ctx, IMenuHost& host) {
    PriceDataLinks l;
    l.lockMenus = [&ctx] { LockMainMenus(ctx); };
    // The open chart list editor keeps the menus locked until it closes itself.
    l.restoreMenus = [&ctx] {
        if (!ctx.data.Lists.Editor) RestoreMainMenus(ctx);
    };
    l.bringMainToFront = [&host] {
        if (QWidget* main = host.Frame()) {
            main->raise();
            main->activateWindow();
        }
    };
    l.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
    l.pageSetup = [&ctx, &host] { ShowPrintMargins(ctx, host); };
    l.showCodeSelection = [&ctx, &host] { ShowCodeSelection(ctx, host); };
    // The chosen code goes to the list open in the chart list editor.
    l.addToChartList = [&ctx](const NameRecord& rec, int) {
        if (IChartListEditor* editor = ctx.data.Lists.Editor)
            editor->AddCode(UCase(Trim(rec.Code)));
    };
    l.showGrid = [&ctx, &host](const std::string& dataFile, const std::string& name) {
        DataForm* made = nullptr;
        ShowAtCorner(host, "DataForm", [&] {
            made = new DataForm(ctx, Links(ctx, host), dataFile, name);
            return made;
        });
        if (made) made->Form_Load();
    };
    return l;
}

}  // namespace

void ShowCodeSelection(Context& ctx, IMenuHost& host) {
    ShowAtCorner(host, "EnterCode", [&] { return new EnterCode(ctx, Links(ctx, host)); });
}

void WirePriceDataMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuViewData, [&ctx, &host] { ShowCodeSelection(ctx, host); });
    WireDataEntryMenu(ctx, host);
    WireDataToolsMenu(ctx, host);
}

}  // namespace vorn
