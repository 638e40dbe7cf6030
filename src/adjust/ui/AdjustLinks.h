#pragma once
// What the kind windows, the picker and the removal window need of the
// adjustment window that opened them.

#include <QWidget>
#include <functional>
#include <string>

#include "adjust/ManualAdjust.h"

namespace vorn {

class AdjustKindWindow;

class IAdjustWindows {
public:
    virtual ~IAdjustWindows() = default;
    // The state shared by the adjustment windows.
    virtual ManualAdjustState& State() = 0;
    // Makes the security shown the one typed in the code box: a code typed
    // but not yet searched is searched first. False when the code typed is
    // not the one shown then (not found, or not a share or index).
    virtual bool TakeTypedCode() = 0;
    // Shows the picker afresh with the records of the last date step and
    // selects the found record.
    virtual void ShowPicker(AdjustKindWindow* kind) = 0;
    virtual void ClosePicker() = 0;
    // After an adjustment: closes the picker, the kind windows and the
    // removal window; the adjustment window stays.
    virtual void CloseAdjustWindows() = 0;
    // Closes the adjustment window itself (and so every window it opened).
    virtual void CloseAdjust() = 0;
};

// Shows a window of the adjustments in the main window's child area, under
// its name; the window is deleted when it closes.
using ShowAdjustChild = std::function<void(const std::string& name, QWidget* window)>;

}  // namespace vorn
