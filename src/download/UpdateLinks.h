#pragma once
// The window of another area that the update window opens at its Close. The
// shell's wiring fills it; a link left empty is passed over.

#include <functional>

namespace vorn {

struct UpdateLinks {
    // The maintenance-list window "AdjList", shown without waiting.
    std::function<void()> ShowAdjList;
};

}  // namespace vorn
