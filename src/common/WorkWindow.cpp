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

void FitNameForm(const Context& ctx, IWindowFrame& w, ControlBox& SS1, ControlBox& Combo1,
                 const ControlBox& Label1) {
    ToChildArea(ctx, w);
    FillBelowTop(w, SS1);
    Combo1.top = Label1.height;
    Combo1.height = 0.75 * (w.InnerHeight() - Combo1.top);
    Combo1.left = w.InnerWidth() - (Combo1.width + 0.1 * w.InnerWidth());
}

void FitDataForm(const Context& ctx, IWindowFrame& w, ControlBox& SS1) {
    ToChildArea(ctx, w);
    FillBelowTop(w, SS1);
}

bool FitChartWindow(const Context& ctx, IWindowFrame& w) {
    FitAnal(ctx, w);
    return ctx.chartwin.ListPos != 0;
}

void FitAnal(const Context& ctx, IWindowFrame& w) {
    if (w.State() == WindowState::Normal) ToChildArea(ctx, w);
}

void FitScan1(const Context& ctx, IWindowFrame& w, ControlBox& SS1) {
    w.SetHeight(ctx.shell.ChildAreaHeight);
    const double height = w.InnerHeight() - (SS1.top + 50);
    if (height > 100) SS1.height = height;
}

}  // namespace vorn
