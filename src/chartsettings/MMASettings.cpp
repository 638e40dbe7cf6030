#include "chartsettings/MMASettings.h"

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

std::string CheckedPeriodText(const std::string& text) {
    const std::optional<double> v = WholeTextNumber(text);
    if (!v || *v < 0 || *v > 600) return "0";
    return text;
}

void MMAEditor::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kMMAHelpTopic);
    const auto& periods = ctx_.chartsettings.MMAPeriods;
    for (int i = 0; i < kMMABoxes; ++i) Text1[i] = Str(static_cast<float>(periods[i]));
    Changed = false;
}

void MMAEditor::Command3_Click() {
    for (int i = 0; i < kMMABoxes; ++i) Text1[i] = kDefaultMMAPeriods[i];
    Changed = true;
}

void MMAEditor::SaveMMA() {
    if (!Changed) return;
    auto& periods = ctx_.chartsettings.MMAPeriods;
    std::string list;
    for (int i = 0; i < kMMABoxes; ++i) {
        // Save can be pressed with the focus still in a box.
        Text1[i] = CheckedPeriodText(Text1[i]);
        if (const std::optional<double> v = WholeTextNumber(Text1[i]))
            if (const std::optional<std::int16_t> n = WholeNumber16(*v)) periods[i] = *n;
        list += Text1[i];
        list += ',';
    }
    list.pop_back();
    WriteIni(ctx_, "OscDef", "MMASet", list);
    Changed = false;
}

void MMAEditor::Command1_Click() {
    Changed = true;
    SaveMMA();
    Exit.Close(true);
}

void MMAEditor::Command2_Click() {
    Changed = false;
    Exit.Close(true);
}

void MMAEditor::Form_Unload() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

}  // namespace vorn
