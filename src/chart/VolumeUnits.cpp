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
bool SearchMainFile(const Context& ctx, ChartState& c, const std::string& fileName,
                    const std::string& code, MainFileMatch how) {
    const auto rec =
        vorn::SearchMainFile(ctx.fs(), ctx.shell.DownloadSystemFolder + fileName, code, how);
    if (!rec) return false;
    c.VolumeUnits = VolumeUnitLabel(VolumeCodeValue(rec->VolumeCode));
    return true;
}

// The volume code of record 1 (equities) or 2 (indices) of "WMDef.Lst"; a
// file too short for the record is an error the chart reports.
std::int16_t WMDefVolumeCode(const Context& ctx, int record) {
    const auto rec =
        WMDefRecordOf(ctx.fs().ReadAll(ctx.shell.DownloadSystemFolder + "WMDef.Lst"), record);
    if (!rec) throw VbError(err::InputPastEnd);
    return rec->volumeCode;
}

// Service 3: the folder list line that is the current data folder decides
// which file gives the unit.
bool FindWholeMarketUnit(const Context& ctx, ChartState& c, const std::string& code) {
    if (!FileExists(ctx, WMPathsFile(ctx))) return false;
    const WMPathsList list = ReadWMPaths(ctx);
    const std::string data = UCase(Trim(ctx.shell.ChtData));
    auto is = [&](int line) { return UCase(Trim(list.lines[line - 1])) == data; };

    auto fromWMDef = [&](int record) {
        if (!FileExists(ctx, ctx.shell.DownloadSystemFolder + "WMDef.Lst")) return false;
        c.VolumeUnits = VolumeUnitLabel(WMDefVolumeCode(ctx, record));
        return true;
    };
    if (is(1)) return fromWMDef(1);
    if (is(2)) return fromWMDef(2);
    if (is(3)) return SearchMainFile(ctx, c, "WMMain.SFE", code, MainFileMatch::First2);
    if (is(4)) return SearchMainFile(ctx, c, "WMMain.OVS", code, MainFileMatch::WholeCode);
    if (is(5)) return SearchMainFile(ctx, c, "WMMain.OPT", code, MainFileMatch::First3);
    if (is(7)) return SearchMainFile(ctx, c, "Mainfile.ASX", code, MainFileMatch::WholeCode);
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
    if (!volumeShown) return;
    c.VolScaleMin = c.Series.VolMin;
    c.VolScaleMax = c.Series.VolMax;
    c.VolScaleAvg = c.Series.VolAvg;
    c.VolumeUnits.clear();

    if (Trim(ctx.shell.DownloadSystemFolder).empty()) return;
    const std::string code = Trim(securityCode);
    bool found = false;
    switch (ctx.shell.DataService) {
        case 1:
            for (const char* file : {"Mainfile.ASX", "Mainfile.OVS", "Mainfile.SFE"}) {
                if (SearchMainFile(ctx, c, file, code, MainFileMatch::WholeCode)) {
                    found = true;
                    break;
                }
            }
            break;
        case 3:
            found = FindWholeMarketUnit(ctx, c, code);
            break;
        default:
            break;
    }
    if (!found) c.VolumeUnits.clear();
}

}  // namespace vorn
