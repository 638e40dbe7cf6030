/*
 * Opens the details area's windows through the menu host: the fundamentals table from its menu
 * handler, and the snapshot and security details windows in the child area. Each opener builds its
 * window in a factory lambda and notes the pointer it made, so Form_Load and activation wiring run
 * only for a window the host has just made, not for one it returns. The fundamentals table reaches
 * the details window through a link that shows it modally for a column transfer.
 */
#include "details/ui/DetailsMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/ui/MenuHost.h"
#include "details/ui/ChtSnap.h"
#include "details/ui/Fundmnt.h"
#include "details/ui/StockInf.h"
#include "settings/ui/F1Size.h"

namespace vorn {

namespace {

// Runs the window's Form_Activate each time its frame in the child area
// becomes the active one.
template <class W>
void FollowActivation(W* w) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // With no frame or no child area, activation is never reported, so nothing is wired.
    if (!sub || !sub->mdiArea()) return;
    QObject::connect(sub->mdiArea(), &QMdiArea::subWindowActivated, w,
                     [w, sub](QMdiSubWindow* active) {
                         // The area signals every activation; only this window's own frame runs
                         // Form_Activate. The connection has w as its context, so it ends when w
                         // is destroyed.
                         if (active == sub) w->Form_Activate();
                     });
}

// The details window, modally, for the fundamentals table's transfer. There
// is one details window: one open beside the chart closes first, asking for
// no redraw.
void ShowStockDetailsModal(Context& ctx, IMenuHost& host, const IDetailsTable& table) {
    ctx.shell.CallerCode = Caller::None;
    if (IMainWindow* main = ctx.shell.MainWindow) main->CloseWindow("StockInf");
    // Transfer mode is set only after the old window has closed, so that close sees Caller::None.
    ctx.shell.CallerCode = stockmode::Transfer;
    StockInf dialog(ctx, &table, host.Frame());
    dialog.Form_Load();
    // The dialog lives on the stack: ShowModal blocks until it closes, and it is destroyed on
    // return.
    host.ShowModal("StockInf", dialog);
}

}  // namespace

void WireDetailsMenu(Context& ctx, IMenuHost& host) {
    // The handler holds ctx and host by reference, so both must outlive the menu.
    host.SetHandler(MenuId::mnuFundamtl, [&ctx, &host] {
        Fundmnt* made = nullptr;
        QWidget* w = ShowTaskWindow(ctx, host, "Fundmnt", [&] {
            FundmntLinks links;
            links.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
            links.showStockDetails = [&ctx, &host](const IDetailsTable& table) {
                ShowStockDetailsModal(ctx, host, table);
            };
            made = new Fundmnt(ctx, std::move(links));
            return made;
        });
        // Only a window this handler has just made is loaded and wired; any other result is left
        // as it is.
        if (!made || w != made) return;
        made->Form_Load();
        FollowActivation(made);
        made->Form_Activate();
    });
}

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
    // made is set only when the host calls the factory, so Form_Load runs only for a newly made
    // window.
    if (made) made->Form_Load();
}

QWidget* ShowStockDetails(Context& ctx, IMenuHost& host) {
    StockInf* made = nullptr;
    QWidget* w = host.ShowForm(
        "StockInf",
        [&] {
            made = new StockInf(ctx);
            return made;
        },
        IMenuHost::Place::Child);
    // A null widget, or one that is not a StockInf, gives null here.
    auto* details = qobject_cast<StockInf*>(w);
    if (!details) return nullptr;
    if (made == details) {
        made->Form_Load();
        FollowActivation(made);
    }
    // Form_Activate runs for new and existing windows alike, so an open window looks up its
    // security again.
    details->Form_Activate();
    return details;
}

}  // namespace vorn
