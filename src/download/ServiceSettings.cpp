/*
 * Holds the service list, the file-name formats and the volume divisors, and drives ServiceForm,
 * the state behind the service settings window. Open reloads the settings and selects the stored
 * service through SelectService, which runs ServiceChosen to fill in the download folder, the
 * format and what is shown. ServiceChosen writes DLPath and InternetDLfmt into the shell as it
 * goes, so choices take effect in memory before Save. Save checks the folder, writes four values
 * to the settings file's "Download" section, then refreshes the main window's menus.
 */
#include "download/ServiceSettings.h"

#include <exception>
#include <vector>

#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/FolderDialogs.h"
#include "settings/Paths.h"
#include "settings/Settings.h"

namespace vorn {

const std::array<const char*, kServiceCount> kServiceTexts = {
    "VORN/Derbo ( Mainfiles Only) ", "VORN/Derbo ( All ASX or Top500 / 150 ) ",
    "BOURSE ( Internet )", "Other Internet data (Paritech, ParkLane, Weblink etc) ",
    "E.I.S / Just Data"};

const std::array<const char*, kFormatCount> kFormatTexts = {
    "ddMMMyy.d        (eg 15SEP98.d)", "yymmdd.d          (eg 980915.d)",
    "yymmdd.ASX     (eg 980915.ASX)",  "ddmmyy.d          (eg 150998.d)",
    "ddmmyy.ASX     (eg 150998.ASX)",  "ddmmyyyy.d       (eg 15091998.d",
    "yyyymmdd.d       (eg 19980915.d"};

// These are upper-case values that run parallel to kFormatTexts; FormatPosition upper-cases its
// input, so a stored value in any case still matches.
const std::array<const char*, kFormatCount> kFormatValues = {
    "DDMMMYY.D", "YYMMDD.D", "YYMMDD.ASX", "DDMMYY.D", "DDMMYY.ASX", "DDMMYYYY.D", "YYYYMMDD.D"};

std::optional<int> PositionOfService(DataService service) {
    for (int p = 0; p < kServiceCount; ++p)
        if (kServiceOfPosition[static_cast<std::size_t>(p)] == service) return p;
    return std::nullopt;
}

std::optional<int> FormatPosition(const std::string& format) {
    const std::string f = UCase(Trim(format));
    for (int p = 0; p < kFormatCount; ++p)
        if (f == kFormatValues[static_cast<std::size_t>(p)]) return p;
    return std::nullopt;
}

// The comparison is exact, so " 100" or "0100" is refused.
std::optional<int> DivisorOf(const std::string& text) {
    for (int d : {1, 10, 100, 1000, 10000})
        if (text == std::to_string(d)) return d;
    return std::nullopt;
}

// The first two characters of the system folder, e.g. "C:" from "C:\vorn\", prefix each default
// folder.
std::string ServiceForm::ProgramDrive() const {
    return Left(Trim(ctx_->shell.System), 2);
}

void ServiceForm::Open() {
    auto& s = ctx_->shell;
    LoadPaths(*ctx_);
    // Keeps ServiceChosen from opening the package settings while the stored service is selected;
    // ServiceChosen clears this flag itself on return.
    LoadingForm = true;
    DownloadFolder = s.DLPath;
    ChartDataFolder = s.ChtData;
    const std::optional<int> pos = PositionOfService(s.Service());
    if (pos) {
        SelectService(pos);
        switch (s.Service()) {
            case DataService::OwnMainFiles:
                FormatShown = false;
                EditListShown = false;
                break;
            case DataService::Internet:
                FormatShown = true;
                if (auto f = FormatPosition(s.InternetDLfmt)) SelectFormat(f);
                // A stored divisor of 0 is shown as 1.
                DivisorText = std::to_string(s.VolumeDivisor == 0 ? 1 : s.VolumeDivisor);
                EditListShown = true;
                break;
            default:
                FormatShown = false;
                EditListShown = true;
                break;
        }
        ctx_->download.LastListIndex = *pos;
    }
    LoadingForm = false;
}

void ServiceForm::SelectService(std::optional<int> position) {
    ServiceChoice = position;
    ServiceChosen();
}

void ServiceForm::SelectFormat(std::optional<int> position) {
    FormatChoice = position;
    if (FormatChoice)
        ctx_->shell.InternetDLfmt = kFormatValues[static_cast<std::size_t>(*FormatChoice)];
}

void ServiceForm::ServiceChosen() {
    auto& s = ctx_->shell;
    const std::string drive = ProgramDrive();
    // The own services keep what the box holds and fill in the default only when it is blank, e.g.
    // "C:\vornwin\download\Out\".
    auto ownFolder = [&] {
        if (Trim(DownloadFolder).empty()) DownloadFolder = drive + "\\vornwin\\download\\Out\\";
        s.DLPath = Trim(DownloadFolder);
    };
    // No choice clears the box but leaves DLPath as it was.
    if (!ServiceChoice) {
        DownloadFolder.clear();
    } else {
        switch (*ServiceChoice) {
            case 0:
                ownFolder();
                FormatShown = false;
                EditListShown = false;
                s.InternetDLfmt.clear();
                break;
            case 1:
                ownFolder();
                FormatShown = false;
                EditListShown = true;
                s.InternetDLfmt.clear();
                // Only a user's choice of the whole-market service shows the packages, and only
                // when a handler is set.
                if (!LoadingForm && showPackages) showPackages();
                break;
            case 2: {
                std::string third;
                // The third line of this file, when present and not blank, gives the folder;
                // otherwise the default under bda32 is used.
                const std::string bda = s.WinDir + "BdaPaths.Dat";
                if (FileExists(*ctx_, bda)) {
                    try {
                        const std::vector<std::string> lines = ReadTextLines(ctx_->fs(), bda);
                        if (lines.size() >= 3) third = lines[2];
                    } catch (const std::exception& e) {
                        // An unreadable file gives the default folder, and says so.
                        ctx_->messages().MsgBox(bda + " could not be read (" +
                                                    std::string(e.what()) +
                                                    "); the default download folder is given.",
                                                mb::OKOnly + mb::Exclamation, "Download");
                    }
                }
                DownloadFolder = Trim(third).empty() ? drive + "\\bda32\\vorndata\\" : third;
                s.DLPath = Trim(DownloadFolder);
                FormatShown = false;
                EditListShown = true;
                s.InternetDLfmt.clear();
                break;
            }
            case 3:
                DownloadFolder = Trim(s.DLPath).empty() ? drive + "\\NetData\\" : s.DLPath;
                s.DLPath = Trim(DownloadFolder);
                if (Trim(s.InternetDLfmt).empty()) {
                    // A blank format selects position 0, which stores "DDMMMYY.D", and that value
                    // is then overwritten with "ddMMMyy.d"; an unknown format also falls to
                    // position 0.
                    SelectFormat(0);
                    s.InternetDLfmt = "ddMMMyy.d";
                } else {
                    SelectFormat(FormatPosition(s.InternetDLfmt).value_or(0));
                }
                FormatShown = true;
                DivisorText = std::to_string(s.VolumeDivisor == 0 ? 1 : s.VolumeDivisor);
                EditListShown = true;
                break;
            case 4:
                // LastListIndex still holds the previous choice here. Coming from positions 0 to
                // 2, or from no choice, resets the folder to the drive's "\NetData\" (e.g. from
                // Bourse), while coming from Internet keeps DLPath.
                if (ctx_->download.LastListIndex.value_or(0) < 3)
                    DownloadFolder = drive + "\\NetData\\";
                else
                    DownloadFolder = Trim(s.DLPath).empty() ? drive + "\\NetData\\" : s.DLPath;
                s.DLPath = Trim(DownloadFolder);
                FormatShown = false;
                EditListShown = true;
                break;
            default:
                break;
        }
    }
    ctx_->download.LastListIndex = ServiceChoice;
    LoadingForm = false;
}

// VolumeDivisor changes only on a valid text; a refused text leaves it as it was.
bool ServiceForm::CheckDivisor() {
    if (auto d = DivisorOf(DivisorText)) {
        ctx_->shell.VolumeDivisor = *d;
        return true;
    }
    ctx_->messages().MsgBox(kDivisorMessage, mb::OKOnly, std::string("Volume Divisor"));
    return false;
}

bool ServiceForm::Save() {
    auto& s = ctx_->shell;
    // No chosen service saves as the main-files service.
    s.SetService(ServiceChoice ? kServiceOfPosition[static_cast<std::size_t>(*ServiceChoice)]
                               : DataService::OwnMainFiles);
    if (s.Service() != DataService::Internet) s.InternetDLfmt.clear();
    s.DLPath = Trim(DownloadFolder);
    // When a folder is refused, the service and the cleared format are already changed in memory,
    // but nothing is written.
    if (s.DLPath.empty() || s.DLPath.back() != '\\') {
        ctx_->messages().MsgBox(kBackslashMessage, mb::OKOnly);
        return false;
    }
    // The settings file gives back at most 59 characters: a longer folder
    // would come back cut.
    if (FolderTooLong(s.DLPath)) {
        ReportFolderTooLong(*ctx_, s.DLPath, kModDetailsCaption);
        return false;
    }
    WriteIni(*ctx_, "Download", "DataService", std::to_string(s.DataService));
    WriteIni(*ctx_, "Download", "DLPath", s.DLPath);
    WriteIni(*ctx_, "Download", "InternetDLfmt", Trim(s.InternetDLfmt));
    WriteIni(*ctx_, "Download", "Volume divisor", std::to_string(s.VolumeDivisor));
    // The menus follow the new service only when a main window is set.
    if (IMainWindow* main = s.MainWindow) SetServiceMenus(*ctx_, *main);
    return true;
}

}  // namespace vorn
