/*
 * Checks and stores the folder locations entered in the path windows. Shared helpers test a
 * trimmed folder against kMaxFolderLength and report one that is too long. The CPath functions ask
 * the first-run question and save the five main folders through SavePaths, restoring the earlier
 * folders when that fails. The WMPath functions make one row the data folder and check, offer to
 * create and write the six W/M folders. Messages go through ctx.messages(), and the W/M save turns
 * the busy indicator off before each return.
 */
#include "settings/FolderDialogs.h"

#include <exception>

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "settings/InitGlobals.h"
#include "settings/Paths.h"
#include "settings/Settings.h"

namespace vorn {

bool FolderTooLong(const std::string& folder) {
    return Trim(folder).size() > kMaxFolderLength;
}

void ReportFolderTooLong(Context& ctx, const std::string& folder, const std::string& title) {
    ctx.messages().MsgBox("The folder " + Trim(folder) +
                              " is too long. A folder location may have at most " +
                              std::to_string(kMaxFolderLength) + " characters.",
                          mb::OKOnly + mb::Exclamation, title);
}

// Adds a final backslash after trimming trailing spaces, so "C:\data " gives "C:\data\". Blank
// text, text already ending in a backslash, and a bare drive such as "D:" when keepBareDrive is
// set come back as given.
std::string CompleteFolder(const std::string& text, bool keepBareDrive) {
    const std::string t = RTrim(text);
    if (Trim(t).empty()) return text;
    if (t.back() == '\\') return text;
    if (keepBareDrive && t.back() == ':') return text;
    return t + "\\";
}

// ---- CPath ------------------------------------------------------------------

bool AskFirstRunPaths(Context& ctx) {
    const int answer = ctx.messages().MsgBox(
        "Directory Paths are missing and must be re-entered. \n"
        "...Select YES to enter paths \n"
        "...Select NO  to use default paths \n"
        "...Select CANCEL to exit VORN ",
        mb::YesNoCancel, std::string("No Paths selected"));
    if (answer == mb::Cancel) throw EndProgram();
    // Yes, or any answer but No, means the user enters the paths; No takes the default paths
    // through RepairPaths.
    if (answer != mb::No) return false;
    RepairPaths(ctx);
    return true;
}

std::optional<LocateTarget> CPathFolderTarget(const Context& ctx, int box) {
    const auto& s = ctx.shell;
    // A drive alone opens the folder list on the drive itself.
    if (box == 0) return LocateTarget{"Charting Data File Folder", s.ChtData, s.ChtData};
    if (box == 1) return LocateTarget{"Charting Data Backup", s.ChtBackUp, s.ChtBackUp};
    return std::nullopt;
}

bool SaveFolderFields(Context& ctx, const FolderFields& fields,
                      const std::function<void()>& closeWindow) {
    // All five are trimmed but only the first three are required; the PFM folders may stay empty.
    const FolderFields f{Trim(fields.System), Trim(fields.ChtData), Trim(fields.ChtBackUp),
                         Trim(fields.PFMData), Trim(fields.PFMBackUp)};
    if (f.System.empty() || f.ChtData.empty() || f.ChtBackUp.empty()) {
        ctx.messages().Beep();
        ctx.messages().MsgBox("Directory paths must be entered");
        return false;
    }
    for (const std::string* folder :
         {&f.System, &f.ChtData, &f.ChtBackUp, &f.PFMData, &f.PFMBackUp}) {
        if (FolderTooLong(*folder)) {
            ReportFolderTooLong(ctx, *folder, "Path Details");
            return false;
        }
    }

    auto& s = ctx.shell;
    auto useFolders = [&s](const FolderFields& x) {
        s.System = x.System;
        s.ChtData = x.ChtData;
        s.PFMData = x.PFMData;
        s.ChtBackUp = x.ChtBackUp;
        s.PFMBackUp = x.PFMBackUp;
    };
    // Keeps the folders from before the change, so a failed save can put them back.
    const FolderFields before{s.System, s.ChtData, s.ChtBackUp, s.PFMData, s.PFMBackUp};
    useFolders(f);
    // SavePaths gets only ctx, so the new folders must be in ctx.shell before it runs.
    if (!SavePaths(ctx)) {
        // Nothing may look saved that the next start would not find: the
        // folders in use stay as they were and the window stays open.
        useFolders(before);
        ctx.messages().MsgBox(
            "The folder locations could not be stored in the settings file " + IniPath(ctx) + ".",
            mb::OKOnly + mb::Exclamation, std::string("Path Details"));
        return false;
    }

    // On the first-run path the window is closed and the globals are set up again with the new
    // folders.
    if (s.PathsMissing == 1) {
        s.PathsMissing = 0;
        if (closeWindow) closeWindow();
        InitGlobals(ctx);
    }
    s.PathsMissing = 0;
    // The caption follows the data folder only when a main window exists.
    if (IMainWindow* main = s.MainWindow) main->SetCaption(MainCaption(s.ChtData));
    return true;
}

// ---- WMPath -----------------------------------------------------------------

bool ChooseWMRow(Context& ctx, const std::string& folderText,
                 const std::function<void(const std::string&)>& setDataBox) {
    const std::string folder = Trim(folderText);
    if (folder.empty()) return false;  // an empty row never becomes the data folder
    if (FolderTooLong(folder)) {
        ReportFolderTooLong(ctx, folder, "Data Destination Paths");
        return false;
    }
    auto& s = ctx.shell;
    // In full mode the row only fills the data box and ChtData. Otherwise it takes effect at once:
    // it is flagged as changed, shown in the caption, ListNo is reset to 1, and it is written
    // under "VornPaths".
    if (s.WMPathFullMode && setDataBox) setDataBox(folder);
    s.ChtData = folder;
    if (!s.WMPathFullMode) {
        s.DataFolderChanged = true;
        if (IMainWindow* main = s.MainWindow) main->SetCaption(MainCaption(s.ChtData));
        ctx.chartwin.ListNo = 1;
        WriteIni(ctx, "VornPaths", "ChtData", folder);
    }
    return true;
}

// names.DAT is appended without a separator, so it is found inside the folder only when the row
// ends in a backslash.
bool WMRowHasNames(const Context& ctx, const std::string& folderText) {
    const std::string folder = Trim(folderText);
    return !folder.empty() && FileExists(ctx, folder + "names.DAT");
}

std::optional<WMPathsList> SaveWMPathBoxes(Context& ctx, const std::array<std::string, 6>& boxes,
                                           std::optional<int> row) {
    ctx.busy().SetBusy(true);
    std::array<std::string, 6> folders;
    for (int i = 0; i < kWMRows; ++i) {
        folders[i] = Trim(boxes[i]);
        if (folders[i].empty()) {
            ctx.messages().MsgBox("Paths must be entered for all sections", mb::OKOnly,
                                  std::string("W/M Paths"));
            ctx.busy().SetBusy(false);
            return std::nullopt;
        }
    }
    for (auto& folder : folders) {
        // The backslash is added before the length check, so a folder exactly at the limit without
        // one is refused.
        if (folder.back() != '\\') folder += "\\";
        if (FolderTooLong(folder)) {
            ctx.busy().SetBusy(false);
            ReportFolderTooLong(ctx, folder, "W/M Paths");
            return std::nullopt;
        }
    }

    for (const auto& folder : folders) {
        const std::string bare = WithoutFinalSlash(folder);
        // Existence is tested without the final backslash, and a file of that name also counts.
        if (ctx.fs().FolderExists(bare) || FileExists(ctx, bare)) continue;
        // The busy indicator is turned off before the question and not turned back on.
        ctx.busy().SetBusy(false);
        // Declining leaves the folder missing, but the paths are still saved.
        if (ctx.messages().MsgBox(
                "Directory " + folder + " does not exist. Create this directory ?", mb::YesNo,
                std::string("Create Directory")) != mb::Yes)
            continue;
        try {
            ctx.fs().MakeFolder(bare);
        } catch (const VbError&) {
            // only the last level is made: a missing parent leaves it missing
            ctx.messages().MsgBox("Unable to create folder " + folder, mb::OKOnly,
                                  std::string("Create Directory"));
        }
    }

    WMPathsList list;
    for (int i = 0; i < kWMRows; ++i) list.Folder(i) = folders[i];
    list.SetCurrentRow(row);
    try {
        // A write failure shows the text for the error number and returns nothing, so the caller
        // gets no list.
        WriteWMPaths(ctx, list);
    } catch (const VbError& e) {
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox(UnexpectedErrorText(e.number()), mb::OKOnly,
                              std::string("W/M Paths"));
        return std::nullopt;
    }
    ctx.busy().SetBusy(false);
    return list;
}

}  // namespace vorn
