#include "settings/InitGlobals.h"

#include <cmath>
#include <exception>

#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Colours.h"
#include "settings/Paths.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Runs one step that must not stop the start-up; ending the program still ends it.
template <class F>
void CarryOn(F&& step) {
    try {
        step();
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception&) {
        // The start goes on with the values as far as they got: a folder
        // left unset or uncreated is reported where it is used, the built-in
        // colours stand in for a table that could not be read.
    }
}

void FindWindowsFolder(Context& ctx) {
    std::string dir = GetWinDir(ctx);
    if (!dir.empty()) {
        ctx.shell.WinDir = UCase(dir);
        return;
    }
    for (;;) {
        std::string answer = ctx.messages().InputBox(
            "Cannot locate Windows Drive or Directory.     Enter drive and directory. If this box "
            "appears each time please contact VORN ",
            "Windows Path", "C:\\WINDOWS\\");
        if (answer.empty()) {
            ctx.messages().Beep();
            throw EndProgram();
        }
        // A search for normal files: a folder ending in "\" is searched inside.
        std::string search = answer.back() == '\\' ? answer + "*" : answer;
        if (FileExists(ctx, search)) {
            ctx.shell.WinDir = answer;
            return;
        }
        ctx.messages().Beep();
    }
}

void SetScreenFactors(Context& ctx) {
    auto& s = ctx.shell;
    s.ScreenScaled = false;
    double width = 0, height = 0;
    try {
        width = ctx.host().ScreenWidthTwips();
        height = ctx.host().ScreenHeightTwips();
    } catch (const std::exception&) {
        width = height = 0;
    }
    if (width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)) {
        s.ScreenXFactor = static_cast<float>(width / 9600);
        s.ScreenYFactor = static_cast<float>(height / 7200);
    } else {
        s.ScreenXFactor = 1.0f;
        s.ScreenYFactor = 1.0f;
    }
    if (s.ScreenYFactor != 1.0f) s.ScreenScaled = true;
}

// Forms a folder under the program folder, creating it when missing.
std::string ProgramSubFolder(Context& ctx, const char* name) {
    std::string folder = Trim(ctx.shell.System) + name;
    CarryOn([&] {
        if (!ctx.fs().FolderExists(folder)) ctx.fs().MakeFolder(folder);
    });
    return folder + "\\";
}

// Lines 1 to 5 and 7 of "WMPaths.lst"; a missing or short file leaves the
// remaining folders as they were.
void LoadWholeMarketFolders(Context& ctx) {
    auto& s = ctx.shell;
    std::string path = s.System + "WMPaths.lst";
    if (!ctx.fs().FileExists(path)) return;
    std::vector<std::string> lines = ReadTextLines(ctx.fs(), path);
    std::string* targets[] = {&s.WMEquitiesPath, &s.WMIndicesPath, &s.WMFuturesPath,
                              &s.WMOverseasPath, &s.WMOptionsPath, nullptr,
                              &s.WMASXPath};
    for (size_t i = 0; i < lines.size() && i < 7; ++i)
        if (targets[i]) *targets[i] = Trim(lines[i]);
}

}  // namespace

void ReadCommandLineSwitches(Context& ctx, const std::string& commandLine) {
    if (RemoveBlanks(commandLine).empty()) return;
    auto& s = ctx.shell;
    std::string line = Trim(commandLine);
    if (line == "RM") {
        s.SwitchRM = true;
    } else if (line == "A") {
        s.SwitchA = true;
    } else if (line == "N") {
        s.SwitchN = true;
    } else if (line == "GD") {
        s.SwitchGD = true;
        s.SwitchRM = true;
    } else if (line == "GS") {
        s.SwitchGS = true;
    }
}

void InitGlobals(Context& ctx) {
    auto& s = ctx.shell;

    // 1. Registry names and the values every start clears.
    s.RegAppName = "VORN Investor Software";
    s.RegSection = "VORN Charting System";
    ctx.chart.CompName.clear();
    s.SwitchA = false;
    ctx.chartwin.FinishDateSet = false;
    ctx.chartwin.SwingOn = false;
    s.Closing = false;
    ctx.chartwin.ShowMMA = false;

    // 2. The Windows folder, which holds the settings file.
    FindWindowsFolder(ctx);

    // 3. Screen factors.
    SetScreenFactors(ctx);

    // 4. Command-line switches ("GS" is not reset).
    s.SwitchRM = false;
    s.SwitchA = false;
    s.SwitchGD = false;
    s.SwitchN = false;
    ReadCommandLineSwitches(ctx, s.CommandLine);

    // 5. Folders; the path repair when the settings file holds no program drive.
    // On a first start without a program folder the folder window's first-run
    // question sets them instead, after the offer to create one.
    CarryOn([&] {
        std::string drive = Trim(UCase(ReadIni(ctx, "VornDisk", "VornDrv")));
        if (drive == "UNKNOWN" || drive == "OK" || drive.empty()) {
            if (!OfferProgramFolder(ctx)) RepairPaths(ctx);
        }
    });
    CarryOn([&] { LoadPaths(ctx); });

    // 6. Annotations and saved-charts folders.
    s.ChtMiscFolder = ProgramSubFolder(ctx, "chtmisc");
    s.ChtSaveFolder = ProgramSubFolder(ctx, "chtsave");

    // 7. Indicator parameters.
    LoadOscDefaults(ctx);

    // 8.
    ctx.chartwin.VolumeWanted = true;
    ctx.chartwin.VolumeShown = true;

    // 9. Whole-market folders, for the whole-market data service only.
    if (s.Service() == DataService::WholeMarket) CarryOn([&] { LoadWholeMarketFolders(ctx); });

    // Temporary files a rewrite killed midway left in the program's folders.
    for (const std::string* folder :
         {&s.WinDir, &s.System, &s.ChtData, &s.ChtBackUp, &s.ChtMiscFolder, &s.ChtSaveFolder,
          &s.DLPath, &s.DownloadInFolder, &s.DownloadOutFolder, &s.DownloadSystemFolder,
          &s.WMEquitiesPath, &s.WMIndicesPath, &s.WMFuturesPath, &s.WMOverseasPath,
          &s.WMOptionsPath, &s.WMASXPath})
        if (!Trim(*folder).empty()) RemoveStaleTemporaries(ctx.fs(), Trim(*folder));

    // 10. The whole name file is the list to step through.
    ctx.chartwin.ListNo = 1;

    // 11. Colour table.
    CarryOn([&] { LoadColourTable(ctx); });

    // 12. The backup window is closed when it is loaded.
    if (IMainWindow* main = s.MainWindow) main->CloseWindow("ChartBak");

    // 13. Printer answers (asked on the first run).
    LoadPrinterAnswers(ctx);

    // 14. Display settings.
    LoadDisplaySettings(ctx);
}

}  // namespace vorn
