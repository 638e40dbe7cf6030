/*
 * Keeps the swing dialog in step with the chart window's SwingType and SwingX. Open maps the
 * stored method to an option and clears both X boxes. SelectOption then fills the selected
 * option's box from SwingX. Save writes the method back and, for X-day and X-point, the checked X.
 * Open must run before any other event.
 */
#include "chartsettings/SwingSettings.h"

#include "common/Context.h"
#include "platform/Text.h"

namespace vorn {

void SwingEditor::Open() {
    ctx_.shell.HelpContext = std::to_string(kSwingHelpTopic);
    auto& cw = ctx_.chartwin;
    const std::string method = Trim(cw.SwingType);
    XDayText.clear();
    XPointText.clear();
    if (method == "XDay") {
        Option = kSwingXDay;
    } else if (method == "XPoint") {
        Option = kSwingXPoint;
    } else if (method == "XPointAuto") {
        // Kept, as the chart window's swing switch keeps it.
        Option = kSwingXPointAuto;
    } else {
        // An unknown method is rewritten here and not only in Save, so the chart window holds
        // "NORM" even when the dialog closes without OK.
        cw.SwingType = "NORM";
        Option = kSwingStandard;
    }
    SelectOption(Option);
}

void SwingEditor::SelectOption(int index) {
    Option = index;
    double& x = ctx_.chartwin.SwingX;
    if (index == kSwingXDay) {
        // Both methods share SwingX, and the default is stored into SwingX itself, so switching
        // from an X-day 0 to X-point shows 3, not 9.
        if (x == 0) x = 3;
        XDayText = NumberText(x);
    } else if (index == kSwingXPoint) {
        if (x == 0) x = 9;
        XPointText = NumberText(x);
    }
}

void SwingEditor::Save() {
    auto& cw = ctx_.chartwin;
    std::optional<double> x;
    switch (Option) {
        case kSwingXDay:
            cw.SwingType = "XDay";
            x = LeadingNumber(XDayText);
            // A value outside the range resets x, which makes the check below show the message;
            // e.g. X-day "45" or "abc" (read as 0).
            if (x && (*x < 1 || *x > 30)) x.reset();
            break;
        case kSwingXPoint:
            cw.SwingType = "XPoint";
            x = LeadingNumber(XPointText);
            if (x && *x < 1) x.reset();
            break;
        case kSwingXPointAuto:
            cw.SwingType = "XPointAuto";
            break;
        default:
            cw.SwingType = "NORM";
            break;
    }
    if (Option == kSwingXDay || Option == kSwingXPoint) {
        // Returns before SwingX changes and before Exit is set, so the dialog stays open while
        // SwingType already holds the new method.
        if (!x) {
            ctx_.messages().MsgBox(kSwingMessage, mb::OKOnly, std::string(kSwingTitle));
            return;
        }
        cw.SwingX = *x;
    }
    Exit.Close(true);
}

void SwingEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

}  // namespace vorn
