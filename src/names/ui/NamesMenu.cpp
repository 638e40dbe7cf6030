/*
 * Wires two main-menu items, the name file grid and the name/data check. Each handler asks the
 * host for a child form through a factory lambda. When the factory was not called, `made` stays
 * null, so Form_Load runs only on a window built by this call. Links hands the grid window the
 * callbacks it needs: menu locking, zoom, page setup and the master-list update. These capture
 * `ctx` and `host` by reference, so both must outlive the windows they serve.
 */
#include "names/ui/NamesMenu.h"

#include <QWidget>

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/MenuLocking.h"
#include "common/ui/MenuHost.h"
#include "names/ui/ExMaster.h"
#include "names/ui/NameData.h"
#include "names/ui/NameForm.h"
#include "settings/ui/F1Size.h"

namespace vorn {

namespace {

// The master-list update over the name grid, not modal; it closes with the
// grid's window, whose cells it writes.
void ShowMasterListUpdate(Context& ctx, IMenuHost& host, INameGrid& grid) {
    ExMaster* made = nullptr;
    QWidget* w = host.ShowForm(
        "ExMaster",
        [&] {
            made = new ExMaster(ctx, grid);
            return made;
        },
        IMenuHost::Place::Child);
    if (!made) return;
    // The grid is reached through INameGrid. The cast succeeds when it is also a QObject, as the
    // name form is, and then the update window closes when the grid's window is destroyed.
    if (auto* gridWindow = dynamic_cast<QObject*>(&grid))
        QObject::connect(gridWindow, &QObject::destroyed, w, [w] { w->close(); });
    made->Form_Load();
}

NameFormLinks Links(Context& ctx, IMenuHost& host) {
    NameFormLinks l;
    // Each callback captures by reference and calls through at use, so every call sees the current
    // state of `ctx`.
    l.lockMenus = [&ctx] { LockMainMenus(ctx); };
    l.restoreMenus = [&ctx] { RestoreMainMenus(ctx); };
    l.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
    l.pageSetup = [&ctx, &host] { ShowPrintMargins(ctx, host); };
    l.showMasterList = [&ctx, &host](INameGrid& grid) { ShowMasterListUpdate(ctx, host, grid); };
    return l;
}

void ShowNameForm(Context& ctx, IMenuHost& host) {
    // The menus are locked whether or not a new window is built; restoring them is left to the
    // window's links.
    LockMainMenus(ctx);
    NameForm* made = nullptr;
    QWidget* w = host.ShowForm(
        "NameForm",
        [&] {
            made = new NameForm(ctx, Links(ctx, host));
            return made;
        },
        IMenuHost::Place::Child);
    // Only a newly built window has its parent frame moved to the top left of the child area.
    if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    if (made) made->Form_Load();
}

// The explanation box is shown on every choice of the item, before the host decides whether to
// build a window.
void ShowNameDataCheck(Context& ctx, IMenuHost& host) {
    ctx.messages().MsgBox(
        "This procedure checks that all data files in the directory have a corresponding entry "
        "in the Name File. You have the option of overriding the entry.",
        mb::OKOnly, std::string("Checking Name File / Data files"));
    QWidget* w = host.ShowForm(
        "NameData",
        [&] {
            // NameData gets its own lock and restore callbacks rather than a NameFormLinks.
            return new NameData(ctx, [&ctx] { LockMainMenus(ctx); },
                                [&ctx] { RestoreMainMenus(ctx); });
        },
        IMenuHost::Place::Child);
    if (w && w->parentWidget()) w->parentWidget()->move(0, 0);
}

}  // namespace

void WireNamesMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuViewNames, [&ctx, &host] { ShowNameForm(ctx, host); });
    host.SetHandler(MenuId::mnuChkNameData, [&ctx, &host] { ShowNameDataCheck(ctx, host); });
}

}  // namespace vorn
