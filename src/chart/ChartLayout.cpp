/*
 * Sizes the chart window's panes before drawing. SetChartLayout gives the window to the price
 * picture and stores the usable height in PaneArea. SetOscLayout then splits that stored height
 * with the oscillator pane, so it relies on an earlier SetChartLayout. Both finish by drawing or
 * hiding the reversal key strip. Size throws on a negative size: SetChartLayout swallows the
 * error, while SetOscLayout passes it on.
 */
#include "chart/ChartLayout.h"

#include "chart/Reversals.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Picture.h"

namespace vorn {

namespace {

// A control refuses a negative size.
float Size(double v) {
    if (v < 0) throw VbError(err::InvalidPropertyValue);
    return static_cast<float>(v);
}

void ShowReversalKey(ChartKind kind, bool reversalsOn, const ColourTable& colours,
                     ChartPanes& panes) {
    if (kind == ChartKind::Bar && reversalsOn) {
        DrawReversals(kind, colours, panes);
    } else {
        if (panes.Picture4Surface) panes.Picture4Surface->Cls();
        panes.Picture4.Visible = false;
    }
}

}  // namespace

void SetChartLayout(Context& ctx, ChartPanes& panes) {
    try {
        PaneBox& p1 = panes.Picture1;
        p1.Left = 0;
        // The height is the window less the status bar, the picture's top and a 2-unit margin: 600
        // - 20 - 30 - 2 gives 548.
        p1.Height =
            Size(static_cast<double>(panes.ScaleHeight) - panes.StatusBarHeight - p1.Top - 2);
        p1.Width = Size(static_cast<double>(panes.ScaleWidth) - p1.Left - 2);
        // SetOscLayout splits this stored height later.
        ctx.chart.PaneArea = panes.ScaleHeight - panes.StatusBarHeight;
        if (ctx.shell.CallerCode == Caller::None && panes.Picture2Surface)
            panes.Picture2Surface->Cls();
        panes.Picture2.Visible = false;
        ShowReversalKey(ctx.chartwin.Kind(), ctx.chartwin.ReversalsOn, ctx.shell.ChartColours,
                        panes);
        ctx.host().DoEvents();
    } catch (const VbError&) {
        // The panes stay as far as the layout got.
    }
}

void SetOscLayout(Context& ctx, ChartPanes& panes) {
    PaneBox& p1 = panes.Picture1;
    PaneBox& p2 = panes.Picture2;
    p1.Left = 0;
    p2.Left = 0;
    // Seven tenths go to the prices: a PaneArea of 580 gives 386, and the pane gets 580 - 386 - 51
    // = 143.
    p1.Height = Size(0.7 * ctx.chart.PaneArea - 20);
    p2.Height = Size(static_cast<double>(ctx.chart.PaneArea) - p1.Height - 51);
    // The width is copied from the price picture, so SetChartLayout must already have set it.
    p2.Width = p1.Width;
    p2.Top = p1.Top + p1.Height + 2;
    p2.Visible = true;
    ShowReversalKey(ctx.chartwin.Kind(), ctx.chartwin.ReversalsOn, ctx.shell.ChartColours, panes);
}

}  // namespace vorn
