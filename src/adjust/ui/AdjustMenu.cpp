/*
 * Hooks the adjustment menu items to handlers that open their windows through the menu host, and
 * builds the list window together with its links. Each handler passes host.ShowForm a name and a
 * factory. The factory sets a flag or pointer when it runs, so one-time setup (Form_Load, the move
 * to the corner) happens only when ShowForm returns the window just made. Every handler captures
 * ctx and host by reference, so both must outlive the menu.
 */
#include "adjust/ui/AdjustMenu.h"

#include <QWidget>

#include "adjust/BulkRun.h"
#include "adjust/ui/ASXChg.h"
#include "adjust/ui/AdjList.h"
#include "adjust/ui/AdjOpts.h"
#include "adjust/ui/Adjust.h"
#include "chartsettings/ui/PageAndFontWindows.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "settings/ui/F1Size.h"

namespace vorn {

// ctx is not used: the run takes its context when it is called, so the list window applies
// MakeAdjustmentsInGrid to whatever context and grid it passes in.
MakeAdjustmentsRun BulkApplication(Context& ctx) {
    (void)ctx;
    return [](Context& ctx, IAdjListGrid& grid) { MakeAdjustmentsInGrid(ctx, grid); };
}

void ShowAdjList(Context& ctx, IMenuHost& host) {
    // made stays null unless the factory runs. Comparing it with w keeps Form_Load from running on
    // a window that ShowForm returned without making it.
    AdjList* made = nullptr;
    QWidget* w = host.ShowForm(
        "AdjList",
        [&] {
            AdjListLinks links;
            // These links capture ctx and host by reference, so the list window's buttons depend
            // on both living as long as the window does.
            links.pageSetup = [&ctx, &host] { ShowPrintMargins(ctx, host); };
            links.chooseZoom = [&ctx, &host] { ChooseGridZoom(ctx, host); };
            links.showOptions = [&ctx, &host] {
                AdjOpts dialog(ctx, host.Frame());
                host.ShowModal("AdjOpts", dialog);
            };
            links.makeAdjustments = BulkApplication(ctx);
            made = new AdjList(ctx, std::move(links));
            return made;
        },
        IMenuHost::Place::Child);
    if (made && w == made) made->Form_Load();
}

void WireAdjustMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuManAdjust, [&ctx, &host] {
        ShowTaskWindow(ctx, host, "Adjust", [&ctx, &host] {
            // Adjust gets a callback that shows each window it opens as a child under the name
            // given; that factory only returns the window Adjust already made.
            return new Adjust(ctx, [&host](const std::string& name, QWidget* w) {
                host.ShowForm(name, [w] { return w; }, IMenuHost::Place::Child);
            });
        });
    });
    host.SetHandler(MenuId::mnuAdjExBtn, [&ctx, &host] { ShowAdjList(ctx, host); });
    // Tools > ASX Code Changed: the code change window, the menus left free.
    host.SetHandler(MenuId::mnuCodeChanged, [&ctx, &host] {
        bool made = false;
        QWidget* w = host.ShowForm(
            "ASXChg",
            [&] {
                made = true;
                return new ASXChg(ctx);
            },
            IMenuHost::Place::Child);
        // Only a freshly made code change window is moved. What moves is its parent, the frame in
        // the child area; a window without a parent stays where it is.
        if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    });
}

}  // namespace vorn
