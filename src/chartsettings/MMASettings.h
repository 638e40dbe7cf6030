#pragma once
// The twelve periods of the multiple moving averages ("MMA Settings"): six
// of the short group and six of the long group, put into force (MMAPeriods)
// and kept as the comma list "MMASet" of "OscDef" by Save.
//
// MMAEditor holds what the window shows and runs its events without a
// toolkit: the window copies its boxes in before an event and shows the
// state again after it.

#include <array>
#include <string>

#include "chartsettings/SettingsEntry.h"

namespace vorn {

struct Context;

inline constexpr int kMMAHelpTopic = 491;
inline constexpr int kMMABoxes = 12;
// Default: the short group, then the long group.
inline constexpr std::array<const char*, kMMABoxes> kDefaultMMAPeriods = {
    "3", "5", "8", "10", "12", "15", "30", "35", "40", "45", "50", "60"};

// What a period box shows once it loses the focus: an empty text, a text
// that is not a number and a number below 0 or above 600 give "0"; any
// other text stays as typed.
std::string CheckedPeriodText(const std::string& text);

class MMAEditor {
public:
    explicit MMAEditor(Context& ctx) : ctx_(ctx) {}

    // Box i: entries 0 to 5 the short group, 6 to 11 the long group.
    std::array<std::string, kMMABoxes> Periods;
    bool Changed = false;
    DialogExit Exit;

    // Sets the help topic and fills the boxes from MMAPeriods (whole
    // numbers with a leading blank when not negative).
    void Open();
    // The user changed the text of box i.
    void PeriodEdited(int) { Changed = true; }
    void CheckPeriod(int i) { Periods[i] = CheckedPeriodText(Periods[i]); }
    // Default: the default periods in the boxes; nothing stored yet.
    void UseDefaults();
    // When something changed: every box is checked as on leaving it, its
    // number (halves to even) goes into MMAPeriods and the texts as they
    // stand, joined by commas, into "MMASet". A failed write is passed over.
    void SaveMMA();
    // Save: stores even when nothing changed, closes and redraws.
    void SaveAndClose();
    // Close: stores nothing, closes and redraws.
    void Cancel();
    // However the window closes: the chart window's help topic again.
    void OnClosed();

private:
    Context& ctx_;
};

}  // namespace vorn
