#include "settings/Paths.h"

#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"
#include "settings/StarterSettings.h"

namespace vorn {

namespace {

// The program folder on a drive. The program's own executable used to mark
// it; here, where the program is not installed into it, the folder does.
const char* const kProgramFolder = "\\vornwin";

bool HoldsProgram(const Context& ctx, const std::string& drive) {
    return ctx.fs().FolderExists(drive + kProgramFolder);
}

// The host folder a Windows-form folder stands for, for the user's eyes.
std::string HostFolderText(const Context& ctx, const std::string& folder) {
    try {
        return Utf8ToCp1252(ctx.fs().Resolve(folder).string());
    } catch (const VbError&) {
        return folder;
    }
}

void ClearFolders(ShellState& s) {
    for (std::string* f :
         {&s.System, &s.ChtData, &s.ChtBackUp, &s.PFMData, &s.PFMBackUp, &s.DLPath})
        f->clear();
}

}  // namespace

void LoadPaths(Context& ctx) {
    auto& s = ctx.shell;
    auto read = [&](const char* section, const char* key) { return ReadIni(ctx, section, key); };

    s.System = Trim(read("VornPaths", "System"));
    s.ChtData = Trim(read("VornPaths", "ChtData"));
    s.ChtBackUp = Trim(read("VornPaths", "ChtBackUp"));
    s.PFMData = Trim(read("VornPaths", "PFMData"));
    s.PFMBackUp = Trim(read("VornPaths", "PFMBackUp"));

    try {
        s.DataService = CInt(Val(read("Download", "DataService")));
    } catch (const VbError&) {
        // too large for the field: the service stays as it was
    }

    s.DownloadNew = read("Download", "DownloadNew") == "True";
    s.DLPath = Trim(read("Download", "DLPath"));
    s.InternetDLfmt = Trim(read("Download", "InternetDLfmt"));

    try {
        s.InternetAccess = CBool(read("Download", "Internet Access"));
    } catch (const VbError&) {
        // neither a flag nor a number: unchanged
    }

    s.UpdateAll = read("Download", "UpdateAll") != "False";
    s.NoWarrants = read("Download", "NoWarrants") == "True";

    // Only the own data service keeps its programs in folders of its own.
    if (IsOwnService(s.Service())) {
        s.DownloadSystemFolder = Trim(read("Download", "System"));
        s.DownloadInFolder = Trim(read("Download", "In"));
        s.DownloadOutFolder = Trim(read("Download", "Out"));
    }

    try {
        double divisor = RoundHalfEven(Val(read("Download", "Volume divisor")));
        if (divisor == 1 || divisor == 10 || divisor == 100 || divisor == 1000 || divisor == 10000)
            s.VolumeDivisor = static_cast<std::int32_t>(divisor);
        else
            s.VolumeDivisor = 1;
    } catch (const VbError&) {
        // beyond any number ("1E+999"): the divisor stays as it was
    }

    if (Trim(s.System) == "unknown") {
        if (s.PathsMissing == 1)
            ClearFolders(s);  // the folder window's first-run question sets them
        else
            RepairPaths(ctx);
    }
}

bool SavePaths(Context& ctx) {
    const auto& s = ctx.shell;
    bool stored = true;
    auto write = [&](const char* section, const char* key, const std::string& value) {
        if (WriteIni(ctx, section, key, value) == 0) stored = false;
    };
    write("VornPaths", "System", Trim(s.System));
    write("VornPaths", "ChtData", Trim(s.ChtData));
    write("VornPaths", "ChtBackUp", Trim(s.ChtBackUp));
    write("VornPaths", "PFMData", Trim(s.PFMData));
    write("VornPaths", "PFMBackUp", Trim(s.PFMBackUp));
    write("Download", "DataService", CStr(static_cast<std::int32_t>(s.DataService)));
    write("Download", "DLPath", Trim(s.DLPath));
    write("VornDisk", "VornDrv", Left(Trim(s.System), 2));
    return stored;
}

void SetDefaultFolders(Context& ctx, const std::string& drive) {
    auto& s = ctx.shell;
    s.System = drive + "\\vornwin\\";
    s.ChtData = drive + "\\vornwin\\data\\";
    s.PFMData = drive + "\\vornwin\\pfdata\\";
    s.ChtBackUp = drive + "\\vornwin\\chtbak\\";
    s.PFMBackUp = drive + "\\vornwin\\pfbak\\";
    s.DLPath = drive + "\\vornwin\\download\\Out\\";
}

bool OfferProgramFolder(Context& ctx) {
    auto& s = ctx.shell;
    const std::string drive = Trim(Left(s.WinDir, 2));
    if (s.PathsMissing == 1 || HoldsProgram(ctx, drive)) return false;
    if (Trim(ReadIni(ctx, "VornPaths", "System")) != "unknown") return false;  // not a first start

    const std::string program = drive + kProgramFolder + "\\";
    const std::string question = "There is no VORN program folder yet. Create these folders ?\n" +
                                 program + "   (program folder)\n" + program +
                                 "data\\   (data folder)\n" + program +
                                 "chtbak\\   (backup folder)\nOn this machine " + program +
                                 " is the folder " + HostFolderText(ctx, program);
    if (ctx.messages().MsgBox(question, mb::YesNo + mb::Question, std::string("Program Folder")) ==
        mb::Yes) {
        bool made = true;
        for (const char* sub : {"", "\\data", "\\chtbak"}) {
            const std::string folder = drive + kProgramFolder + sub;
            try {
                if (!ctx.fs().FolderExists(folder)) ctx.fs().MakeFolder(folder);
            } catch (const VbError& e) {
                ctx.messages().MsgBox(
                    "Unable to create folder " + folder + " ( " + e.description() + " )",
                    mb::OKOnly + mb::Exclamation, std::string("Program Folder"));
                made = false;
                break;
            }
        }
        // The folders made are the paths, stored with what a fresh installation
        // carries, so the program starts ready to chart.
        if (made) {
            SetDefaultFolders(ctx, drive);
            if (SavePaths(ctx)) {
                InstallFreshSettings(ctx);
                return true;
            }
        }
    }
    s.PathsMissing = 1;
    ClearFolders(s);
    return true;
}

void RepairPaths(Context& ctx) {
    std::string drive = Left(ctx.shell.WinDir, 2);
    while (!HoldsProgram(ctx, Trim(drive))) {
        std::string answer = ctx.messages().InputBox(
            "There is a path problem.Enter the drive on which VORN is located", "Drive", "C:");
        if (answer.empty()) throw EndProgram();  // nothing is saved
        std::string typed = Trim(answer);
        if (typed.size() == 1)
            drive = typed + ":";
        else
            drive = Left(typed, 2);  // a drive followed by a folder keeps the drive
    }
    SetDefaultFolders(ctx, Trim(drive));
    SavePaths(ctx);
}

}  // namespace vorn
