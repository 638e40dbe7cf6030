/*
 * Carries out backup and restore copies between CopySource and CopyDest. PrepareBackup sets those
 * two paths and the window's captions, and every later call reads them. PointFileList lists the
 * source and retries on drive errors. SingleFileCopy and CopyAllFiles both copy through
 * CopyWithPrompts, which retries on a full disk or an unready drive until the user cancels. A bare
 * drive value such as "A:" is never made current, and its files are addressed from its root.
 */
#include "datafiles/Backup.h"

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace vorn {

namespace {

const char* const kCopyFiles = "Copy Files";

void UnexpectedError(Context& ctx, int number) {
    ctx.messages().MsgBox("Unexpected Error No. " + std::to_string(number) + " Cannot continue",
                          mb::OKOnly, std::string(kCopyFiles));
}

// Files whose names would not stay one file name in a path (a name from
// another system holding "\") are never copied: the user is told which.
void ReportUnusableNames(Context& ctx, const std::vector<std::string>& names) {
    std::string text = "These files are left out: their names cannot be used as file names here.";
    for (const std::string& name : names) text += "\n" + name;
    ctx.messages().MsgBox(text, mb::OKOnly + mb::Exclamation, std::string(kCopyFiles));
}

// Makes a folder current; on a missing folder reports and creates it. A
// failed creation says so, naming the folder, and the copy goes on to ask
// (its first file then ends it); every other error is passed over, for the
// copy answers it.
void MakeCurrentOrCreate(Context& ctx, const std::string& bare) {
    try {
        ChDir(ctx, bare);
    } catch (const VbError& e) {
        // Only a missing folder is created; any other ChDir error returns without creating
        // anything.
        if (e.number() != err::PathFileAccessError && e.number() != err::PathNotFound) return;
        ctx.messages().MsgBox("Directory not found - creating " + bare);
        try {
            ctx.fs().MakeFolder(bare);
        } catch (const VbError& failed) {
            ctx.messages().MsgBox("Directory " + bare + " cannot be created (" +
                                      ErrorDescription(failed.number()) + ")",
                                  mb::OKOnly + mb::Exclamation, std::string(kCopyFiles));
        }
    }
}

}  // namespace

std::optional<BackupSetup> PrepareBackup(Context& ctx, bool restore) {
    auto& d = ctx.data;
    const auto& s = ctx.shell;
    // Backup copies ChtData to ChtBackUp; restore copies the other way.
    d.CopySource = restore ? s.ChtBackUp : s.ChtData;
    d.CopyDest = restore ? s.ChtData : s.ChtBackUp;

    // A bare drive is not made current here; ListBackupFiles checks that it exists later.
    if (!IsBareDrive(d.CopySource)) {
        try {
            ChDir(ctx, WithoutFinalSlash(d.CopySource));
        } catch (const VbError& e) {
            if (e.number() == err::PathFileAccessError || e.number() == err::PathNotFound) {
                ctx.messages().MsgBox(
                    " Directory " + WithoutFinalSlash(d.CopySource) + " not found", mb::OKOnly,
                    std::string(restore ? "Backup directory " : "Data directory "));
                RestoreMainMenus(ctx);
                return std::nullopt;
            }
            // other errors are passed over; the window's file list answers them
        }
    }

    BackupSetup setup;
    setup.restore = restore;
    if (restore) {
        setup.singleCaption = "Restore Selected File";
        setup.allCaption = "Restore all files";
        setup.caption = "RESTORE Charting Data Files";
        // The two modes differ only in their captions and background colour.
        setup.background = RGB(0, 128, 128);
    } else {
        setup.singleCaption = "Backup Selected File";
        setup.allCaption = "Backup all files";
        setup.caption = "BACKUP Charting Data Files";
        setup.background = RGB(255, 255, 255);
    }
    return setup;
}

bool IsBareDrive(const std::string& folder) {
    const std::string t = RTrim(folder);
    // For example, "A:  " is a bare drive, but "A:\" and "" are not.
    return !t.empty() && t.back() == ':';
}

std::string BarePath(const std::string& folder) {
    return IsBareDrive(folder) ? folder : WithoutFinalSlash(folder);
}

std::string FileInFolder(const std::string& folder, const std::string& name) {
    // No separator is added for any other folder: "C:\DATA\" and "X.WDT" give "C:\DATA\X.WDT", so
    // the folder value must already end in "\".
    if (IsBareDrive(folder)) return RTrim(folder) + "\\" + name;
    return folder + name;
}

std::vector<std::string> ListBackupFiles(const Context& ctx, const std::string& folder,
                                         std::vector<std::string>* unusable) {
    if (IsBareDrive(folder)) {
        // For a bare drive the root is tested, and its absence is thrown as a missing device
        // rather than a missing path.
        if (!ctx.fs().FolderExists(RTrim(folder) + "\\")) throw VbError(err::DeviceUnavailable);
    } else if (!ctx.fs().FolderExists(BarePath(folder))) {
        throw VbError(err::PathNotFound);
    }
    return ctx.fs().ListFiles(FileInFolder(folder, "*"), unusable);
}

std::optional<std::vector<std::string>> PointFileList(Context& ctx) {
    const std::string& source = ctx.data.CopySource;
    // The loop repeats only when the user answers OK to a drive prompt; every other case returns.
    for (;;) {
        try {
            std::vector<std::string> unusable;
            std::vector<std::string> files = ListBackupFiles(ctx, source, &unusable);
            if (!unusable.empty()) ReportUnusableNames(ctx, unusable);
            return files;
        } catch (const VbError& e) {
            // answer stays 0 for the messages without OK and Cancel, so those cases go on to
            // restore the menus and return nothing.
            int answer = 0;
            switch (e.number()) {
                case err::DiskNotReady:
                    answer = ctx.messages().MsgBox(std::string(kDiskNotReadyText), mb::OKCancel,
                                                   std::string(kCopyFiles));
                    break;
                case err::DeviceUnavailable:
                    answer = ctx.messages().MsgBox(UCase(source) + " Not Ready", mb::OKCancel,
                                                   std::string(kCopyFiles));
                    break;
                case err::PathFileAccessError:
                case err::PathNotFound:
                    ctx.messages().MsgBox("Path not found");
                    break;
                default:
                    UnexpectedError(ctx, e.number());
                    break;
            }
            if (answer == mb::OK) continue;  // try the list again
            RestoreMainMenus(ctx);
            return std::nullopt;
        }
    }
}

std::string SourceLabel(const Context& ctx, const std::string& name) {
    return ctx.data.CopySource + name;
}

std::string DestLabel(const Context& ctx, const std::string& name) {
    return ctx.data.CopyDest + name;
}

CopyOutcome CopyWithPrompts(Context& ctx, const std::string& from, const std::string& to) {
    for (;;) {
        try {
            ctx.fs().Copy(from, to);
            return CopyOutcome::Copied;
        } catch (const VbError& e) {
            std::string_view prompt;
            if (e.number() == err::DiskFull) prompt = "Disk full. Put in next diskette ";
            if (e.number() == err::DiskNotReady) prompt = kDiskNotReadyText;
            // Only the full-disk and not-ready errors get a prompt; an empty prompt marks any
            // other error.
            if (prompt.empty()) {
                UnexpectedError(ctx, e.number());
                return CopyOutcome::Ended;
            }
            // OK retries the same copy, for example after a new diskette is put in; any other
            // answer ends without copying.
            if (ctx.messages().MsgBox(std::string(prompt), mb::OKCancel, std::string(kCopyFiles)) !=
                mb::OK)
                return CopyOutcome::Ended;
        }
    }
}

void SingleFileCopy(Context& ctx, const std::string& sourceLabel, const std::string& destLabel) {
    std::string notice = "File " + UCase(sourceLabel) + " copied";
    bool copy = true;
    // ChDir is tried only to detect a missing source. Only FileNotFound changes the notice; other
    // errors are ignored and the copy goes ahead.
    if (!IsBareDrive(ctx.data.CopySource)) {
        try {
            ChDir(ctx, BarePath(ctx.data.CopySource));
        } catch (const VbError& e) {
            // In this case no copy is tried, but the "File not found" notice is still shown.
            if (e.number() == err::FileNotFound) {
                notice = "File not found";
                copy = false;
            }
        }
    }
    if (copy) {
        // For a bare drive the label's file name is rebuilt under the root; otherwise the label is
        // already a full path.
        const std::string from = IsBareDrive(ctx.data.CopySource)
                                     ? FileInFolder(ctx.data.CopySource, WinFileNameOf(sourceLabel))
                                     : sourceLabel;
        const std::string to = IsBareDrive(ctx.data.CopyDest)
                                   ? FileInFolder(ctx.data.CopyDest, WinFileNameOf(destLabel))
                                   : destLabel;
        // A cancelled or failed copy shows no notice, since the prompts have already answered it.
        if (CopyWithPrompts(ctx, from, to) != CopyOutcome::Copied) return;
    }
    ctx.messages().MsgBox(notice, mb::OKOnly, std::string("Backup Charting Data"));
}

void CopyAllFiles(Context& ctx, IBackupWindow& window) {
    const std::string& source = ctx.data.CopySource;
    const std::string& dest = ctx.data.CopyDest;
    const std::string s = BarePath(source);
    const std::string d = BarePath(dest);

    // Both folders are made current or created before the question is asked, so a missing
    // destination already exists when the copies run.
    if (!IsBareDrive(source)) MakeCurrentOrCreate(ctx, s);
    if (!IsBareDrive(dest)) MakeCurrentOrCreate(ctx, d);

    // The count is read once, before the confirmation, and the loop copies that many files.
    const int count = window.FileCount();
    window.SetLabels(s, d);
    if (ctx.messages().MsgBox("From: \n" + s + "\nTo  : \n" + d, mb::OKCancel,
                              std::string("Copy all Files")) == mb::Cancel)
        return;

    // This function only disables the buttons; nothing here enables them again.
    window.EnableCopyButtons(false);
    for (int i = 0; i < count; ++i) {
        window.SelectFile(i);
        // Both the name and the folder paths are upper-cased, so "x.wdt" in "c:\data\" is copied
        // from "C:\DATA\X.WDT".
        const std::string name = UCase(window.FileName(i));
        if (CopyWithPrompts(ctx, FileInFolder(UCase(source), name),
                            FileInFolder(UCase(dest), name)) != CopyOutcome::Copied)
            return;
    }
}

}  // namespace vorn
