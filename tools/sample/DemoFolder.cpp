#include "sample/DemoFolder.h"

#include "common/Context.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Colours.h"
#include "settings/Paths.h"
#include "settings/Settings.h"

namespace vorn::sample {

namespace {

const char* const kWindowsFolder = "C:\\WINDOWS\\";
const char* const kDownload = "C:\\vornwin\\download\\";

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
    // A set-up user's indicator periods (the oscillator settings box's
    // defaults), the index as the compare file and two averages, so that
    // every panel and average draws from the first chart.
    struct Period {
        const char *daily, *weekly, *value;
    };
    const Period periods[] = {
        {"StochK", "StochKW", "10"}, {"StochD", "StochDW", "5"}, {"FXF", "FXFW", "50"},
        {"FXX", "FXXW", "25"},       {"RocP", "RocPW", "21"},    {"RocA", "RocAW", "10"},
        {"RsiP", "RsiPW", "14"},     {"RmoP", "RmoPW", "30"},    {"RmoA", "RmoAW", "10"},
        {"RmxP", "RmxPW", "100"},    {"RmxA", "RmxAW", "20"},    {"Md1", "Md1W", "12"},
        {"Md2", "Md2W", "26"},       {"Md3", "Md3W", "9"},       {"WmsA", "WmsW", "7"},
        {"ERA", "ERW", "14"},        {"DMA", "DMW", "14"},       {"DMXA", "DMXW", "14"},
        {"MMA", "MMW", "14"},        {"CopD", "CopW", "14"},     {"HolyD", "HolyW", "50"},
        {"VtyD", "VtyW", "3"}};
    for (const Period& p : periods) {
        WriteIni(ctx, "OscDef", p.daily, p.value);
        // Weekly and monthly RMX looks back 50 bars.
        WriteIni(ctx, "OscDef", p.weekly, std::string_view(p.daily) == "RmxP" ? "50" : p.value);
    }
    WriteIni(ctx, "OscDef", "CompFile", s.ChtData + "XAO.WDT");
    WriteIni(ctx, "Charts", "Av1D", "10");
    WriteIni(ctx, "Charts", "Av2D", "30");
    WriteIni(ctx, "Charts", "Av1W", "10");
    WriteIni(ctx, "Charts", "Av2W", "30");
    // Answered, so the first start asks no printer questions.
    SavePrinterAnswers(ctx, 1, 1);
    return written;
}

}  // namespace vorn::sample
