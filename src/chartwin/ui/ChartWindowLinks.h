#pragma once
// The windows of other areas that the chart window opens from its menus and
// toolbar. The chart settings stand above the chart window (their dialogs
// reach the chart window, not the other way round), so the shell's wiring
// hands their entries in here. A link left empty says that its window is
// not available yet.

#include <functional>

#include "chartwin/ui/ChtSel.h"

class QWidget;

namespace vorn {

class IMultiOscChart;

// Shows its window over `parent` and returns when it has closed (at once for
// one that is not modal); true when the chart is to be drawn again now.
using ChartWindowLink = std::function<bool(QWidget* parent)>;

struct ChartWindowLinks {
    ChartWindowLink ChartDefaults;  // Tools > Chart Defaults (ChtDef, ChartCmdCode 888)
    // The oscillator settings box; on a point-and-figure chart the box value.
    ChartWindowLink OscSettings;
    ChartWindowLink Colours;    // ColNew
    ChartWindowLink Fonts;      // ChtFonts
    ChartWindowLink PageSetup;  // Page
    // The security details of the chart's security (StockInf), not modal:
    // returns the window shown, which the chart window closes when it is
    // resized; null when nothing was shown.
    std::function<QWidget*(QWidget* parent)> StockDetails;
    // The multi-oscillator window over this chart window (toolbar "mo1" and
    // "mo2"), showing the set ctx.chartwin.MultiOscSet.
    std::function<void(IMultiOscChart& chart)> showMultiOscillators;
    // The multi-oscillator set-up dialog, modally ("Multi-Oscillator Display
    // Selections"); the chart on show is drawn again afterwards.
    std::function<void()> showMultiOscSetup;

    // The chart settings' dialogs, each shown modally over `parent`; true
    // when the chart is to be drawn again now.
    using SettingsDialog = ChartWindowLink;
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

}  // namespace vorn
