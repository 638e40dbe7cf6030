#include "sample/DemoFolder.h"

#include "common/Context.h"
#include "datafiles/MainFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Colours.h"
#include "settings/Paths.h"
#include "settings/Settings.h"
#include "settings/StarterSettings.h"

namespace vorn::sample {

namespace {

const char* const kWindowsFolder = "C:\\WINDOWS\\";
const char* const kDownload = "C:\\vornwin\\download\\";

// The data service's main file of the market: a record per security whose
// volume code 2 says its volumes are stored in hundreds (the chart's "'00").
std::string MainFileOf(const SampleMarket& market) {
    std::string bytes;
    for (const SampleSecurity& sec : market.securities) {
        std::string rec(kMainFileRecordLength, ' ');
        rec.replace(22, 6, PadField(sec.code, 6));
        rec.replace(56, 2, " 2");
        bytes += rec;
    }
    return bytes;
}

void MakeFolders(const FileSystem& fs, std::initializer_list<std::string> folders) {
    for (const std::string& f : folders)
        if (!fs.FolderExists(f)) fs.MakeFolder(WithoutFinalSlash(f));
}

}  // namespace

SampleOptions DemoMarketOptions(const std::string& endDate) {
    SampleOptions o;
    o.securities = 300;
    o.days = 780;
    o.seed = 5;
    o.endDate = endDate;
    o.volumeUnit = 100;
    return o;
}

bool DemoFolderExists(Context& ctx) {
    ctx.shell.WinDir = kWindowsFolder;
    const std::string system = ReadIni(ctx, "VornPaths", "System");
    const std::string data = ReadIni(ctx, "VornPaths", "ChtData");
    return system != "unknown" && data != "unknown" && ctx.fs().FileExists(data + "Names.dat");
}

SampleMarket MakeDemoFolder(Context& ctx, const SampleOptions& market) {
    const FileSystem& fs = ctx.fs();
    auto& s = ctx.shell;
    s.WinDir = kWindowsFolder;
    SetDefaultFolders(ctx, "C:");
    s.DataService = kDemoDataService;
    s.DownloadSystemFolder = kDownload;
    s.DownloadInFolder = std::string(kDownload) + "In\\";
    s.DownloadOutFolder = std::string(kDownload) + "Out\\";

    MakeFolders(fs, {kWindowsFolder, s.System, s.ChtData, s.ChtBackUp, s.PFMData, s.PFMBackUp,
                     s.System + "chtmisc\\", s.System + "chtsave\\", kDownload, s.DownloadInFolder,
                     s.DownloadOutFolder});
    // The file the path repair recognises the program folder by.
    fs.WriteAllAtomic(s.System + "vgr32.exe", "");

    SampleMarket written = WriteSampleMarket(fs, s.ChtData, market);
    fs.WriteAllAtomic(std::string(kDownload) + "Mainfile.ASX", MainFileOf(written));
    // The industry classes of the sample's securities, with their group heads.
    WriteTextLines(fs, s.System + "IndClass.dat",
                   {"100,Energy",      "101,Oil and Gas",     "102,Coal",
                    "200,Materials",   "205,Chemicals",       "210,Metals and Mining",
                    "300,Industrials", "315,Transport",       "320,Capital Goods",
                    "400,Consumer",    "425,Retailing",       "430,Media",
                    "500,Financials",  "535,Insurance",       "540,Banks",
                    "600,Health Care", "645,Pharmaceuticals", "750,Information Technology",
                    "850,Utilities",   "855,Gas Utilities",   "960,Property Trusts"});

    SavePaths(ctx);
    WriteIni(ctx, "Download", "System", s.DownloadSystemFolder);
    WriteIni(ctx, "Download", "In", s.DownloadInFolder);
    WriteIni(ctx, "Download", "Out", s.DownloadOutFolder);
    // A set-up user's chart settings, the colour schemes and the printer
    // answers, so that every panel and average draws from the first chart
    // and the first start asks nothing.
    InstallFreshSettings(ctx);
    return written;
}

}  // namespace vorn::sample
