/*
 * Keeps the twelve MMA periods as text boxes. Open fills the boxes from MMAPeriods. Edits and
 * UseDefaults set Changed. When Changed is set, SaveMMA checks each box, stores its whole number
 * into MMAPeriods and writes the texts as one comma list under OscDef/MMASet. SaveAndClose forces
 * that store before closing, Cancel clears Changed and closes, and OnClosed puts back the chart
 * window's help topic.
 */
#include "chartsettings/MMASettings.h"

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

std::string CheckedPeriodText(const std::string& text) {
    const std::optional<double> v = WholeTextNumber(text);
    // A text WholeTextNumber rejects, or a number outside 0 to 600, becomes "0". For example,
    // "700" gives "0" and "45" stays as it is.
    if (!v || *v < 0 || *v > 600) return "0";
    return text;
}

void MMAEditor::Open() {
    ctx_.shell.HelpContext = std::to_string(kMMAHelpTopic);
    const auto& periods = ctx_.chartsettings.MMAPeriods;
    for (int i = 0; i < kMMABoxes; ++i) Periods[i] = Str(static_cast<float>(periods[i]));
    // Filling the boxes is not an edit, so Changed is cleared afterwards.
    Changed = false;
}

void MMAEditor::UseDefaults() {
    for (int i = 0; i < kMMABoxes; ++i) Periods[i] = kDefaultMMAPeriods[i];
    Changed = true;
}

void MMAEditor::SaveMMA() {
    if (!Changed) return;
    auto& periods = ctx_.chartsettings.MMAPeriods;
    std::string list;
    for (int i = 0; i < kMMABoxes; ++i) {
        // Save can be pressed with the focus still in a box.
        Periods[i] = CheckedPeriodText(Periods[i]);
        // A number that does not fit 16 bits leaves the old MMAPeriods entry in place, but its
        // text still goes into the list.
        if (const std::optional<double> v = WholeTextNumber(Periods[i]))
            if (const std::optional<std::int16_t> n = WholeNumber16(*v)) periods[i] = *n;
        list += Periods[i];
        list += ',';
    }
    // Drops the trailing comma. With twelve boxes the list is never empty here.
    list.pop_back();
    WriteIni(ctx_, "OscDef", "MMASet", list);
    Changed = false;
}

void MMAEditor::SaveAndClose() {
    Changed = true;
    SaveMMA();
    Exit.Close(true);
}

void MMAEditor::Cancel() {
    Changed = false;
    Exit.Close(true);
}

void MMAEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

}  // namespace vorn
