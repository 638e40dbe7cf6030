#pragma once
// The main menu's items of the chart window area.

#include <functional>

#include "chartwin/ui/ChtSel.h"

class QWidget;

namespace vorn {

struct Context;
class IMenuHost;
class IMultiOscChart;

// The windows of later areas that the chart window opens, handed in by the
// program's wiring; an empty link leaves its command unavailable.
struct ChartWindowLinks {
    // The multi-oscillator window over this chart window (toolbar "mo1" and
    // "mo2"), showing the set ctx.chartwin.MultiOscSet.
    std::function<void(IMultiOscChart& chart)> showMultiOscillators;
    // The multi-oscillator set-up dialog, modally ("Multi-Oscillator Display
    // Selections"); the chart on show is drawn again afterwards.
    std::function<void()> showMultiOscSetup;

    // The chart settings' dialogs, each shown modally over `parent`; true
    // when the chart is to be drawn again now.
    using SettingsDialog = std::function<bool(QWidget* parent)>;
    SettingsDialog showGridSpacing;     // "Grid &Line spacing "
    SettingsDialog showChartSpacing;    // "&Change Chart Spacing" (a beep on point and figure)
    SettingsDialog chartSpacingButton;  // the toolbar's "cspace" (nothing on point and figure)
    SettingsDialog showVolumeHeight;    // "&Volume Height"
    SettingsDialog showLineWidth;       // "&Line Width (Printing)"
    SettingsDialog showBlankSpace;      // "&Blank space at end of chart"
    SettingsDialog showMMASettings;     // "MMA Se&ttings"
    SettingsDialog showSwingSettings;   // "Swi&ng Settings"
    // "Stop Loss Indicator": the price chart is drawn again however it closed.
    SettingsDialog showStopLoss;

    // The chart settings' windows the chart selection opens.
    ChartSelectionLinks selection;
};

// File > Open > CHARTS (F2), "Chart Display": the chart window over the
// current data folder with the chart selection over it.
void WireChartWindowMenu(Context& ctx, IMenuHost& host, ChartWindowLinks links = {});

// Chart Display: the chart and oscillator defaults read again, the chart
// window shown (brought forward when it is open), then the chart selection
// modally over it, which shows the chart chosen.
void ChartDisplay(Context& ctx, IMenuHost& host, const ChartWindowLinks& links = {});

}  // namespace vorn
