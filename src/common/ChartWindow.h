#pragma once
// The chart window as the other windows reach it: the settings dialogs ask
// it to draw the chart again, the list steppers for the next chart, the
// tools write to its status bar, the oscillator settings box lays it out
// with its panel and draws the chosen oscillator. The chart window implements it and sets
// ctx.chartwin.Window while it is loaded; the main window fits it as any
// work window.

#include <string>

#include "common/WorkWindow.h"

namespace vorn {

class IChartWindow : public IWorkWindow {
public:
    // Draws the current chart again, as its redraw command does.
    virtual void Redraw() = 0;
    // Shows the next chart of the chosen list.
    virtual void ShowNext() = 0;
    // Sets the text of a panel of the status bar (from 1).
    virtual void SetStatusText(int panel, const std::string& text) = 0;

    // The oscillator panel under the price chart is shown.
    virtual bool OscPanelShown() = 0;
    // Lays the window out with the oscillator panel under the price chart.
    virtual void LayOutWithPanel() = 0;
    // Draws the price chart alone from the chart state.
    virtual void DrawPriceChart() = 0;
    // Draws the panel of the chart's oscillator (ctx.chartwin.OscCode).
    virtual void DrawPanel() = 0;
    // Ticks or clears an item of the window's menu ("cmPFAuto").
    virtual void SetMenuChecked(const std::string& item, bool checked) = 0;
};

}  // namespace vorn
