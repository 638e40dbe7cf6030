#pragma once
// The steps of other areas that the downloaded-data update calls at its end,
// and the window its Close opens. The shell's wiring fills them; a link left
// empty is passed over.

#include <functional>
#include <string>

namespace vorn {

struct Context;
class IUpdateStatus;

struct UpdateLinks {
    // The bulletin step: appends the downloaded day's bulletins to
    // folder + "Adjust.Lst" (folder ends in "\"; stem is the day as
    // DDMMMYY) and sets ctx.download.AdjustItemsAdded for every item added;
    // returns the number of items left out for a code that cannot name a file.
    std::function<int(Context& ctx, IUpdateStatus& status, const std::string& folder,
                      const std::string& stem)>
        UpdateAdjustmentsList;
    // The security details import from the download In folder.
    std::function<void(Context& ctx, IUpdateStatus& status)> ImportSecurityDetails;
    // The maintenance-list window "AdjList", shown without waiting.
    std::function<void()> ShowAdjList;
};

}  // namespace vorn
