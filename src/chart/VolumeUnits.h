#pragma once
// The unit of the stored volumes of the current security, looked up in the
// data service's whole-market files, for the volume scale of the chart.

#include <cstdint>
#include <string>

#include "settings/DataService.h"

namespace vorn {

struct ChartState;
struct Context;
class FileSystem;

// Where the volume units are looked up: the data service and its folder,
// the whole-market folder list ("WMPaths.lst") and the current data folder.
struct VolumeUnitFiles {
    const FileSystem* fs = nullptr;
    DataService dataService = DataService::None;
    std::string downloadFolder;
    std::string wmPathsFile;
    std::string dataFolder;
};

// The unit label of a volume-power code: -4 "'000000" ... 1 "'0", 2 "'00",
// 3 "x000", 4 "x0000"; empty for any other code.
[[nodiscard]] std::string VolumeUnitLabel(int volumeCode);

// After the bar series is loaded: copies the series' VolMin, VolMax and
// VolAvg to the volume scale of `c` and sets its VolumeUnits for the
// security `code` from the main files of the data service (service 1:
// "Mainfile.ASX", ".OVS", ".SFE" by code; service 3: the file of the
// whole-market folder that is the current data folder). Does nothing unless
// `volumeShown` (volume wanted, and shown by the load). A failure while
// reading a main file or "WMDef.Lst" throws VbError for the chart drawing to
// report.
void SetVolumeUnits(const VolumeUnitFiles& files, const std::string& code, bool volumeShown,
                    ChartState& c);
// The same through the program's file system and folder settings.
void SetVolumeUnits(const Context& ctx, const std::string& code, bool volumeShown, ChartState& c);

}  // namespace vorn
