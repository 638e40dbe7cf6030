#pragma once
// Process-wide values of the application shell and settings: start-up,
// folders and download settings, the colour table, the shared dialogs and the
// window fitting.

#include <array>
#include <cstdint>
#include <string>

#include "platform/Picture.h"
#include "settings/DataService.h"

namespace vorn {

class IMainWindow;

// Which window opened a shared window or dialog, or what a window is doing,
// as ShellState::CallerCode holds it. The numbers are the codes the windows
// have always used (one window compares them as numbers); some share one.
enum class Caller : std::int32_t {
    SubListOpen = -1,  // the sub-list editor is open: picked codes go to it
    None = 0,
    SuperimposeFirst = 1,            // the first chart of a superimposed pair is drawn
    FibonacciOn = 1,                 // the Fibonacci tool is on
    SuperimposeSecond = 2,           // the second chart of a superimposed pair is chosen
    RecordTypesCancelled = 9,        // the record-type check was cancelled
    NoVolumeCheck = 15,              // the no-volume check was given its days
    ClassPickerScanTwoThree = 66,    // the industry classes pick for the volume scan
    ClassPickerChartSelection = 67,  // ... for the chart selection
    ClassPickerScanThree = 68,       // ... for the parabolic scan
    ClassPickerScanOne = 69,         // ... for the first chart scan
    StockDetailsOfChart = 90,        // the security details of the chart's code
    StockDetailsTransfer = 95,       // the security details for the name-file transfer
    StockDetailsCloseAtOnce = 9898,  // the security details close as soon as shown
};

struct ShellState {
    // Start-up and registry names
    std::string RegAppName = "VORN Investor Software";
    std::string RegSection = "VORN Charting System";
    std::string WinDir;          // Windows folder, upper case, ends in "\"
    std::string CommandLine;     // as given to the program
    float ScreenXFactor = 1.0f;  // screen width in twips / 9600
    float ScreenYFactor = 1.0f;  // screen height in twips / 7200
    bool ScreenScaled = false;
    bool SwitchRM = false, SwitchA = false, SwitchN = false, SwitchGD = false, SwitchGS = false;
    std::string ChtMiscFolder;  // annotations folder, ends in "\"
    std::string ChtSaveFolder;  // saved-charts folder, ends in "\"
    std::int16_t PathsMissing = 0;
    bool StartingUp = false;
    bool Closing = false;
    std::string HelpFile;  // the help file, set by the main window's load

    // Folders and download settings
    std::string System, ChtData, ChtBackUp, PFMData, PFMBackUp;
    std::int16_t DataService = 0;  // as stored; Service() is the service it stands for
    vorn::DataService Service() const { return DataServiceOf(DataService); }
    void SetService(vorn::DataService s) { DataService = static_cast<std::int16_t>(s); }
    std::string DLPath, InternetDLfmt;
    bool DownloadNew = false;
    bool InternetAccess = false;
    bool UpdateAll = true;
    bool NoWarrants = false;
    std::string DownloadSystemFolder, DownloadInFolder, DownloadOutFolder;
    std::int32_t VolumeDivisor = 1;

    // Whole-market folders ("WMPaths.lst")
    std::string WMEquitiesPath, WMIndicesPath, WMFuturesPath, WMOverseasPath, WMOptionsPath,
        WMASXPath;
    bool WMPathFullMode = true;
    bool DataFolderChanged = false;

    // Colour table and printer answers
    std::array<Colour, 51> ChartColours{};
    std::int16_t ColourPrinter = 0;
    std::int16_t WhiteAsBlack = 0;

    // Shared dialogs and hand-over values
    bool CancelRequested = false;
    std::int16_t PrintRange = 0;
    double PrintCopies = 1;
    std::int16_t YesToAllAnswer = 0;
    double Zoom = 100;
    std::string HelpContext;
    Caller CallerCode = Caller::None;
    std::string ActiveFormName;
    std::int16_t LocateBoxIndex = 0;

    // Window fitting (twips)
    float ChildAreaHeight = 0, ChildAreaWidth = 0;
    float MainHeight = 0, MainWidth = 0;

    // The main window while it exists (null in headless runs): the menu
    // locking, the window fitting and the unloading of windows act on it.
    IMainWindow* MainWindow = nullptr;
};

}  // namespace vorn
