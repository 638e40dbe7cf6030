#pragma once
// Showing a saved chart: a ".cht" file (a copy of a chart's drawing record)
// replayed on the chart picture at the recorded coordinates, without any
// price data.

#include "platform/Picture.h"

namespace vorn {

struct Context;

// What the view needs of the chart window.
class ISavedChartView {
public:
    virtual ~ISavedChartView() = default;
    virtual IPicture& ChartPicture() = 0;
    // Lays the window out for the price chart alone (no oscillator pane).
    virtual void SetChartLayout() = 0;
};

// Shows ctx.chartwin.SavedChartFile: SavedChartShown becomes true, the
// picture is cleared and every line of a drawable kind is drawn (boxes,
// lines and points 1 pixel wide; "X" filled and "K" a heavy dot, as
// printed). A line that cannot be drawn, or a file without any drawable
// line, ends the view with "There is problem displaying this chart - format
// invalid." ("Show Saved Chart"), keeping what was drawn. A file that cannot
// be read passes its error to the caller.
void ShowSavedChart(Context& ctx, ISavedChartView& view);

// A view of one picture with no layout of its own (tools, tests).
class SavedChartPicture : public ISavedChartView {
public:
    explicit SavedChartPicture(IPicture& picture) : picture_(picture) {}
    IPicture& ChartPicture() override { return picture_; }
    void SetChartLayout() override {}

private:
    IPicture& picture_;
};

}  // namespace vorn
