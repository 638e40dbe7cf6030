#pragma once
// How the chart window, the chart selection and the chart-defaults dialog
// open the chart settings dialogs. Each shows its dialog modally over
// `parent` and returns when it has closed. Where a function returns a
// flag, true means that the chart window is to draw its chart again now
// (IChartWindow::Redraw); the dialogs themselves never reach the chart
// window.

class QWidget;

namespace vorn {

struct Context;

// Chart defaults' "Change Scales": the current security's chart base,
// ceiling and point-and-figure increment. `chartDefaults` (when given) is
// hidden while the dialog is up and shown again however it closes. No redraw.
void ShowScales(Context& ctx, QWidget* chartDefaults);
// Chart selection's "Percentage Bands": the current security's band widths.
// No redraw.
void ShowChtBands(Context& ctx, QWidget* parent);

// "MMA Se&ttings": true after Save and after Close; false after the close box.
bool ShowMMASet(Context& ctx, QWidget* parent);
// "Swi&ng Settings": true after OK.
bool ShowSwingSet(Context& ctx, QWidget* parent);

// The display options, each true after OK: "&Volume Height", "Grid &Line
// spacing ", "&Blank space at end of chart", "&Line Width (Printing)".
bool ShowVHeight(Context& ctx, QWidget* parent);
bool ShowGLSpaces(Context& ctx, QWidget* parent);
bool ShowBlankSpc(Context& ctx, QWidget* parent);
bool ShowPLW(Context& ctx, QWidget* parent);
// The bar spacing: true after OK.
bool ShowChtSp(Context& ctx, QWidget* parent);
// "&Change Chart Spacing": on a point-and-figure chart only a beep.
bool ChangeChartSpacingItem(Context& ctx, QWidget* parent);
// The toolbar's "cspace": on a point-and-figure chart nothing at all.
bool ChartSpacingButton(Context& ctx, QWidget* parent);
// "Stop Loss Indicator": the caller draws the chart afterwards, however the
// dialog closed.
void ShowStpLs(Context& ctx, QWidget* parent);

}  // namespace vorn
