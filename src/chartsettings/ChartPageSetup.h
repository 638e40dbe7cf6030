#pragma once
// The chart page set-up ("Printer Page"): a one-third-size picture of the
// printable area of the page with the chart as it will print, a rectangle
// the user drags, enlarges or reduces in steps of 0.1, resets to the
// top-left corner, and turns between portrait and landscape. A good close
// stores the placement (SW, SH), the printed size (Cw, Ch), Efact and
// Orient, which the chart printing uses.
//
// Preview units are three printer twips. The picture's scale origin is the
// offset (offsetX, offsetY, 0 or below): the chart's top-left corner is at
// (0, 0) and the printable area's at the offset.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Picture.h"

namespace vorn {

struct Context;

// The chart window's pictures whose printed size the page shows: the price
// chart picture's scale width and height, and the oscillator panel's scale
// height while that panel is shown (0 otherwise).
struct ChartPictures {
    double width = 0, height = 0;
    double panelHeight = 0;
};

class ChartPageSetup {
public:
    static constexpr int kHelpTopic = 0;               // none of its own
    static constexpr Colour kOutline = RGB(64, 0, 0);  // the window's fore colour
    static constexpr Colour kDragFill = RGB(0, 128, 128);

    ChartPageSetup(Context& ctx, IPrinter& printer, ChartPictures pictures);

    // Preview size (printable width and height / 3), caption, chart size and
    // offset.
    double windowWidth = 0, windowHeight = 0;
    std::string caption;
    std::int32_t chartWidth = 0, chartHeight = 0;
    std::int32_t offsetX = 0, offsetY = 0;
    bool dragging = false;

    // Runs after every change of what the picture shows.
    std::function<void()> onChanged;

    void Open();
    // Rebuilds the preview from the printer and the stored SW, SH and Efact.
    void ChtShowPage();
    // One "Decrease" step.
    void ReduceChart();

    // Mouse, at preview coordinates (the picture's user scale).
    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp();

    void Increase();
    void Decrease() { ReduceChart(); }
    void Reset();
    void Portrait() { SetOrientation(1); }
    void Landscape() { SetOrientation(2); }

    // Whether the chart lies wholly on the printable area.
    bool Fits() const;
    // A close request: with an edge off the page says so and answers false
    // (the window stays, nothing is stored); otherwise stores the placement,
    // writes it to the settings file and answers true.
    bool BeforeClose();
    void OnClosed();

    // Draws the page: the chart's outline, filled while it is dragged. The
    // picture's scale is set to the offset and the preview size.
    void Paint(IPicture& picture) const;

private:
    void SetOrientation(int orient);
    void ChartSize();
    void Changed() const;

    Context& ctx_;
    IPrinter& printer_;
    ChartPictures pictures_;
    double startX_ = 0, startY_ = 0;
};

}  // namespace vorn
