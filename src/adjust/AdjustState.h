#pragma once
// Process-wide values of the capital-change adjustments, with the adjustment
// options.

#include <cstdint>

namespace vorn {

struct AdjustState {
    std::int16_t Divs = 0;       // "Adjustments" "Divs", 1 to 4
    bool NoShortNames = false;   // "Adjustments" "NoShortNames"
};

}  // namespace vorn
