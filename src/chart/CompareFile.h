#pragma once
// The compare file of the relative-strength oscillators ("RMO", "RMX").

namespace vorn {

struct Context;

// Checks the compare file's path (CompFile of the chart settings) and sets
// ctx.chart.CompName to its upper-case file name without folder and ".WDT".
// An invalid path (no such file, blank, another extension, no folder) leaves
// CompName empty and shows the one message that says so.
void CheckRMXFile(Context& ctx);

}  // namespace vorn
