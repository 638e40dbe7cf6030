#pragma once
// Process-wide values of the application shell and settings: start-up,
// folders and download settings, the colour table, the shared dialogs and the
// window fitting.

#include <array>
#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace vorn {

class IMainWindow;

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
    std::int16_t DataService = 0;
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
    std::int32_t CallerCode = 0;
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
