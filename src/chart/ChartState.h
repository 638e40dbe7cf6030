#pragma once
// Process-wide values of the price chart engine: the bar series, the chart geometry and scale state left by the last chart drawn, the drawing record.

namespace vorn {

struct ChartState {};

}  // namespace vorn
