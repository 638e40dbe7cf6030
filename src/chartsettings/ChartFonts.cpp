/*
 * Keeps two font samples in step with the chart settings' font 1 (CFont, CFontSize) and font 2
 * (SFont, SFontSize). Open reads the fonts from the settings file when no font 1 name is held,
 * then fills the samples through ShowSample. SelectFont1 and SelectFont2 run the host's font
 * dialog through Choose and write the pick straight into the settings before showing it again.
 * Save takes the names back from the samples' captions and writes all four keys, and Leave closes
 * the window. onChanged runs after each sample change.
 */
#include "chartsettings/ChartFonts.h"

#include <algorithm>
#include <optional>

#include "chartsettings/SettingsEntry.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/ChartFont.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Shows a font in its sample: name, then size, then the caption. A size that
// is no number stops after the name and gives false.
bool ShowSample(FontSample& sample, const std::string& name, const std::string& size) {
    sample.fontName = name;
    // The size goes through double and then float; when either step gives nothing, the function
    // returns false with the name already set.
    const std::optional<double> number = TryCDbl(size);
    const std::optional<float> single = number ? SingleOf(*number) : std::nullopt;
    if (!single) return false;
    sample.size = *single;
    // The caption is set only once the size has shown, so Save, which reads captions, sees only
    // names whose size was shown.
    sample.caption = name;
    return true;
}

// The font dialog for one of the two fonts. Returns the font chosen, its
// size held to the limits of the printer's fonts; nothing when cancelled.
std::optional<ChosenFont> Choose(IPrintSetupHost& host, bool allFonts, const char* title,
                                 int minSize, const std::string& name, const std::string& size,
                                 bool bold, bool italic) {
    FontChoice choice;
    choice.title = title;
    // Only the printer-font list gets size limits; with all fonts listed, the dialog's sizes are
    // left open.
    choice.printerFonts = !allFonts;
    if (choice.printerFonts) {
        choice.minSize = minSize;
        choice.maxSize = 12;
    }
    // With no name held, the dialog opens without a starting font. Val reads the leading number of
    // the size text.
    if (!name.empty()) choice.start = ChosenFont{name, Val(size), bold, italic};
    std::optional<ChosenFont> font = host.ChooseFont(choice);
    // For example, a 14-point pick for font 1 stores 12, and a 4-point pick stores 5. Font 2's
    // floor is 3.
    if (font && choice.printerFonts)
        font->size = std::clamp(font->size, static_cast<double>(choice.minSize),
                                static_cast<double>(choice.maxSize));
    return font;
}

}  // namespace

ChartFontsDialog::ChartFontsDialog(Context& ctx, IPrintSetupHost& host) : ctx_(ctx), host_(host) {}

void ChartFontsDialog::Changed() const {
    if (onChanged) onChanged();
}

void ChartFontsDialog::Open() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    auto& cs = ctx_.chartsettings;
    // A blank or all-space font 1 name makes the settings file be read first.
    if (Trim(cs.CFont).empty()) ReadChartFonts(ctx_);
    // A stored size that is no number ends the showing quietly.
    if (ShowSample(Font1Sample, cs.CFont, cs.CFontSize))
        ShowSample(Font2Sample, cs.SFont, cs.SFontSize);
    // Each opening starts on the printer-font list, whatever was chosen last time.
    ListAllFonts = false;
    Changed();
}

void ChartFontsDialog::SelectFont1() {
    auto& cs = ctx_.chartsettings;
    if (auto font = Choose(host_, ListAllFonts, "Printer Fonts 1", 5, cs.CFont, cs.CFontSize, false,
                           false)) {
        cs.CFont = font->name;
        cs.CFontSize = CStr(static_cast<float>(font->size));
    }
    // Bold and italic are cleared even when the dialog is cancelled. Font 2's dialog starts from
    // these two flags.
    cs.CFontBold = false;
    cs.CFontItalic = false;
    ShowSample(Font1Sample, cs.CFont, cs.CFontSize);
    Changed();
}

void ChartFontsDialog::SelectFont2() {
    auto& cs = ctx_.chartsettings;
    if (auto font = Choose(host_, ListAllFonts, "Fonts 2", 3, cs.SFont, cs.SFontSize, cs.CFontBold,
                           cs.CFontItalic)) {
        cs.SFont = font->name;
        cs.SFontSize = CStr(static_cast<float>(font->size));
    }
    ShowSample(Font2Sample, cs.SFont, cs.SFontSize);
    Changed();
}

void ChartFontsDialog::Save() {
    auto& cs = ctx_.chartsettings;
    cs.CFont = Font1Sample.caption;
    cs.SFont = Font2Sample.caption;
    // When either name is empty, nothing is written and the window stays open.
    if (cs.CFont.empty() || cs.SFont.empty()) {
        ctx_.messages().MsgBox("Fonts and sizes must be selected for both", mb::OKOnly,
                               std::string("Font Selection"));
        return;
    }
    WriteIni(ctx_, "Chart Fonts", "CFont", Trim(cs.CFont));
    WriteIni(ctx_, "Chart Fonts", "CFontSize", Trim(cs.CFontSize));
    WriteIni(ctx_, "Chart Fonts", "SFont", Trim(cs.SFont));
    WriteIni(ctx_, "Chart Fonts", "SFontSize", Trim(cs.SFontSize));
    Leave();
}

void ChartFontsDialog::Cancel() {
    Leave();
}

void ChartFontsDialog::Leave() {
    if (close) close();
    // The chart is redrawn only when the dialog was opened from the chart window and that window
    // exists.
    if (!ctx_.chartsettings.FontsFromMain && ctx_.chartwin.Window) ctx_.chartwin.Window->Redraw();
}

void ChartFontsDialog::OnClosed() {
    ctx_.shell.HelpContext = "99";
}

}  // namespace vorn
