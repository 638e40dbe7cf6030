#include "shell/ui/MainCommands.h"

#include <utility>

#include "adjust/ui/AdjustMenu.h"
#include "chartsettings/ui/ChartSettingsDialogs.h"
#include "chartsettings/ui/ChartSettingsMenu.h"
#include "chartsettings/ui/PageAndFontWindows.h"
#include "chartwin/ui/ChartPictureSizes.h"
#include "chartwin/ui/ChartWindowMenu.h"
#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "datafiles/ui/ChartListMenu.h"
#include "datafiles/ui/DataFilesMenu.h"
#include "details/ui/DetailsMenu.h"
#include "download/UpdateLinks.h"
#include "download/ui/DLList.h"
#include "download/ui/DownloadMenu.h"
#include "names/ui/NamesMenu.h"
#include "oscillators/ui/MultiOscMenu.h"
#include "pricedata/ui/PriceDataMenu.h"
#include "scans/ui/ScansMenu.h"
#include "settings/ui/SettingsMenu.h"
#include "shell/MenuCommands.h"
#include "shell/ui/Main.h"

namespace vorn {

namespace {

// The window of another area the downloaded-data update reaches: the
// maintenance list its Close opens.
UpdateLinks UpdateLinksOf(Context& ctx, Main& main) {
    UpdateLinks links;
    links.ShowAdjList = [&ctx, &main] { ShowAdjList(ctx, main); };
    return links;
}

// The shell's own commands: the data services' programs, the downloaded-data
// update, printer colour and help. "E&XIT" is the main window's own orderly
// close (wired by the main window).
void WireShellMenu(Context& ctx, Main& main) {
    // The windows the download commands hand over to (the download area's).
    MenuWindows windows;
    windows.ShowUpdateWindow = [&ctx, &main] {
        // A window still loaded (Close hid it) lists the download folder
        // afresh; with nothing to list it stays hidden.
        if (auto* loaded = qobject_cast<DLList*>(main.Windows().Find("DLList"))) {
            loaded->LoadAgain();
            if (loaded->ClosedOnLoad()) return;
        }
        main.ShowForm(
            "DLList",
            [&ctx, &main]() -> QWidget* {
                auto* w = new DLList(ctx, UpdateLinksOf(ctx, main));
                // Nothing to list: the window closed itself while loading.
                if (!w->ClosedOnLoad()) return w;
                delete w;
                return nullptr;
            },
            IMenuHost::Place::Child);
    };
    windows.ShowDownloadSettings = [&ctx, &main] { ShowDownloadSettings(ctx, main, true); };
    windows.ShowSnapshot = [&ctx, &main] { ShowSnapshot(ctx, main); };

    main.SetHandler(MenuId::mnuDERBO, [&ctx, windows] { VornDownload(ctx, windows); });
    main.SetHandler(MenuId::mnuSnap, [&ctx, windows] { MarketSnapshot(ctx, windows); });
    main.SetHandler(MenuId::mnuBourse, [&ctx, windows] { BourseData(ctx, windows); });
    main.SetHandler(MenuId::mnuEIS, [&ctx, windows] { EISData(ctx, windows); });
    main.SetHandler(MenuId::mnuModem, [&ctx, windows] { DownloadedDataUpdate(ctx, windows); });
    main.SetHandler(MenuId::mnuMMAScan, [&ctx] { ChartScan4(ctx); });
    main.SetHandler(MenuId::mnuPntCol, [&ctx] { PrinterColour(ctx); });
    main.SetHandler(MenuId::mnSHlp, [&ctx] { ShowHelpFile(ctx); });
}

// The windows of other areas that the chart window and its selection open.
ChartWindowLinks ChartWindowLinksOf(Context& ctx, Main& main) {
    ChartWindowLinks links;
    // Windows that show the chart again themselves when they close.
    auto window = [&ctx, &main](void (*show)(Context&, IMenuHost&)) {
        return [&ctx, &main, show](QWidget*) {
            show(ctx, main);
            return false;
        };
    };
    links.ChartDefaults = [&ctx, &main](QWidget*) {
        ShowChartDefaults(ctx, main, chtdef::FromChartWindow);
        return false;
    };
    links.OscSettings = window(ShowOscSettings);
    links.Colours = window(ShowChartColours);
    links.Fonts = window(ShowChartFonts);
    links.StockDetails = [&ctx, &main](QWidget*) { return ShowStockDetails(ctx, main); };
    links.PageSetup = [&ctx, &main](QWidget* chartWindow) {
        ShowPageSetup(ctx, main, ChartPicturesOf(chartWindow));
        return false;
    };
    links.showMultiOscillators = [&ctx, &main](IMultiOscChart& chart) {
        ShowMultiOscillators(ctx, main, chart);
    };
    links.showMultiOscSetup = [&ctx, &main] { ShowMultiOscSetup(ctx, main); };
    // The chart settings' dialogs, modal over the chart window.
    auto dialog = [&ctx](bool (*show)(Context&, QWidget*)) {
        return [&ctx, show](QWidget* parent) { return show(ctx, parent); };
    };
    links.showGridSpacing = dialog(ShowGLSpaces);
    links.showChartSpacing = dialog(ChangeChartSpacingItem);
    links.chartSpacingButton = dialog(ChartSpacingButton);
    links.showVolumeHeight = dialog(ShowVHeight);
    links.showLineWidth = dialog(ShowPLW);
    links.showBlankSpace = dialog(ShowBlankSpc);
    links.showMMASettings = dialog(ShowMMASet);
    links.showSwingSettings = dialog(ShowSwingSet);
    links.showStopLoss = [&ctx](QWidget* parent) {
        ShowStpLs(ctx, parent);
        return false;
    };
    // The chart selection's defaults and bands.
    links.selection.showChartDefaults = [&ctx, &main](ChartSelectionLinks::SetAverage setAverage) {
        ShowChartDefaults(ctx, main, chtdef::FromSelection, std::move(setAverage));
    };
    links.selection.showBands = [&ctx, &main] { ShowChtBands(ctx, main.Frame()); };
    return links;
}

}  // namespace

void WireMainMenu(Context& ctx, Main& main) {
    WireShellMenu(ctx, main);
    WireSettingsMenu(ctx, main);
    WireDataFilesMenu(ctx, main);
    WirePriceDataMenu(ctx, main);
    WireNamesMenu(ctx, main);
    WireChartWindowMenu(ctx, main, ChartWindowLinksOf(ctx, main));
    WireChartSettingsMenu(ctx, main);
    WireScansMenu(ctx, main);
    // The chart list editor shows the code selection of the price data area.
    WireChartListMenu(ctx, main, [&ctx, &main] { ShowCodeSelection(ctx, main); });
    WireAdjustMenu(ctx, main);
    WireDownloadMenu(ctx, main);
    WireDetailsMenu(ctx, main);
}

}  // namespace vorn
