/*
 * Carries out the main menu commands that run the data services' programs, check the download
 * folder, ask the printer questions and open help. The download and converter commands share one
 * path: lock the main menus, make the program folder current, run a program and wait for it,
 * restore the menus, then hand over downloaded files. The hand-over closes the update window, lets
 * events run, and shows it again only when DLPath holds "*.d" files. Windows are reached only
 * through the MenuWindows callbacks, any of which may be empty. Most VbError failures are caught
 * where they arise, so a command ends quietly instead of passing the error on.
 */
#include "shell/MenuCommands.h"

#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/RunAndWait.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Colours.h"

namespace vorn {

namespace {

bool OwnService(const Context& ctx) {
    return IsOwnService(ctx.shell.Service());
}

void OnlyForSubscribers(Context& ctx) {
    ctx.messages().MsgBox("Only available to VORN/Derbo subscribers", mb::OKOnly,
                          std::string("Market Snapshot"));
}

// Makes a folder value current (without its final "\", trimmed).
void MakeCurrent(const Context& ctx, const std::string& folder) {
    ChDir(ctx, WithoutFinalSlash(folder));
}

// The same with errors passed over, before running a program of that folder.
void TryMakeCurrent(const Context& ctx, const std::string& folder) {
    // A failed change of folder does not stop the caller, which still runs the program by its full
    // folder path.
    try {
        MakeCurrent(ctx, folder);
    } catch (const VbError&) {
        // the program is found in that folder, and a message names it when it is not there
    }
}

// An unset callback is skipped, so a MenuWindows with empty members does nothing instead of
// throwing std::bad_function_call.
void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

// BourseData and EISData share this path. Unlike VornDownload, it makes no security check and
// leaves the fundamentals item as it is.
void RunConverter(Context& ctx, const MenuWindows& windows, const char* program) {
    LockMainMenus(ctx);
    TryMakeCurrent(ctx, ctx.shell.System);
    RunAndWait(ctx, ctx.shell.System, program);
    RestoreMainMenus(ctx);
    HandOverDownloadedFiles(ctx, windows);
}

}  // namespace

void HandOverDownloadedFiles(Context& ctx, const MenuWindows& windows) {
    try {
        // The update window is closed before the check, so a copy that is already open never stays
        // behind. DoEvents then lets the close finish before the folder is read.
        if (IMainWindow* main = ctx.shell.MainWindow) main->CloseWindow("DLList");
        ctx.host().DoEvents();
        // With no "*.d" file there is nothing to update: the window stays closed and the current
        // folder is left as it was.
        if (!FileExists(ctx, ctx.shell.DLPath + "*.d")) return;
        // Making the download folder current can throw; the catch below then skips showing the
        // update window.
        MakeCurrent(ctx, ctx.shell.DLPath);
        Call(windows.ShowUpdateWindow);
    } catch (const VbError&) {
        // errors are passed over: the hand-over just ends
    }
}

void VornDownload(Context& ctx, const MenuWindows& windows) {
    if (!OwnService(ctx)) {
        OnlyForSubscribers(ctx);
        return;
    }
    LockMainMenus(ctx);
    TryMakeCurrent(ctx, ctx.shell.System);
    RunAndWait(ctx, ctx.shell.System, "Vxcom32N.EXE");
    // This runs only after Vxcom32N.EXE has exited, and DownloadNew is read after it, so the
    // fundamentals item follows the value as it stands after the check.
    CheckSecurityDetails(ctx);
    if (IMainWindow* main = ctx.shell.MainWindow)
        main->SetMenuVisible("mnuFundamtl", ctx.shell.DownloadNew);
    RestoreMainMenus(ctx);
    HandOverDownloadedFiles(ctx, windows);
}

void MarketSnapshot(Context& ctx, const MenuWindows& windows) {
    if (!OwnService(ctx)) {
        OnlyForSubscribers(ctx);
        return;
    }
    if (windows.ShowSnapshot) windows.ShowSnapshot();
}

void BourseData(Context& ctx, const MenuWindows& windows) {
    RunConverter(ctx, windows, "Vnxbda32.exe");
}

void EISData(Context& ctx, const MenuWindows& windows) {
    RunConverter(ctx, windows, "VnxEIS32.EXE");
}

// Nothing here locks the menus; the command only restores them after VornMMA.EXE returns.
void ChartScan4(Context& ctx) {
    TryMakeCurrent(ctx, ctx.shell.System);
    RunAndWait(ctx, ctx.shell.System, "VornMMA.EXE");
    RestoreMainMenus(ctx);
}

void DownloadedDataUpdate(Context& ctx, const MenuWindows& windows) {
    const std::string& dl = ctx.shell.DLPath;
    if (!ctx.fs().FolderExists(WithoutFinalSlash(Trim(dl)))) {
        const int answer =
            ctx.messages().MsgBox("The folder location set for downloaded data, " + Trim(dl) +
                                      " does not exist. " + "Do you want to create that folder?",
                                  mb::YesNo, std::string("Downloaded Data Folder"));
        // Any answer but Yes creates nothing and sends the user to the settings window to choose
        // another folder.
        if (answer != mb::Yes) {
            Call(windows.ShowDownloadSettings);
            return;
        }
        try {
            // A failed creation is swallowed here; the folder is then still missing, so
            // MakeCurrent below fails and one of its messages reports it.
            ctx.fs().MakeFolder(WithoutFinalSlash(Trim(dl)));
        } catch (const VbError&) {
            // not created: making it current below reports it
        }
    }
    try {
        MakeCurrent(ctx, dl);
    } catch (const VbError& e) {
        // Path errors mean the folder cannot be reached, so the settings window follows the
        // message. Device errors only ask for a retry, and any other error shows its own
        // description.
        switch (e.number()) {
            case err::PathFileAccessError:
            case err::PathNotFound:
                ctx.messages().MsgBox("Unable to create folder", mb::OKOnly,
                                      std::string("Downloaded Data Path"));
                Call(windows.ShowDownloadSettings);
                break;
            case err::DeviceIOError:
            case err::TooManyFiles:
            case err::DeviceUnavailable:
            case err::PermissionDenied:
            case err::DiskNotReady:
                ctx.messages().MsgBox("There is a device problem. Check and retry", mb::OKOnly,
                                      std::string("Error"));
                break;
            default:
                ctx.messages().MsgBox("There is an unexpected error - " + e.description(),
                                      mb::OKOnly, std::string("Error"));
                break;
        }
        // The busy state is cleared on every failure path; the success path leaves it alone.
        ctx.busy().SetBusy(false);
        return;
    }
    Call(windows.ShowUpdateWindow);
}

void PrinterColour(Context& ctx) {
    // These defaults stand for a No to the first question, so a monochrome answer stores colour 0
    // and whiteAsBlack 1. The second question is asked only after a Yes.
    std::int16_t colour = 0, whiteAsBlack = 1;
    if (ctx.messages().MsgBox(" Do you have a Colour Printer ?", mb::YesNo,
                              std::string("Printer")) == mb::Yes) {
        colour = 1;
        whiteAsBlack = ctx.messages().MsgBox(
                           "If you are printing on white paper - print the colour WHITE "
                           "as BLACK ?",
                           mb::YesNo, std::string("Chart Printing")) == mb::Yes
                           ? 1
                           : 0;
    }
    SavePrinterAnswers(ctx, colour, whiteAsBlack);
}

int HelpTopicOf(const std::string& helpContext) {
    const std::string text = Trim(helpContext);
    // Blank, "0" and non-numeric text all give 99. For example, " 12 " becomes "12" and gives
    // topic 12, while "abc" gives 99.
    if (text.empty() || text == "0" || !IsNumeric(text)) return 99;
    try {
        // The text goes through CDbl and then CLng, so a decimal text becomes a whole topic. A
        // conversion error, such as an overflow, falls back to 99.
        return CLng(CDbl(text));
    } catch (const VbError&) {
        return 99;
    }
}

void ShowHelpFile(Context& ctx) {
    const std::string file = ctx.shell.System + "vgrhlp32.hlp";
    try {
        ctx.host().ShowHelp(file, HelpTopicOf(ctx.shell.HelpContext));
    } catch (const VbError&) {
        // When opening at the window's topic fails, one more try is made at topic 99; a failure of
        // that try is not caught here.
        ctx.host().ShowHelp(file, 99);
    }
}

}  // namespace vorn
