#include "shell/ui/MainCommands.h"

#include <QDialog>

#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "common/ui/MenuHost.h"
#include "datafiles/ui/ChartBak.h"
#include "datafiles/ui/DataStat.h"
#include "datafiles/ui/MoveAndTotalsMenu.h"
#include "platform/Messages.h"
#include "pricedata/ui/DataEntry.h"
#include "pricedata/ui/PriceDataMenu.h"
#include "pricedata/ui/TextExports.h"
#include "settings/ui/CPath.h"
#include "shell/MenuCommands.h"
#include "shell/MenuLocking.h"
#include "shell/ui/F1Size.h"
#include "shell/ui/Main.h"
#include "shell/ui/PrintSetupHost.h"

namespace vorn {

namespace {

void ShowBackupWindow(Context& ctx, Main& main, bool restore) {
    const auto setup = PrepareBackup(ctx, restore);
    if (!setup) return;
    main.ShowForm("ChartBak", [&] { return new ChartBak(ctx, *setup, &main); });
}

// What the areas' own menu wiring borrows from the main window.
MenuHost AreaMenuHost(Context& ctx, Main& main) {
    MenuHost h;
    h.setHandler = [&main](const std::string& item, std::function<void()> fn) {
        main.SetHandler(item, std::move(fn));
    };
    h.showChild = [&main](const std::string& name, const std::function<QWidget*()>& make) {
        return main.ShowForm(name, make, Main::Place::Child);
    };
    h.lockMenus = [&ctx] { LockMainMenus(ctx); };
    h.restoreMenus = [&ctx] { RestoreMainMenus(ctx); };
    h.showPrintDialog = [&ctx](QWidget& over) { QtPrintSetupHost(ctx, &over).ShowPrintDialog(); };
    h.choosePrinterFont = [&ctx](QWidget& over, int minSize, int maxSize) {
        return QtPrintSetupHost(ctx, &over).ChoosePrinterFont(minSize, maxSize);
    };
    h.showItem = [&main](const std::string& item) {
        main.SetMenuVisible(item, true);
        main.SetMenuEnabled(item, true);
    };
    h.bringToFront = [&main] {
        main.raise();
        main.activateWindow();
    };
    h.showGridZoom = [&ctx, &main] {
        F1Size dialog(ctx, &main);
        main.ShowModal("F1Size", dialog);
    };
    return h;
}

}  // namespace

void WireMainMenu(Context& ctx, Main& main) {
    // The windows the download commands hand over to (the download area's).
    MenuWindows windows;
    windows.UnloadUpdateWindow = [&main] {
        if (QWidget* w = main.Windows().Find("DLList")) w->close();
    };
    windows.ShowUpdateWindow = [&ctx] { NotAvailableYet(ctx, "Update with Downloaded Data"); };
    windows.ShowDownloadSettings = [&ctx] { NotAvailableYet(ctx, "Download Settings"); };

    main.SetHandler("mnuPaths", [&ctx, &main] {
        main.ShowForm("CPath", [&] {
            auto* w = new CPath(ctx, &main);
            w->ShowModal = [&main](QDialog& d) { main.ShowModal(d.objectName().toStdString(), d); };
            w->onEnd = [&main] { main.End(); };
            return w;
        });
    });
    main.SetHandler("mnuBackupData", [&ctx, &main] { ShowBackupWindow(ctx, main, false); });
    main.SetHandler("mnuRestoreData", [&ctx, &main] { ShowBackupWindow(ctx, main, true); });
    // The initialisation closes the backup window when it is loaded.
    ctx.shell.CloseBackupWindow = [&main] {
        if (QWidget* w = main.Windows().Find("ChartBak")) w->close();
    };

    main.SetHandler("mnuDERBO", [&ctx, windows] { VornDownload(ctx, windows); });
    main.SetHandler("mnuSnap", [&ctx] { MarketSnapshot(ctx); });
    main.SetHandler("mnuBourse", [&ctx, windows] { BourseData(ctx, windows); });
    main.SetHandler("mnuEIS", [&ctx, windows] { EISData(ctx, windows); });
    main.SetHandler("mnuModem", [&ctx, windows] { DownloadedDataUpdate(ctx, windows); });
    main.SetHandler("mnuMMAScan", [&ctx] { ChartScan4(ctx); });
    main.SetHandler("mnuPntCol", [&ctx] { PrinterColour(ctx); });
    main.SetHandler("mnSHlp", [&ctx] { ShowHelpFile(ctx); });

    const MenuHost host = AreaMenuHost(ctx, main);
    WireDataCheckMenu(ctx, host);
    WireDataToolsMenu(ctx, host);
    WireDataEntryMenu(ctx, host);
    WireMoveAndTotalsMenu(ctx, host);
    WirePriceDataMenu(ctx, host);
    // "E&XIT" is the main window's own orderly close (wired by the main window).
}

}  // namespace vorn
