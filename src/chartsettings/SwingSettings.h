#pragma once
// The method of the swing chart ("Swing Chart Settings"): standard, X-day,
// X-point or automatic X-point, with the X of the X-day and X-point methods.
// It changes SwingType and SwingX for the running program only.
//
// SwingEditor holds what the window shows and runs its events without a
// toolkit: the window copies its boxes in before an event and shows the
// state again after it.

#include <string>

#include "chartsettings/SettingsEntry.h"

namespace vorn {

struct Context;

inline constexpr int kSwingHelpTopic = 483;
inline const char* const kSwingTitle = "Swing";
inline const char* const kSwingMessage = "Incorrect values entered";

// The options, top to bottom.
enum SwingOption { kSwingStandard = 0, kSwingXDay = 1, kSwingXPoint = 2, kSwingXPointAuto = 3 };

class SwingEditor {
public:
    explicit SwingEditor(Context& ctx) : ctx_(ctx) {}

    int Option = kSwingStandard;  // the option selected
    std::string XDayText;         // X of the X-day method
    std::string XPointText;       // X of the X-point method
    DialogExit Exit;

    // Selects the option of SwingType: "XDay", "XPoint" and "XPointAuto"
    // their own, "NORM" the standard one; any other method becomes "NORM".
    void Open();
    // Selecting an option: X-day and X-point show SwingX in their box,
    // putting in 3 or 9 when it is 0.
    void SelectOption(int index);
    // OK: sets the chosen method; an X-day X outside 1 to 30 or an X-point X
    // below 1 shows the message and the dialog stays open (the method is set
    // already, SwingX keeps its value). Otherwise SwingX takes the X as
    // typed; closes and redraws.
    void Save();
    void OnClosed();

private:
    Context& ctx_;
};

}  // namespace vorn
