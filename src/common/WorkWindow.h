#pragma once
// The large work windows held in the main window's child area (the name and
// price grids, the chart window, the multi-oscillator window, the first
// scan), as the main window sees them, and the rules by which each is fitted
// to the child area when the main window is resized.

#include <string>

namespace vorn {

struct Context;

enum class WindowState { Normal, Minimised, Maximised };

// The name a work window is loaded under, for the ActiveFormName it sets:
// the first chart scan sets "Scan1" and is loaded as "chtScan1"; the others
// are loaded under the name they set.
std::string LoadedWindowName(const std::string& activeFormName);

// A control's place inside its window, in twips.
struct ControlBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// A work window: the main window's resize fits the one that ActiveFormName
// names.
class IWorkWindow {
public:
    virtual ~IWorkWindow() = default;
    // Fits the window to the child area (ChildAreaHeight, ChildAreaWidth),
    // by the rule of its kind below.
    virtual void Fit() = 0;
};

// A work window's outer size and inner area, in twips, for its fitting.
class IWindowFrame {
public:
    virtual ~IWindowFrame() = default;
    virtual WindowState State() const = 0;
    virtual void SetHeight(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    virtual double InnerHeight() const = 0;
    virtual double InnerWidth() const = 0;
};

// The fitting rules. Each sets the frame and the boxes of the controls it
// moves; the window reads its controls' boxes before and applies them after.

// Name file editor ("NameForm"): the child area; the grid fills the inner
// area below its top; the list sits under its label, takes three quarters of
// the height below its top and ends a tenth of the width short of the right
// edge.
void FitNameForm(const Context& ctx, IWindowFrame& w, ControlBox& grid, ControlBox& list,
                 const ControlBox& listLabel);
// Price data grid ("DataForm"): the child area; its grid as above.
void FitDataForm(const Context& ctx, IWindowFrame& w, ControlBox& grid);
// Chart window ("Chts") and multi-oscillator window ("Anal"): the child area
// in the normal state only. True for the chart window when a chart is shown
// (ListPos not 0): it then draws the chart again.
bool FitChartWindow(const Context& ctx, IWindowFrame& w);
void FitAnal(const Context& ctx, IWindowFrame& w);
// First scan ("Scan1"): the child area's height; the grid down to 50 twips
// above the inner bottom, unless that leaves it 100 twips or less.
void FitScan1(const Context& ctx, IWindowFrame& w, ControlBox& grid);

}  // namespace vorn
