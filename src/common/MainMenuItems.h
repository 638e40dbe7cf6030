#pragma once
// The main window's menu tree, the command table of the program, written once:
// every item in menu order with its name, caption (the access key marked with
// "&"), level (0 a top menu, 1 its items, 2 the items of a submenu), shortcut,
// help topic (0: none), design state (visible, enabled) and what its command
// shows or runs. The list is expanded twice: into MenuId, the typed set of
// item names that each area's menu wiring binds its handlers to (a misspelt
// item does not build), and into the shell's table (shell/MainMenu.h) from
// which the main window builds its menu bar.
//
// VORN_MAIN_MENU(ITEM, LINE) calls
//   ITEM(name, caption, level, shortcut, helpTopic, visible, enabled, opens)
// for each item and LINE(level) for each separator line.

#include <array>
#include <cstddef>
#include <string_view>

// clang-format off
#define VORN_MAIN_MENU(ITEM, LINE) \
    ITEM(mnuFile, "&File", 0, "", 0, true, true, "") \
    ITEM(mnOpen, "&Open", 1, "", 0, true, true, "") \
    ITEM(mnuChartDisplay, "&CHARTS", 2, "F2", 400, true, true, "Chts, ChtSel") \
    ITEM(mnuViewNames, "&Name File", 2, "F3", 205, true, true, "NameForm") \
    ITEM(mnuViewData, "&Data File", 2, "F4", 300, true, true, "EnterCode") \
    ITEM(nmIndCl, "&Industry Classifications", 2, "F5", 0, true, true, "IndClass") \
    ITEM(mnuChartDefaults, "Chart De&faults List", 2, "F6", 405, true, true, "ChtDef") \
    ITEM(mnuFundamtl, "&ASX Company Details", 2, "", 0, true, true, "Fundmnt") \
    LINE(1) \
    ITEM(mnuPaths, "&Folder Locations", 1, "", 110, true, true, "CPath") \
    LINE(1) \
    ITEM(mnFnts, "&Fonts", 1, "", 700, true, true, "ChtFonts") \
    ITEM(mnTPSU, "&Page Setup (Text)", 1, "", 0, true, true, "CHTPage") \
    ITEM(mnPrSU, "Printer &Setup", 1, "", 0, true, true, "") \
    LINE(1) \
    ITEM(mnuBackup, "Bac&kup / Restore", 1, "", 0, true, true, "") \
    ITEM(mnuBackupData, "&Backup Chart Data", 2, "", 650, true, true, "ChartBak") \
    ITEM(mnuRestoreData, "&Restore Data from Backup", 2, "", 650, true, true, "ChartBak") \
    LINE(1) \
    ITEM(mnuExit, "E&XIT", 1, "", 0, true, true, "the orderly close") \
    ITEM(mnuData, "&Edit", 0, "", 0, true, true, "") \
    ITEM(mnuKBUpdate, "Data Entry via &Keyboard", 1, "", 305, true, true, "DataEntry") \
    LINE(1) \
    ITEM(mnuLists, "Edit Chart &Lists", 1, "", 0, true, true, "SubList") \
    ITEM(mnuListsUte, "Chart List &Utilities", 1, "", 0, true, true, "SubList2") \
    ITEM(mnuRenameCL, "Rename Chart Lists", 1, "", 0, true, true, "CLNames") \
    ITEM(mnuAComms, "&Download", 0, "", 0, true, true, "") \
    ITEM(mnuDERBO, "&VORN Download", 1, "", 320, true, true, "Vxcom32N.EXE, DLList") \
    ITEM(mnuSnap, "&Market Snapshot", 1, "", 326, true, true, "ChtSnap") \
    ITEM(mnuBourse, "&Bourse Data (via Internet)", 1, "", 327, true, true, "Vnxbda32.exe, DLList") \
    ITEM(mnuEIS, "&EIS / Just data", 1, "", 0, true, true, "VnxEIS32.EXE, DLList") \
    LINE(1) \
    ITEM(mnuDDetails, "Download Se&ttings", 1, "", 325, true, true, "ModDetails") \
    LINE(1) \
    ITEM(mnuModem, "&Downloaded Data Update", 1, "", 0, true, true, "DLList") \
    ITEM(mnTools, "&Tools", 0, "", 0, true, true, "") \
    ITEM(mnuAdjustData, "Adjust Data for &Issues", 1, "", 0, true, true, "") \
    ITEM(mnuAdjExBtn, "&Auto Adjustments from Downloaded Bulletin Files", 2, "", 0, true, true, "AdjList") \
    ITEM(mnuManAdjust, "&Manual Adjustment", 2, "", 380, true, true, "Adjust") \
    LINE(1) \
    ITEM(mnuCodeChanged, "&ASX Code Changed", 1, "", 0, true, true, "ASXChg") \
    ITEM(mnuDataCk, "Check &Data for Errors and Stocks Stopped Trading", 1, "", 370, true, true, "the stored-data check") \
    ITEM(mnuMveData, "&Move data from one folder to another", 1, "", 0, true, true, "MoveFiles") \
    LINE(1) \
    ITEM(mnuTextFile, "Create &text file of closing prices", 1, "", 360, true, true, "TextData") \
    ITEM(mnuTFD, "Create te&xt file of data (OHLCV)", 1, "", 0, false, false, "TextFull") \
    ITEM(mnuCDupDts, "&Remove data for a specific date", 1, "", 0, true, true, "RemDate") \
    LINE(1) \
    ITEM(mnuChkNameData, "Check &Name File - Data Files", 1, "", 0, true, true, "NameData") \
    ITEM(mnuADCheck, "&Check Advance-Decline Totals", 1, "", 350, true, true, "ADTotals") \
    LINE(1) \
    ITEM(mnuPntCol, "&Printer Colour", 1, "", 750, true, true, "the printer-colour questions") \
    ITEM(mnuAnalysis, "&Chart Scans", 0, "", 0, true, true, "") \
    ITEM(mnuChartScan, "Chart Scan &1 - Prices / Oscillators", 1, "", 500, true, true, "chtScan1") \
    ITEM(mnuChartScan2, "Chart Scan &2 - Volume", 1, "", 510, true, true, "ChtScan2") \
    ITEM(mnuChtScan3, "Chart Scan &3 - Parabolic", 1, "", 0, true, true, "ChtScan3") \
    /* Element 2 of a menu array of that name, its only element. */ \
    ITEM(mnuMMAScan, "Chart Scan &4 - Multiple Moving Averages", 1, "", 0, true, true, "VornMMA.EXE") \
    ITEM(mnStats, "Market S&tatistics", 1, "", 0, true, true, "Statistics") \
    ITEM(mnuHelp, "&Help", 0, "", 0, true, true, "") \
    ITEM(mnSHlp, "VORN Charting Help", 1, "F1", 0, true, true, "the help file") \
    LINE(1) \
    ITEM(mnuAboutVorn, "&About VORN", 1, "", 0, true, true, "AbtVorn")
// clang-format on

namespace vorn {

// A named item of the main menu, menus and submenus among them.
enum class MenuId {
#define VORN_MENU_ID(name, ...) name,
#define VORN_MENU_NO_ID(level)
    VORN_MAIN_MENU(VORN_MENU_ID, VORN_MENU_NO_ID)
#undef VORN_MENU_ID
#undef VORN_MENU_NO_ID
};

// The item's name ("mnuViewNames"): the name its menu entry is known by.
constexpr std::string_view MenuName(MenuId id) {
    constexpr std::array names = {
#define VORN_MENU_NAME(name, ...) std::string_view(#name),
#define VORN_MENU_NO_NAME(level)
        VORN_MAIN_MENU(VORN_MENU_NAME, VORN_MENU_NO_NAME)
#undef VORN_MENU_NAME
#undef VORN_MENU_NO_NAME
    };
    return names[static_cast<std::size_t>(id)];
}

}  // namespace vorn
