#pragma once
// The package folders of the whole-market download settings (DLWizard): the
// folder picker's target for each of its five folder boxes.

#include <optional>

#include "settings/FolderPicker.h"

namespace vorn {

struct Context;

// Box 0 equities ("ASX stocks", WMEquitiesPath), 1 indices ("Aust
// Indices"), 2 overseas ("Overseas Data"), 3 futures ("SFE Futures"), 4
// options ("Put / Call Options"); a folder that is a drive alone opens the
// folder list on the chart data folder. Nothing for any other box.
std::optional<LocateTarget> PackageFolderTarget(const Context& ctx, int box);

}  // namespace vorn
