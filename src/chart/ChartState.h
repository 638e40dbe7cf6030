#pragma once
// Process-wide values of the price chart engine: the bar series, the chart
// geometry and scale state left by the last chart drawn, the drawing record.

#include <string>

namespace vorn {

struct ChartState {
    std::string CompName;  // name of the checked compare file; empty when none
};

}  // namespace vorn
