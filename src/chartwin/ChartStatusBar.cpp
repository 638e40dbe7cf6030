/*
 * Lays out and switches the chart window's eight status panels. Widths come from the whole part of
 * a ninth of the window's scale width, and the grid and Fibonacci tools show or hide panels and
 * name themselves in panel 2.
 */
#include "chartwin/ChartStatusBar.h"

#include <cmath>

namespace vorn {

namespace {

// Whole part of a ninth: a scale width of 1000 gives 111.
double Ninth(double scaleWidth) {
    return std::floor(scaleWidth / 9);
}

}  // namespace

void ChartStatusBar::SetStatusBar(double scaleWidth) {
    const double w = Ninth(scaleWidth);
    // Panels 1 to 7 only; the last panel keeps its width and gets a larger minimum instead, 1.25 ×
    // 111 = 138.75 for a scale width of 1000.
    for (int n = 1; n < kPanels; ++n) {
        Panel(n).MinWidth = w;
        Panel(n).Width = w;
    }
    Panel(kPanels).MinWidth = 1.25 * w;
}

void ChartStatusBar::ClearStatusBar() {
    for (int n = 3; n <= kPanels; ++n) Panel(n).Text.clear();
}

void ChartStatusBar::GridON(double scaleWidth) {
    SetStatusBar(scaleWidth);
    for (StatusPanel& p : Panels) p.Visible = true;
    Panel(2).Text = "GRID";
}

void ChartStatusBar::GridOFF() {
    for (StatusPanel& p : Panels) p.Visible = false;
}

void ChartStatusBar::FibON(double scaleWidth) {
    const double w = Ninth(scaleWidth);
    for (StatusPanel& p : Panels) {
        p.MinWidth = w;
        p.Width = w;
        p.Visible = true;
    }
    Panel(2).Text = "FIBONACCI";
}

void ChartStatusBar::FibOFF() {
    // Starts at 2, so panel 1 keeps its text and visibility after the tool ends.
    for (int n = 2; n <= kPanels; ++n) {
        Panel(n).Text.clear();
        Panel(n).Visible = false;
    }
}

}  // namespace vorn
