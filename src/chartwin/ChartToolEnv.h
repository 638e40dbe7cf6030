#pragma once
// What the chart window's mouse tools share: the program's values, the
// window's working part (its modes, status bar and pictures) and the few
// things only the window itself can do (the trend-line pop-up menu, mouse
// pointers, the zoom window).

#include <cstdint>

#include "platform/Picture.h"
#include "settings/ColourTable.h"

namespace vorn {

struct Context;
class ChartWindowCore;

enum class ToolPointer { Default, Cross, Text };

class IChartToolWindow {
public:
    virtual ~IChartToolWindow() = default;
    // Shows the "Trendlines" pop-up menu at (x, y) of the price chart and
    // returns when it has closed; its items "Move" and "Delete" call the
    // trend-line tool's ChooseMove and ChooseDelete while it is open.
    virtual void ShowTrendPopup(double x, double y) = 0;
    // Cross: the cross-hair over the price chart; Text: the text cursor on
    // the screen; Default: both back to normal.
    virtual void SetPointer(ToolPointer pointer) = 0;
    // Shows the zoom window modally on the box in ctx.chartwin (ZoomLeft ...).
    virtual void ShowZoomWindow() = 0;
};

// The pen the tools leave behind: copy, solid lines, in `lines` (the chart
// lines' colour).
void NormalPen(IPicture& pic, Colour lines);
// The XOR pen of the rubber lines and boxes.
void RubberPen(IPicture& pic, DrawStyle style, Colour colour);

// low <= v <= high: the tools' tests of a point against an area's edges.
inline bool Inside(double v, double low, double high) {
    return low <= v && v <= high;
}

struct ChartToolEnv {
    Context& ctx;
    ChartWindowCore& core;
    IChartToolWindow& window;

    IPicture& Price() const;  // Picture1
    IPicture& Panel() const;  // Picture2, element 0
    // The colour of a role, or of a base-palette entry.
    Colour ColourOf(ColourRole role) const;
    Colour ColourOf(PaletteColour colour) const;
    // Copy pen, solid lines and the chart lines' colour.
    void NormalPen(IPicture& pic) const;
    // The XOR pen of the rubber lines, in a style and colour.
    void RubberPen(IPicture& pic, DrawStyle style, ColourRole role) const;
    // The bar pitch of the chart on screen (0 is drawn as 2).
    std::int16_t Spacing() const;
};

}  // namespace vorn
