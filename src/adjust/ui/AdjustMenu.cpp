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

MakeAdjustmentsRun BulkApplication(Context& ctx) {
    (void)ctx;
    return [](Context& ctx, IAdjListGrid& grid) {
        // The list file first holds what the grid shows, with the lines an
        // update appended meanwhile, so that each row's record keeps them.
        grid.DeleteAdjustedItems();
        std::vector<MaintenanceItem> rows;
        for (int r = 1; r <= grid.RowCount(); ++r) rows.push_back(grid.Row(r));
        const std::string listPath = AdjustListPath(ctx.shell.ChtData);
        BulkRunHooks hooks;
        hooks.status = [&grid](const std::string& s) { grid.ShowStatus(s); };
        hooks.recordRow = [&](int row, const std::vector<MaintenanceItem>& all) {
            const MaintenanceItem& item = all[static_cast<std::size_t>(row - 1)];
            grid.SetField(row, kFieldFlag, item.Field(kFieldFlag));
            grid.SetField(row, kFieldSpare10, item.Field(kFieldSpare10));
            RecordMarkedRows(ctx.fs(), listPath, all);
        };
        const BulkRunResult result = ApplyMaintenanceRows(ctx, rows, hooks);
        grid.SetListChanged();
        if (!result.ran) return;
        grid.DeleteAdjustedItems();
        grid.ShowStatus(BulkRunSummary(result));
        if (!result.failed.empty()) {
            std::string text = "These name files could not be rebuilt:";
            for (const std::string& f : result.failed) text += "\n" + f;
            ctx.messages().MsgBox(text, mb::OKOnly + mb::Exclamation,
                                  std::string("Process Adjustments"));
        }
    };
}

void ShowAdjList(Context& ctx, IMenuHost& host) {
    AdjList* made = nullptr;
    QWidget* w = host.ShowForm(
        "AdjList",
        [&] {
            AdjListLinks links;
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
    if (made && w && w->parentWidget()) {
        QWidget* frame = w->parentWidget();
        frame->resize(frame->sizeHint());
        frame->move(0, 0);
    }
    if (made) made->Form_Load();
}

void WireAdjustMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuManAdjust, [&ctx, &host] {
        ShowTaskWindow(ctx, host, "Adjust", [&ctx, &host] {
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
        if (made && w && w->parentWidget()) w->parentWidget()->move(0, 0);
    });
}

}  // namespace vorn
