#pragma once
// Sizing the chart window's panes before a chart is drawn: the price
// picture alone, or the price picture over the oscillator pane, with the
// reversal key strip at the top right on bar charts.

namespace vorn {

struct Context;
class IPicture;

// Left, top, width, height (the chart window's scale units) and visibility
// of one control.
struct PaneBox {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

// The chart window's controls that the layout sizes and draws on. The window
// fills in its sizes before a call and applies the boxes afterwards.
struct ChartPanes {
    float ScaleWidth = 0, ScaleHeight = 0;  // the window's inner scale size
    float StatusBarHeight = 0;              // StatusBar1
    float ToolbarHeight = 0;                // Toolbar1
    PaneBox Picture1;                       // the price chart
    PaneBox Picture2;                       // the oscillator pane (element 0)
    PaneBox Picture4;  // the reversal key strip; its width and height are the design's
    IPicture* Picture2Surface = nullptr;  // drawing surface of the oscillator pane
    IPicture* Picture4Surface = nullptr;  // drawing surface of the key strip
};

// Gives the window to the price picture and sets ctx.chart.PaneArea; clears
// the oscillator pane (only when CallerCode is 0) and hides it; draws the
// reversal key on a bar chart with reversals on, else clears and hides the
// strip; then lets pending window events run. A failure ends it silently.
void SetChartLayout(Context& ctx, ChartPanes& panes);

// Splits PaneArea (from the last SetChartLayout) between the price picture
// (seven tenths) and the oscillator pane under it, shows the pane (without
// clearing it) and handles the key strip as SetChartLayout does. A failure
// (a size below 0) throws VbError 380.
void SetOscLayout(Context& ctx, ChartPanes& panes);

}  // namespace vorn
