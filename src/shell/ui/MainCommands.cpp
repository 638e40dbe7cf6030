#include "shell/ui/MainCommands.h"

#include <QDialog>

#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "datafiles/ui/ChartBak.h"
#include "platform/Messages.h"
#include "pricedata/ui/PriceDataMenu.h"
#include "settings/ui/CPath.h"
#include "shell/MenuCommands.h"
#include "shell/ui/Main.h"

namespace vorn {

namespace {

void ShowBackupWindow(Context& ctx, Main& main, bool restore) {
    const auto setup = PrepareBackup(ctx, restore);
    if (!setup) return;
    main.ShowForm("ChartBak", [&] { return new ChartBak(ctx, *setup, &main); });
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

    WirePriceDataMenu(ctx, main);
    // "E&XIT" is the main window's own orderly close (wired by the main window).
}

}  // namespace vorn
