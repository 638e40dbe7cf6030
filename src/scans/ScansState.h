#pragma once
// Process-wide values of the chart scans and market statistics.

namespace vorn {

struct ScansState {};

}  // namespace vorn
