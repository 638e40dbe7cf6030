/*
 * Folder-picker rules with no toolkit. LocateTargetOf maps the caller's form and box to a title
 * and a starting folder taken from ctx.shell. LocateStartFolder shortens that folder for the list,
 * and ChosenFolderLabel normalises a path picked in the list. LocateSave checks the label and
 * hands the folder back to the form and box recorded in ctx.shell.
 */
#include "shell/FolderPicker.h"

#include "common/Context.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "settings/FolderDialogs.h"

namespace vorn {

std::optional<LocateTarget> LocateTargetOf(const Context& ctx, const std::string& form, int box) {
    const auto& s = ctx.shell;
    if (form == "CPath") {
        // CPath has two boxes and DLWiz five; any other form or box falls through to nothing.
        if (box == 0) return LocateTarget{"Charting Data File Folder", s.ChtData};
        if (box == 1) return LocateTarget{"Charting Data Backup", s.ChtBackUp};
    } else if (form == "DLWiz") {
        switch (box) {
            case 0:
                return LocateTarget{"ASX stocks", s.WMEquitiesPath};
            case 1:
                return LocateTarget{"Aust Indices", s.WMIndicesPath};
            case 2:
                return LocateTarget{"Overseas Data", s.WMOverseasPath};
            case 3:
                return LocateTarget{"SFE Futures", s.WMFuturesPath};
            case 4:
                return LocateTarget{"Put / Call Options", s.WMOptionsPath};
            default:
                break;
        }
    }
    return std::nullopt;
}

std::string LocateStartFolder(const Context& ctx, const std::string& form,
                              const std::string& start) {
    // A start of fewer than 3 characters, e.g. "C:", is kept by CPath while DLWiz opens on
    // ChtData; otherwise the last character is dropped, e.g. "D:\Data\" gives "D:\Data".
    if (start.size() < 3) return form == "DLWiz" ? ctx.shell.ChtData : start;
    return start.substr(0, start.size() - 1);
}

std::string ChosenFolderLabel(const std::string& path) {
    // Checked before trimming, so a path already ending in "\" keeps any surrounding spaces; "C:\x
    // " trims to "C:\x" and gains "\".
    if (!path.empty() && path.back() == '\\') return path;
    const std::string t = Trim(path);
    if (!t.empty() && t.back() == '\\') return t;
    return t + "\\";
}

bool LocateSave(Context& ctx, const std::string& label,
                const std::function<void(const std::string&, int, const std::string&)>& handBack) {
    // Busy is cleared on each failure; on success it is left set here.
    ctx.busy().SetBusy(true);
    const std::string folder = Trim(label);
    if (folder.empty()) {
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox("Path not set correctly");
        return false;
    }
    if (FolderTooLong(folder)) {
        ctx.busy().SetBusy(false);
        ReportFolderTooLong(ctx, folder, "Modify File Locations");
        return false;
    }
    // handBack gets the form and box recorded in ctx.shell, not ones passed in; with an empty
    // handBack the call still returns true.
    if (handBack) handBack(ctx.shell.ActiveFormName, ctx.shell.LocateBoxIndex, folder);
    return true;
}

}  // namespace vorn
