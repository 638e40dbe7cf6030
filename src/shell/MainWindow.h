#pragma once
// What the shell's procedures need of the main window and of the large work
// windows it holds. The Qt windows implement these; tests use recording
// doubles, so the menu rules, the caption and the window fitting run headless.

#include <optional>
#include <string>

#include "common/WindowHelpers.h"

namespace vorn {

enum class WindowState { Normal, Minimised, Maximised };

// A control's place inside its window, in twips.
struct ControlBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// A work window held in the main window (the chart window, the name and
// price grids, the first scan): its outer size, its inner area and the
// controls the fitting moves.
class IWorkWindow {
public:
    virtual ~IWorkWindow() = default;
    virtual WindowState State() const = 0;
    // Outer height and width (twips).
    virtual void SetHeight(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    // The window's own inner area (twips).
    virtual double InnerHeight() const = 0;
    virtual double InnerWidth() const = 0;
    // A control by name ("SS1", "Combo1", "Label1"); nothing when the window has none.
    virtual std::optional<ControlBox> Control(const std::string& name) const = 0;
    virtual void SetControl(const std::string& name, const ControlBox& box) = 0;
    // Presses element `index` of the button array `name` (the chart window's
    // hidden redraw button is "Command3", 2).
    virtual void Press(const std::string& name, int index) = 0;
};

// The main window: menu items by name ("mnuFile", "mnuDERBO"), its caption
// and its frame. IWindowPlacement gives its outer size in twips and moves it.
class IMainWindow : public IWindowPlacement {
public:
    // Unknown names read as false and are ignored when set.
    virtual bool MenuEnabled(const std::string& name) const = 0;
    virtual void SetMenuEnabled(const std::string& name, bool enabled) = 0;
    virtual bool MenuVisible(const std::string& name) const = 0;
    virtual void SetMenuVisible(const std::string& name, bool visible) = 0;

    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Shows the window (nothing when it is shown already).
    virtual void ShowWindow() = 0;

    virtual WindowState State() const = 0;
    virtual void SetState(WindowState state) = 0;
    // Outer size in twips.
    virtual void SetSize(double height, double width) = 0;
    // The inner area offered to the work windows (twips).
    virtual double InnerHeight() const = 0;
    virtual double InnerWidth() const = 0;
    // The loaded work window of that name ("NameForm", "Chts"), or null.
    virtual IWorkWindow* WorkWindow(const std::string& name) = 0;
};

}  // namespace vorn
