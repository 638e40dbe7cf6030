#pragma once
// Process-wide values of the capital-change adjustments, with the adjustment options.

namespace vorn {

struct AdjustState {};

}  // namespace vorn
