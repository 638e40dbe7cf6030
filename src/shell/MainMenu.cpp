#include "shell/MainMenu.h"

namespace vorn {

namespace {

std::vector<MenuItem> BuildTable() {
    // name, caption, level, shortcut, help topic, visible, enabled, opens
    return {
        {"mnuFile", "&File", 0, "", 0, true, true, ""},
        {"mnOpen", "&Open", 1, "", 0, true, true, ""},
        {"mnuChartDisplay", "&CHARTS", 2, "F2", 400, true, true, "Chts, ChtSel"},
        {"mnuViewNames", "&Name File", 2, "F3", 205, true, true, "NameForm"},
        {"mnuViewData", "&Data File", 2, "F4", 300, true, true, "EnterCode"},
        {"nmIndCl", "&Industry Classifications", 2, "F5", 0, true, true, "IndClass"},
        {"mnuChartDefaults", "Chart De&faults List", 2, "F6", 405, true, true, "ChtDef"},
        {"mnuFundamtl", "&ASX Company Details", 2, "", 0, true, true, "Fundmnt"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuPaths", "&Folder Locations", 1, "", 110, true, true, "CPath"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnFnts", "&Fonts", 1, "", 700, true, true, "ChtFonts"},
        {"mnTPSU", "&Page Setup (Text)", 1, "", 0, true, true, "CHTPage"},
        {"mnPrSU", "Printer &Setup", 1, "", 0, true, true, ""},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuBackup", "Bac&kup / Restore", 1, "", 0, true, true, ""},
        {"mnuBackupData", "&Backup Chart Data", 2, "", 650, true, true, "ChartBak"},
        {"mnuRestoreData", "&Restore Data from Backup", 2, "", 650, true, true, "ChartBak"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuExit", "E&XIT", 1, "", 0, true, true, "the orderly close"},

        {"mnuData", "&Edit", 0, "", 0, true, true, ""},
        {"mnuKBUpdate", "Data Entry via &Keyboard", 1, "", 305, true, true, "DataEntry"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuLists", "Edit Chart &Lists", 1, "", 0, true, true, "SubList"},
        {"mnuListsUte", "Chart List &Utilities", 1, "", 0, true, true, "SubList2"},
        {"mnuRenameCL", "Rename Chart Lists", 1, "", 0, true, true, "CLNames"},

        {"mnuAComms", "&Download", 0, "", 0, true, true, ""},
        {"mnuDERBO", "&VORN Download", 1, "", 320, true, true, "Vxcom32N.EXE, DLList"},
        {"mnuSnap", "&Market Snapshot", 1, "", 326, true, true, "ChtSnap"},
        {"mnuBourse", "&Bourse Data (via Internet)", 1, "", 327, true, true,
         "Vnxbda32.exe, DLList"},
        {"mnuEIS", "&EIS / Just data", 1, "", 0, true, true, "VnxEIS32.EXE, DLList"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuDDetails", "Download Se&ttings", 1, "", 325, true, true, "ModDetails"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuModem", "&Downloaded Data Update", 1, "", 0, true, true, "DLList"},

        {"mnTools", "&Tools", 0, "", 0, true, true, ""},
        {"mnuAdjustData", "Adjust Data for &Issues", 1, "", 0, true, true, ""},
        {"mnuAdjExBtn", "&Auto Adjustments from Downloaded Bulletin Files", 2, "", 0, true, true,
         "AdjList"},
        {"mnuManAdjust", "&Manual Adjustment", 2, "", 380, true, true, "Adjust"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuCodeChanged", "&ASX Code Changed", 1, "", 0, true, true, "ASXChg"},
        {"mnuDataCk", "Check &Data for Errors and Stocks Stopped Trading", 1, "", 370, true, true,
         "the stored-data check"},
        {"mnuMveData", "&Move data from one folder to another", 1, "", 0, true, true, "MoveFiles"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuTextFile", "Create &text file of closing prices", 1, "", 360, true, true, "TextData"},
        {"mnuTFD", "Create te&xt file of data (OHLCV)", 1, "", 0, false, false, "TextFull"},
        {"mnuCDupDts", "&Remove data for a specific date", 1, "", 0, true, true, "RemDate"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuChkNameData", "Check &Name File - Data Files", 1, "", 0, true, true, "NameData"},
        {"mnuADCheck", "&Check Advance-Decline Totals", 1, "", 350, true, true, "ADTotals"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuPntCol", "&Printer Colour", 1, "", 750, true, true, "the printer-colour questions"},

        {"mnuAnalysis", "&Chart Scans", 0, "", 0, true, true, ""},
        {"mnuChartScan", "Chart Scan &1 - Prices / Oscillators", 1, "", 500, true, true,
         "chtScan1"},
        {"mnuChartScan2", "Chart Scan &2 - Volume", 1, "", 510, true, true, "ChtScan2"},
        {"mnuChtScan3", "Chart Scan &3 - Parabolic", 1, "", 0, true, true, "ChtScan3"},
        // Element 2 of a menu array of that name, its only element.
        {"mnuMMAScan", "Chart Scan &4 - Multiple Moving Averages", 1, "", 0, true, true,
         "VornMMA.EXE"},
        {"mnStats", "Market S&tatistics", 1, "", 0, true, true, "Statistics"},

        {"mnuHelp", "&Help", 0, "", 0, true, true, ""},
        {"mnSHlp", "VORN Charting Help", 1, "F1", 0, true, true, "the help file"},
        {"", "-", 1, "", 0, true, true, ""},
        {"mnuAboutVorn", "&About VORN", 1, "", 0, true, true, "AbtVorn"},
    };
}

}  // namespace

const std::vector<MenuItem>& MainMenuItems() {
    static const std::vector<MenuItem> table = BuildTable();
    return table;
}

const MenuItem* FindMenuItem(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& item : MainMenuItems())
        if (item.name == name) return &item;
    return nullptr;
}

std::string MenuParent(std::string_view name) {
    const auto& items = MainMenuItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name != name || name.empty()) continue;
        for (size_t j = i; j-- > 0;)
            if (items[j].level < items[i].level) return items[j].name;
        return "";
    }
    return "";
}

bool IsMenu(std::string_view name) {
    const auto& items = MainMenuItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (!name.empty() && items[i].name == name)
            return i + 1 < items.size() && items[i + 1].level > items[i].level;
    return false;
}

std::string CaptionText(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&&" stands for one "&".
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace vorn
