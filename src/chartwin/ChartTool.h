#pragma once
// The mouse tools of the chart window (trend lines, moving grid, Fibonacci
// lines, zoom box, text notes) as the window sees them: each tool keeps its
// own working values, takes the mouse and key events of the chart's pictures
// while its mode is on, and ends its mode when the window ends every tool
// mode (EndChtMode).

namespace vorn {

// The picture an event happened on: the price chart (Picture1) or the
// oscillator panel under it (Picture2, element 0).
enum class ChartPane { Price, Panel };

// Mouse buttons and shift keys have the old numbers: button 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt. Positions are in the picture's
// scale units.
class IChartTool {
public:
    virtual ~IChartTool() = default;
    // True when the tool took the event; the window offers it to the tools
    // in the order they were added until one takes it.
    virtual bool MouseDown(ChartPane, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
        return false;
    }
    virtual bool MouseMove(ChartPane, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
        return false;
    }
    virtual bool MouseUp(ChartPane, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
        return false;
    }
    // A typed character (the text-note tool).
    virtual bool KeyPress(int /*key*/) { return false; }
    // Ends the tool's mode and resets its working values.
    virtual void End() {}
};

}  // namespace vorn
