#include "shell/ui/MainCommands.h"

#include <utility>

#include "chartsettings/ui/ChartSettingsDialogs.h"
#include "chartsettings/ui/ChartSettingsMenu.h"
#include "chartsettings/ui/PageAndFontWindows.h"
#include "chartwin/ui/ChartWindowMenu.h"
#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "datafiles/ui/ChartListMenu.h"
#include "datafiles/ui/DataFilesMenu.h"
#include "oscillators/ui/MultiOscMenu.h"
#include "pricedata/ui/PriceDataMenu.h"
#include "settings/ui/SettingsMenu.h"
#include "shell/MenuCommands.h"
#include "shell/ui/Main.h"

namespace vorn {

namespace {

// The shell's own commands: the data services' programs, the downloaded-data
// update, printer colour and help. "E&XIT" is the main window's own orderly
// close (wired by the main window).
void WireShellMenu(Context& ctx, Main& main) {
    // The windows the download commands hand over to (the download area's).
    MenuWindows windows;
    windows.ShowUpdateWindow = [&ctx] { NotAvailableYet(ctx, "Update with Downloaded Data"); };
    windows.ShowDownloadSettings = [&ctx] { NotAvailableYet(ctx, "Download Settings"); };

    main.SetHandler("mnuDERBO", [&ctx, windows] { VornDownload(ctx, windows); });
    main.SetHandler("mnuSnap", [&ctx] { MarketSnapshot(ctx); });
    main.SetHandler("mnuBourse", [&ctx, windows] { BourseData(ctx, windows); });
    main.SetHandler("mnuEIS", [&ctx, windows] { EISData(ctx, windows); });
    main.SetHandler("mnuModem", [&ctx, windows] { DownloadedDataUpdate(ctx, windows); });
    main.SetHandler("mnuMMAScan", [&ctx] { ChartScan4(ctx); });
    main.SetHandler("mnuPntCol", [&ctx] { PrinterColour(ctx); });
    main.SetHandler("mnSHlp", [&ctx] { ShowHelpFile(ctx); });
}

// The chart settings' windows as the chart window opens them.
ChartWindowLinks ChartWindowLinksOf(Context& ctx, Main& main) {
    ChartWindowLinks links;
    links.ChartDefaults = [&ctx, &main](QWidget*) {
        ShowChartDefaults(ctx, main, chtdef::FromChartWindow);  // it draws the chart again itself
        return false;
    };
    links.OscSettings = [&ctx, &main](QWidget*) {
        ShowOscSettings(ctx, main);
        return false;
    };
    // Each shows the chart again itself when it closes.
    links.Colours = [&ctx, &main](QWidget*) {
        ShowChartColours(ctx, main);
        return false;
    };
    links.Fonts = [&ctx, &main](QWidget*) {
        ShowChartFonts(ctx, main);
        return false;
    };
    links.PageSetup = [&ctx, &main](QWidget* chartWindow) {
        ShowPageSetup(ctx, main, ChartPicturesOf(chartWindow));
        return false;
    };
    return links;
}

}  // namespace

void WireMainMenu(Context& ctx, Main& main) {
    WireShellMenu(ctx, main);
    WireSettingsMenu(ctx, main);
    WireDataFilesMenu(ctx, main);
    WirePriceDataMenu(ctx, main);
    ChartWindowLinks chartLinks = ChartWindowLinksOf(ctx, main);
    chartLinks.showMultiOscillators = [&ctx, &main](IMultiOscChart& chart) {
        ShowMultiOscillators(ctx, main, chart);
    };
    chartLinks.showMultiOscSetup = [&ctx, &main] { ShowMultiOscSetup(ctx, main); };
    // The chart selection opens the chart settings' dialogs through links.
    chartLinks.selection.showChartDefaults = [&ctx,
                                              &main](ChartSelectionLinks::SetAverage setAverage) {
        ShowChartDefaults(ctx, main, chtdef::FromSelection, std::move(setAverage));
    };
    chartLinks.selection.showBands = [&ctx, &main] { ShowChtBands(ctx, main.Frame()); };
    // The chart settings' dialogs.
    auto dialog = [&ctx](bool (*show)(Context&, QWidget*)) {
        return [&ctx, show](QWidget* parent) { return show(ctx, parent); };
    };
    chartLinks.showGridSpacing = dialog(ShowGLSpaces);
    chartLinks.showChartSpacing = dialog(ChangeChartSpacingItem);
    chartLinks.chartSpacingButton = dialog(ChartSpacingButton);
    chartLinks.showVolumeHeight = dialog(ShowVHeight);
    chartLinks.showLineWidth = dialog(ShowPLW);
    chartLinks.showBlankSpace = dialog(ShowBlankSpc);
    chartLinks.showMMASettings = dialog(ShowMMASet);
    chartLinks.showSwingSettings = dialog(ShowSwingSet);
    chartLinks.showStopLoss = [&ctx](QWidget* parent) {
        ShowStpLs(ctx, parent);
        return false;
    };
    WireChartWindowMenu(ctx, main, std::move(chartLinks));
    WireChartSettingsMenu(ctx, main);
    // The chart list editor shows the code selection of the price data area.
    WireChartListMenu(ctx, main, [&ctx, &main] { ShowCodeSelection(ctx, main); });
}

}  // namespace vorn
