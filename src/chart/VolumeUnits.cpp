#include "chart/VolumeUnits.h"

#include <vector>

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/MainFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/WMPaths.h"

namespace vorn {

namespace {

// Looks the code up in a main file of the download service's folder by the
// one main-file rule; true at a match, whose volume code then sets
// VolumeUnits. A missing file or one without a record finds nothing.
bool SearchMainFile(const VolumeUnitFiles& files, ChartState& c, const std::string& fileName,
                    const std::string& code, MainFileMatch how) {
    const auto rec = vorn::SearchMainFile(*files.fs, files.downloadFolder + fileName, code, how);
    if (!rec) return false;
    c.VolumeUnits = VolumeUnitLabel(VolumeCodeValue(rec->VolumeCode));
    return true;
}

// The volume code of record 1 (equities) or 2 (indices) of "WMDef.Lst"; a
// file too short for the record is an error the chart reports.
std::int16_t WMDefVolumeCode(const VolumeUnitFiles& files, int record) {
    const auto rec = WMDefRecordOf(files.fs->ReadAll(files.downloadFolder + "WMDef.Lst"), record);
    if (!rec) throw VbError(err::InputPastEnd);
    return rec->volumeCode;
}

// Service 3: the folder list line that is the current data folder decides
// which file gives the unit.
bool FindWholeMarketUnit(const VolumeUnitFiles& files, ChartState& c, const std::string& code) {
    auto exists = [&](const std::string& path) {
        return !path.empty() && files.fs->FileExists(path);
    };
    if (!exists(files.wmPathsFile)) return false;
    const WMPathsList list = ReadWMPaths(*files.fs, files.wmPathsFile);
    const std::string data = UCase(Trim(files.dataFolder));
    auto is = [&](int line) { return UCase(Trim(list.lines[line - 1])) == data; };

    auto fromWMDef = [&](int record) {
        if (!exists(files.downloadFolder + "WMDef.Lst")) return false;
        c.VolumeUnits = VolumeUnitLabel(WMDefVolumeCode(files, record));
        return true;
    };
    if (is(1)) return fromWMDef(1);
    if (is(2)) return fromWMDef(2);
    if (is(3)) return SearchMainFile(files, c, "WMMain.SFE", code, MainFileMatch::First2);
    if (is(4)) return SearchMainFile(files, c, "WMMain.OVS", code, MainFileMatch::WholeCode);
    if (is(5)) return SearchMainFile(files, c, "WMMain.OPT", code, MainFileMatch::First3);
    if (is(7)) return SearchMainFile(files, c, "Mainfile.ASX", code, MainFileMatch::WholeCode);
    return false;
}

}  // namespace

std::string VolumeUnitLabel(int volumeCode) {
    switch (volumeCode) {
        case -4:
            return "'000000";
        case -3:
            return "'00000";
        case -2:
            return "'0000";
        case -1:
            return "'000";
        case 0:
            return "'00";
        case 1:
            return "'0";
        case 2:
            return "'00";
        case 3:
            return "x000";
        case 4:
            return "x0000";
        default:
            return "";
    }
}

void SetVolumeUnits(const Context& ctx, const std::string& securityCode, bool volumeShown,
                    ChartState& c) {
    SetVolumeUnits({&ctx.fs(), ctx.shell.Service(), ctx.shell.DownloadSystemFolder,
                    WMPathsFile(ctx), ctx.shell.ChtData},
                   securityCode, volumeShown, c);
}

void SetVolumeUnits(const VolumeUnitFiles& files, const std::string& securityCode, bool volumeShown,
                    ChartState& c) {
    if (!volumeShown) return;
    c.VolScaleMin = c.Series.VolMin;
    c.VolScaleMax = c.Series.VolMax;
    c.VolScaleAvg = c.Series.VolAvg;
    c.VolumeUnits.clear();

    if (Trim(files.downloadFolder).empty()) return;
    const std::string code = Trim(securityCode);
    bool found = false;
    switch (files.dataService) {
        case DataService::OwnMainFiles:
            for (const char* file : {"Mainfile.ASX", "Mainfile.OVS", "Mainfile.SFE"}) {
                if (SearchMainFile(files, c, file, code, MainFileMatch::WholeCode)) {
                    found = true;
                    break;
                }
            }
            break;
        case DataService::WholeMarket:
            found = FindWholeMarketUnit(files, c, code);
            break;
        default:
            break;
    }
    if (!found) c.VolumeUnits.clear();
}

}  // namespace vorn
