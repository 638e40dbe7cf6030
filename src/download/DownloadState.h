#pragma once
// Process-wide values of the download and data update.

#include <optional>
#include <string>

namespace vorn {

struct DownloadState {
    // The hand-over from the update window to the update run: the chosen
    // file's full name, its date as "d/m/yy" and whether further files of an
    // "Update All" pass follow it.
    std::string DLFile;
    std::string DLDate;
    bool MoreFilesFollow = false;
    // Set by the bulletin step for every maintenance item it appends; the
    // update window clears it when it opens and reads it at its Close.
    bool AdjustItemsAdded = false;
    // The data-service settings' last chosen service position: kept while
    // the program runs, also while the window is closed; empty until the
    // first choice.
    std::optional<int> LastListIndex;
    // Why the last details import failed ("" when it did not): the update
    // run's final line repeats it.
    std::string DetailsImportProblem;
};

}  // namespace vorn
