#pragma once
// The rules of the folder windows that need no toolkit: the program folders
// dialog (CPath, "Path Details") and the whole-market folders window (WMPath,
// "Data Destination Paths").

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "settings/FolderPicker.h"
#include "settings/WMPaths.h"

namespace vorn {

struct Context;

// The settings file gives back at most 59 characters of a value, so a longer
// folder would come back cut: the folder windows refuse it.
inline constexpr size_t kMaxFolderLength = 59;

// True when the folder, trimmed, has more than kMaxFolderLength characters.
bool FolderTooLong(const std::string& folder);
// Tells the user that the folder is too long (with the window's caption as title).
void ReportFolderTooLong(Context& ctx, const std::string& folder, const std::string& title);

// A folder box left by the user: when its text, with trailing blanks
// removed, does not end in "\", that text followed by "\"; otherwise the text
// unchanged. An empty box stays empty; with keepBareDrive a bare drive ("A:")
// stays as it is (the backup folder may be a diskette drive).
std::string CompleteFolder(const std::string& text, bool keepBareDrive = false);

// ---- CPath ------------------------------------------------------------------

inline constexpr int kCPathHelpTopic = 110;

// The first-run question (PathsMissing = 1): Yes leaves the fields for the
// user, No sets and saves the default folders (RepairPaths), Cancel ends the
// program (throws EndProgram). True when No set the default folders.
bool AskFirstRunPaths(Context& ctx);

// The folder picker's target for a folder button of the dialog: 0 the chart
// data folder ("Charting Data File Folder"), 1 the backup folder
// ("Charting Data Backup"); nothing for any other box.
std::optional<LocateTarget> CPathFolderTarget(const Context& ctx, int box);

// What the dialog shows and saves.
struct FolderFields {
    std::string System, ChtData, ChtBackUp, PFMData, PFMBackUp;
};

// SAVE: refuses, after a beep, with "Directory paths must be entered" while
// the program, data or backup folder is empty, and with a message when a
// folder is too long; returns false then. Otherwise stores the folders
// (SavePaths); when the settings file refuses them it says so, keeps the
// folders in use as they were and returns false. Else returns true: on a
// first run PathsMissing is cleared, `closeWindow` runs and the
// initialisation runs again; then the main window's caption shows the data
// folder.
bool SaveFolderFields(Context& ctx, const FolderFields& fields,
                      const std::function<void()>& closeWindow);

// ---- WMPath -----------------------------------------------------------------

inline constexpr int kWMPathHelpTopic = 110;

// The row choice with F the row's folder box text: nothing for an empty
// folder; a too long folder is reported and not taken. Otherwise in full
// mode `setDataBox` receives F; ChtData becomes F; in choose mode the
// data folder changes at once: DataFolderChanged, the main window's caption,
// ListNo 1 and the stored "VornPaths" "ChtData". True when F was taken.
bool ChooseWMRow(Context& ctx, const std::string& folderText,
                 const std::function<void(const std::string&)>& setDataBox);

// True when the row's folder holds a name file ("names.DAT"): only such rows
// can be chosen in choose mode.
bool WMRowHasNames(const Context& ctx, const std::string& folderText);

// SAVE: the six folder boxes in row order (Text1 to Text5, Text6) and the
// selected row. Refuses ("Paths must be entered for all sections") at the
// first empty box and when a folder is too long; completes each folder with
// "\"; offers to create a missing folder ("Create Directory"); writes
// "WMPaths.lst". Returns the list written, or nothing when the save was
// refused or the file could not be written (the window stays open).
std::optional<WMPathsList> SaveWMPathBoxes(Context& ctx, const std::array<std::string, 6>& boxes,
                                           std::optional<int> row);

}  // namespace vorn
