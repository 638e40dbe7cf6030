#pragma once
// What the procedures of every area need of the main window: its menu items
// by name, its caption and frame, the work windows it holds, and the
// closing of a loaded window where a procedure must unload one. The Qt main
// window implements it; tests use a recording double, so the menu rules, the
// caption and the window fitting run headless.

#include <string>

#include "common/WindowHelpers.h"
#include "common/WorkWindow.h"

namespace vorn {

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
    // The size the window is given and remembered by (twips): the window
    // without the frame the window system draws round it, its menu bar
    // included. The frame is the window system's and may be known only
    // once the window is shown, so a size remembered this way comes back
    // the same. Width() and Height() remain the outer size, frame included.
    virtual void SetSize(double height, double width) = 0;
    virtual double SizeHeight() const = 0;
    virtual double SizeWidth() const = 0;
    // The inner area offered to the work windows (twips).
    virtual double InnerHeight() const = 0;
    virtual double InnerWidth() const = 0;
    // The loaded work window of that name ("NameForm", "Chts"), or null.
    virtual IWorkWindow* WorkWindow(const std::string& name) = 0;

    // Unloads the loaded window of that name ("ChartBak", "DLList"); nothing
    // when none is loaded.
    virtual void CloseWindow(const std::string& name) = 0;
    // Ends the program: the program ended itself (EndProgram), or the
    // orderly close has run.
    virtual void End() = 0;
};

}  // namespace vorn
