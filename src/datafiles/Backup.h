#pragma once
// Backup and restore of the chart data folder: the copies of the backup
// window, between CopySource and CopyDest (ChtData and ChtBackUp, either
// way round). The backup folder may be a bare drive ("A:"), a diskette: a
// full disk or a drive that is not ready is answered with a prompt to put in
// the next diskette or close the drive door, and the copy is tried again.

#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

struct Context;

// What the backup window shows for its mode.
struct BackupSetup {
    bool restore = false;
    std::string singleCaption;  // Command2
    std::string allCaption;     // Command3
    std::string caption;        // the window's
    Colour background = 0;
};

// "&Backup Chart Data" and "&Restore Data from Backup" (mnuBackupData,
// mnuRestoreData): set CopySource and CopyDest and make the source current.
// A source folder that does not exist is reported (" Directory ... not
// found") and the menus restored; nothing is returned then and the window is
// not shown.
std::optional<BackupSetup> PrepareBackup(Context& ctx, bool restore);

// A folder value that is a bare drive: with trailing blanks removed it ends in ":".
bool IsBareDrive(const std::string& folder);
// The folder as it is changed to or created: a bare drive unchanged, else the
// value without its final "\".
std::string BarePath(const std::string& folder);
// The path of a file of a folder value as the copy opens it: the folder
// followed by the name; a bare drive stands for its root folder ("A:" and
// "X.WDT" give "A:\X.WDT").
std::string FileInFolder(const std::string& folder, const std::string& name);

// The file list of a folder value: its normal files (hidden files are not
// listed, nor are sub-folders, nor names that cannot be used in a path, which
// go to `unusable`). Throws VbError: 76 for a missing folder, 68 for a drive
// that does not exist.
std::vector<std::string> ListBackupFiles(const Context& ctx, const std::string& folder,
                                         std::vector<std::string>* unusable = nullptr);

// Points the file list at CopySource, answering failures as the window's
// load does: 71 and 68 ask to retry ("Copy Files", OK and Cancel); 75 and 76
// show "Path not found"; any other error "Unexpected Error No. ". Nothing
// when the load ends there (the main menus are then restored). Files left
// out for their names are named in a message ("Copy Files").
std::optional<std::vector<std::string>> PointFileList(Context& ctx);

// The labels of a selected file: CopySource and CopyDest followed by its name.
std::string SourceLabel(const Context& ctx, const std::string& name);
std::string DestLabel(const Context& ctx, const std::string& name);

enum class CopyOutcome { Copied, Ended };

// Copies one file, replacing a file of that name. A full disk (61) or a
// drive not ready (71) asks to go on ("Copy Files", OK and Cancel): OK copies
// again, Cancel ends. Any other error shows "Unexpected Error No. " and the
// number with " Cannot continue" and ends.
CopyOutcome CopyWithPrompts(Context& ctx, const std::string& from, const std::string& to);

// The single-file button: copies the file of the source label to the
// destination label and shows "File <SOURCE> copied" ("Backup Charting Data").
void SingleFileCopy(Context& ctx, const std::string& sourceLabel, const std::string& destLabel);

// What the all-files copy needs of the backup window.
class IBackupWindow {
public:
    virtual ~IBackupWindow() = default;
    virtual int FileCount() const = 0;
    virtual std::string FileName(int index) const = 0;  // from 0
    // Selects a file as a click does: the labels show its paths.
    virtual void SelectFile(int index) = 0;
    virtual void SetLabels(const std::string& source, const std::string& dest) = 0;
    virtual void EnableCopyButtons(bool enabled) = 0;
};

// Copies every listed file from CopySource to CopyDest, in list order, with
// upper-case paths. A missing source or destination folder is reported
// ("Directory not found - creating ") and created; the run asks "Copy all
// Files" first and Cancel copies nothing. A run ended by an error or a
// Cancel leaves every file copied so far.
void CopyAllFiles(Context& ctx, IBackupWindow& window);

}  // namespace vorn
