#pragma once
// Process-wide values of the download and data update.

#include <optional>
#include <string>

namespace vorn {

struct DownloadState {
    // Set by the bulletin step for every maintenance item it appends; the
    // update window clears it when it opens and reads it at its Close.
    bool AdjustItemsAdded = false;
    // The data-service settings' last chosen service position: kept while
    // the program runs, also while the window is closed; empty until the
    // first choice.
    std::optional<int> LastListIndex;
    // What the details imports of an update pass left in place, for its final
    // line: why the last one failed and which details stay (cleared by a
    // successful import), or what the last successful one put in place. The
    // final line says it once and clears both.
    std::string DetailsImportProblem;
    std::string DetailsImported;
};

}  // namespace vorn
