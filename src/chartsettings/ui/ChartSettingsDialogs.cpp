/*
 * Opens each chart settings dialog through RunSettingsDialog with its dialog type. Where the
 * caller wants a redraw flag, the result is passed on. The two spacing entries check for a
 * point-and-figure chart before any dialog is made.
 */
#include "chartsettings/ui/ChartSettingsDialogs.h"

#include "chartsettings/ui/DisplayOptions.h"
#include "chartsettings/ui/MMASet.h"
#include "chartsettings/ui/Scales.h"
#include "chartsettings/ui/SwingSet.h"
#include "common/Context.h"

namespace vorn {

namespace {

bool PointAndFigure(const Context& ctx) {
    return ctx.chartwin.ChartType == ChartKind::PointFigure;
}

}  // namespace

void ShowScales(Context& ctx, QWidget* chartDefaults) {
    if (chartDefaults) chartDefaults->hide();
    // A guard object shows the chart-defaults window again from its destructor, so the window
    // reappears even when the dialog run ends by an exception.
    struct ShowAgain {
        QWidget* w;
        ~ShowAgain() {
            if (w) w->show();
        }
    } showAgain{chartDefaults};
    // The scales dialog is parented to the hidden window's own parent, not to the hidden window
    // itself.
    RunSettingsDialog<Scales>(ctx, chartDefaults ? chartDefaults->parentWidget() : nullptr);
}

void ShowChtBands(Context& ctx, QWidget* parent) {
    RunSettingsDialog<ChtBands>(ctx, parent);
}

bool ShowMMASet(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<MMASet>(ctx, parent);
}

bool ShowSwingSet(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<SwingSet>(ctx, parent);
}

bool ShowVHeight(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<VHeight>(ctx, parent);
}

bool ShowGLSpaces(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<GLSpaces>(ctx, parent);
}

bool ShowBlankSpc(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<BlankSpc>(ctx, parent);
}

bool ShowPLW(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<PLW>(ctx, parent);
}

bool ShowChtSp(Context& ctx, QWidget* parent) {
    return RunSettingsDialog<ChtSp>(ctx, parent);
}

bool ChangeChartSpacingItem(Context& ctx, QWidget* parent) {
    // The menu item beeps on a point-and-figure chart and reports no redraw.
    if (PointAndFigure(ctx)) {
        ctx.messages().Beep();
        return false;
    }
    return ShowChtSp(ctx, parent);
}

bool ChartSpacingButton(Context& ctx, QWidget* parent) {
    // The && skips ShowChtSp on a point-and-figure chart, so nothing opens, no beep sounds and
    // false is returned.
    return !PointAndFigure(ctx) && ShowChtSp(ctx, parent);
}

void ShowStpLs(Context& ctx, QWidget* parent) {
    RunSettingsDialog<StpLs>(ctx, parent);
}

}  // namespace vorn
