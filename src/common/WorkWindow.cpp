/*
 * Fits work windows to the main window's child area. Each rule first sets the frame's outer size
 * from the shell's ChildAreaHeight and ChildAreaWidth, then reads the inner area back to size the
 * control boxes, so the outer size must be set before the inner size is read.
 */
#include "common/WorkWindow.h"

#include "common/Context.h"

namespace vorn {

namespace {

void ToChildArea(const Context& ctx, IWindowFrame& w) {
    w.SetHeight(ctx.shell.ChildAreaHeight);
    w.SetWidth(ctx.shell.ChildAreaWidth);
}

// A grid filling the inner area below its top.
void FillBelowTop(const IWindowFrame& w, ControlBox& grid) {
    grid.left = 0;
    grid.width = w.InnerWidth();
    grid.height = w.InnerHeight() - grid.top;
}

}  // namespace

std::string LoadedWindowName(const std::string& activeFormName) {
    return activeFormName == "Scan1" ? "chtScan1" : activeFormName;
}

void FitNameForm(const Context& ctx, IWindowFrame& w, ControlBox& grid, ControlBox& list,
                 const ControlBox& listLabel) {
    ToChildArea(ctx, w);
    FillBelowTop(w, grid);
    list.top = listLabel.height;
    // For example, with an inner area of 10000 x 6000, a label 300 high and a list 2000 wide, the
    // list gets top 300, height 0.75 x 5700 = 4275 and left 10000 - (2000 + 1000) = 7000.
    list.height = 0.75 * (w.InnerHeight() - list.top);
    list.left = w.InnerWidth() - (list.width + 0.1 * w.InnerWidth());
}

void FitDataForm(const Context& ctx, IWindowFrame& w, ControlBox& grid) {
    ToChildArea(ctx, w);
    FillBelowTop(w, grid);
}

bool FitChartWindow(const Context& ctx, IWindowFrame& w) {
    FitAnal(ctx, w);
    // The chart window is fitted first; the caller redraws the chart only when this is true.
    return ctx.chartwin.ListPos != 0;
}

void FitAnal(const Context& ctx, IWindowFrame& w) {
    if (w.State() == WindowState::Normal) ToChildArea(ctx, w);
}

void FitScan1(const Context& ctx, IWindowFrame& w, ControlBox& grid) {
    w.SetHeight(ctx.shell.ChildAreaHeight);
    const double height = w.InnerHeight() - (grid.top + 50);
    // For example, an inner height of 5000 and a grid top of 600 give 4350; at 100 or less the
    // grid keeps its previous height, and its width is never changed.
    if (height > 100) grid.height = height;
}

}  // namespace vorn
