#pragma once
// Process-wide values of the chart settings: the indicator parameters, the chart display settings, fonts and page margins.

namespace vorn {

struct ChartSettingsState {};

}  // namespace vorn
