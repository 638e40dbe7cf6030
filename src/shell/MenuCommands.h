#pragma once
// The main menu's commands that do work of their own: the data services'
// programs and the hand-over of downloaded files to the update window, the
// downloaded-data update's folder checks, the printer-colour questions and
// the help. The windows these commands show are reached through the
// callbacks of MenuWindows, so the commands run headless in tests.

#include <functional>
#include <string>

namespace vorn {

struct Context;

// The windows the commands show.
struct MenuWindows {
    // Shows the update window "DLList" without waiting.
    std::function<void()> ShowUpdateWindow;
    // Shows the data-service settings window "ModDetails" with the focus in
    // its first box.
    std::function<void()> ShowDownloadSettings;
    // Shows the snapshot window "ChtSnap" without waiting.
    std::function<void()> ShowSnapshot;
};

// "&VORN Download" (mnuDERBO): for data service 1 or 3 runs "Vxcom32N.EXE"
// from the program folder with the menus locked, checks the security
// details (the "ASX Company Details" item follows DownloadNew) and hands the
// downloaded files over. Other services: "Only available to VORN/Derbo
// subscribers".
void VornDownload(Context& ctx, const MenuWindows& windows);

// "&Market Snapshot" (mnuSnap): for data service 1 or 3 shows the snapshot
// window; the menus are not locked.
void MarketSnapshot(Context& ctx, const MenuWindows& windows);

// "&Bourse Data (via Internet)" and "&EIS / Just data" (mnuBourse, mnuEIS):
// run the converter from the program folder with the menus locked, then hand
// the downloaded files over.
void BourseData(Context& ctx, const MenuWindows& windows);
void EISData(Context& ctx, const MenuWindows& windows);

// "Chart Scan &4" (mnuMMAScan): runs "VornMMA.EXE" of the program folder,
// then restores the menus.
void ChartScan4(Context& ctx);

// The last step of the download commands: the update window is unloaded
// (through the main window) and shown again when the download folder holds
// files matching "*.d". Errors are passed over.
void HandOverDownloadedFiles(Context& ctx, const MenuWindows& windows);

// "&Downloaded Data Update" (mnuModem): offers to create a missing download
// folder (No shows the data-service settings), makes it current (failures
// are reported) and shows the update window.
void DownloadedDataUpdate(Context& ctx, const MenuWindows& windows);

// "&Printer Colour" (mnuPntCol): asks the two printer questions and stores
// the answers in "vornprn.dat".
void PrinterColour(Context& ctx);

// The help topic for a HelpContext: its number when it is neither blank nor
// "0" and holds a number, else 99.
int HelpTopicOf(const std::string& helpContext);

// "VORN Charting Help" (mnSHlp, F1): opens System & "vgrhlp32.hlp" at the
// topic of the window in front.
void ShowHelpFile(Context& ctx);

}  // namespace vorn
