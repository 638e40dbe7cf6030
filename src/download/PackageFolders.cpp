/*
 * Maps a folder box to the folder picker's target, pairing a title and the box's folder value with
 * the chart data folder; any other box gives nothing.
 */
#include "download/PackageFolders.h"

#include "common/Context.h"

namespace vorn {

std::optional<LocateTarget> PackageFolderTarget(const Context& ctx, int box) {
    const auto& s = ctx.shell;
    auto target = [&](const char* title, const std::string& folder) {
        return LocateTarget{title, folder, s.ChtData};
    };
    // Box numbers follow the window's boxes, where overseas (2) comes before futures (3).
    switch (box) {
        case 0:
            return target("ASX stocks", s.WMEquitiesPath);
        case 1:
            return target("Aust Indices", s.WMIndicesPath);
        case 2:
            return target("Overseas Data", s.WMOverseasPath);
        case 3:
            return target("SFE Futures", s.WMFuturesPath);
        case 4:
            return target("Put / Call Options", s.WMOptionsPath);
        default:
            return std::nullopt;
    }
}

}  // namespace vorn
