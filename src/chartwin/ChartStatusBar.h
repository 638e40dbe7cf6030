#pragma once
// The chart window's status bar: eight panels. Panel 1 says "Date Limit ON"
// while a date limit applies, panel 2 names the tool in use ("GRID",
// "FIBONACCI"), panels 3 to 8 carry the mouse tools' read-outs. The window
// shows what the model holds after each change.

#include <array>
#include <string>

namespace vorn {

struct StatusPanel {
    std::string Text;
    bool Visible = true;
    bool Inset = false;              // drawn with an inset bevel
    double Width = 0, MinWidth = 0;  // the window's scale units
};

struct ChartStatusBar {
    static constexpr int kPanels = 8;
    std::array<StatusPanel, kPanels> Panels;
    bool Bold = false;

    // Panel n, from 1.
    StatusPanel& Panel(int n) { return Panels.at(static_cast<size_t>(n - 1)); }
    const StatusPanel& Panel(int n) const { return Panels.at(static_cast<size_t>(n - 1)); }

    // The widths by the window's scale width (w = its ninth, whole part):
    // every panel but the last w wide at least and at most, the last at
    // least 1.25 w.
    void SetStatusBar(double scaleWidth);
    // Panels 3 to 8 emptied.
    void ClearStatusBar();
    // The moving grid: the widths set, every panel shown, panel 2 "GRID".
    void GridON(double scaleWidth);
    // Every panel hidden.
    void GridOFF();
    // The Fibonacci tool: every panel w wide and shown, panel 2 "FIBONACCI".
    void FibON(double scaleWidth);
    // Panels 2 to 8 emptied and hidden.
    void FibOFF();
};

}  // namespace vorn
