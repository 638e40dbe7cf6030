#pragma once
// The chart window as the other windows reach it: the settings dialogs ask
// it to draw the chart again, the list steppers for the next chart, the
// tools write to its status bar. The chart window implements it and sets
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
};

}  // namespace vorn
