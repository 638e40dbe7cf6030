#pragma once
// The main menu's items of the chart window area.

#include "chartwin/ui/ChartWindowLinks.h"

namespace vorn {

struct Context;
class IMenuHost;

// File > Open > CHARTS (F2), "Chart Display": the chart window over the
// current data folder with the chart selection over it, opening the windows
// of other areas through `links`.
void WireChartWindowMenu(Context& ctx, IMenuHost& host, ChartWindowLinks links = {});

// Chart Display: the chart and oscillator defaults read again, the chart
// window shown (brought forward when it is open), then the chart selection
// modally over it, which shows the chart chosen.
void ChartDisplay(Context& ctx, IMenuHost& host, const ChartWindowLinks& links = {});

}  // namespace vorn
