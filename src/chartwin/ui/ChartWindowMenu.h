#pragma once
// The main menu's items of the chart window area.

namespace vorn {

struct Context;
class IMenuHost;

// File > Open > CHARTS (F2), "Chart Display": the chart window over the
// current data folder.
void WireChartWindowMenu(Context& ctx, IMenuHost& host);

// Chart Display: the chart and oscillator defaults read again, the chart
// window shown (brought forward when it is open) and the chart shown.
void ChartDisplay(Context& ctx, IMenuHost& host);

}  // namespace vorn
