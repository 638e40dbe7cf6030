/*
 * Provides the spinner arithmetic and the weekly-slider mapping, and the six small editors that
 * use them. Each editor's Open copies process-wide chart settings (or the chart window's bar
 * spacing) into its public fields, reading some "Charts" keys from the settings file again. Save
 * then checks those fields, stores them back, writes them with WriteIni and closes through
 * DialogExit. A refused value leaves the dialog open, and the grid and blank editors then ask for
 * their box to take the focus.
 */
#include "chartsettings/DisplayOptions.h"

#include "common/Context.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kCharts = "Charts";

// The number a spinner works on: a text beyond the double range counts as 0.
double SpinNumber(const std::string& text) {
    // For example, "abc" counts as 0, so GridSpinUp shows "1".
    return LeadingNumber(text).value_or(0);
}

// A setting read again when a dialog opens: its leading number, none when
// it lies beyond the double range.
std::optional<double> StoredNumber(const Context& ctx, const char* key) {
    return LeadingNumber(ReadIni(ctx, kCharts, key));
}

// A box of GLSpaces and BlankSpc is accepted when its trimmed text is not
// empty and its number lies strictly between the two bounds.
std::optional<double> BoxWithin(const std::string& text, double above, double below) {
    // The bounds are strict. Grid spacing uses -1 and 101, so 0 and 100 pass, and so does "100.5".
    if (Trim(text).empty()) return std::nullopt;
    const std::optional<double> v = LeadingNumber(text);
    if (v && *v > above && *v < below) return v;
    return std::nullopt;
}

}  // namespace

std::string GridSpinUp(const std::string& text) {
    const double v = SpinNumber(text);
    // Fractions carry: "99.5" shows "100.5", and the next click wraps to "0".
    return NumberText(v < 100 ? v + 1 : 0);
}

std::string GridSpinDown(const std::string& text) {
    const double v = SpinNumber(text);
    // Any value of 0 or below wraps to 100.
    return NumberText(v > 0 ? v - 1 : 100);
}

std::string BlankSpinUp(const std::string& text) {
    const double v = SpinNumber(text);
    // 150 or more wraps to 1, and 0 steps up to 1.
    return NumberText(v < 150 ? v + 1 : 1);
}

std::string BlankSpinDown(const std::string& text) {
    const double v = SpinNumber(text);
    // A value of 1 or below wraps to 150.
    return NumberText(v > 1 ? v - 1 : 150);
}

std::string SpacingSpinUp(const std::string& text) {
    const double v = SpinNumber(text) + 1;
    // Only the result is checked: "10" and "15" both show "1", and "0" shows "1".
    return NumberText(v > 10 ? 1 : v);
}

std::string SpacingSpinDown(const std::string& text) {
    const double v = SpinNumber(text) - 1;
    // "1" shows "10", but "15" shows "14", because no upper bound applies downward.
    return NumberText(v <= 0 ? 10 : v);
}

int WeekSliderPosition(float weekFactor) {
    // For example, 4.75 gives 0.75 / 0.05 + 1 = 16, and 5.25 gives 26. Rounding absorbs float
    // error, so 4.3f, about 6.000004 steps, gives 7.
    const double p = RoundHalfEven((double{weekFactor} - 4.0) / 0.05 + 1);
    if (p < kWeekSliderMin || p > kWeekSliderMax) return kWeekSliderNormal;
    return static_cast<int>(p);
}

float WeekFactorOf(int position) {
    if (position < kWeekSliderMin || position > kWeekSliderMax) return 4.75f;
    // Position 16 gives 4.0 + 0.05 * 15 = 4.75.
    return static_cast<float>(4.0 + 0.05 * (position - 1));
}

// ---- VHeight ----------------------------------------------------------------

void VolumeHeightEditor::Open() {
    auto& cs = ctx_.chartsettings;
    // When the key yields no whole number, VolumeHeight keeps its current value.
    if (const std::optional<std::int16_t> n = LeadingWholeNumber(ReadIni(ctx_, kCharts, "VHeight")))
        cs.VolumeHeight = *n;
    // Stored 2 selects option 1 and stored 3 selects option 2. Any other value, including 0 or 1,
    // selects option 0.
    Option = cs.VolumeHeight == 2 ? 1 : cs.VolumeHeight == 3 ? 2 : 0;
    Description = "\nSelects volume height display for your charts.\n";
}

void VolumeHeightEditor::Save() {
    auto& cs = ctx_.chartsettings;
    // Options 0 to 2 store 1 to 3.
    cs.VolumeHeight = static_cast<std::int16_t>(Option + 1);
    WriteIni(ctx_, kCharts, "VHeight", CStr(std::int32_t{cs.VolumeHeight}));
    Exit.Close(true);
}

void VolumeHeightEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

// ---- GLSpaces ---------------------------------------------------------------

void GridSpacingEditor::Open() {
    ctx_.shell.HelpContext = "450";
    auto& cs = ctx_.chartsettings;
    // The key is read again only while the held spacing is 0. A key with no number keeps 0.
    if (cs.VGSpace == 0) cs.VGSpace = StoredNumber(ctx_, "VGSpace").value_or(cs.VGSpace);
    SpacingText = NumberText(cs.VGSpace);
    ShowMidGrid = cs.MidGrid;
    Description =
        "(1) Allows you to increase or decrease the amount of space between the vertical grid "
        "lines\n\n (2) Allows you to set the intermediate horizontal grid ON or OFF";
}

void GridSpacingEditor::Save() {
    FocusSpacingBox = false;
    const std::optional<double> v = BoxWithin(SpacingText, -1, 101);
    if (!v) {
        ctx_.messages().MsgBox(kGridMessage, mb::OKOnly, std::string(kGridTitle));
        FocusSpacingBox = true;
        return;
    }
    auto& cs = ctx_.chartsettings;
    cs.VGSpace = *v;
    // VGSpaceZero records whether the spacing saved was exactly 0.
    cs.VGSpaceZero = cs.VGSpace == 0;
    WriteIni(ctx_, kCharts, "VGSpace", NumberText(cs.VGSpace));
    cs.MidGrid = ShowMidGrid;
    WriteIni(ctx_, kCharts, "MidGrid", FlagText(cs.MidGrid));
    Exit.Close(true);
}

void GridSpacingEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

// ---- BlankSpc ---------------------------------------------------------------

void BlankSpaceEditor::Open() {
    ctx_.shell.HelpContext = "460";
    auto& cs = ctx_.chartsettings;
    // As with the grid, the key is read only while DBlank is 0.
    if (cs.DBlank == 0) cs.DBlank = StoredNumber(ctx_, "DBlank").value_or(cs.DBlank);
    BlankText = NumberText(cs.DBlank);
    Description =
        "Allows you to increase or decrease the amount of blank space between the last point "
        "plotted and the right hand border of the chart\n\n10mm = " +
        NumberText(Int(30 * double{ctx_.shell.ScreenXFactor})) +
        " approx (varies with some monitors)";
    // A factor outside the slider's range leaves the slider where it stands.
    if (cs.WeekFactor >= 4.0f && cs.WeekFactor <= 5.25f)
        WeekSlider = WeekSliderPosition(cs.WeekFactor);
    // SetWeekSlider also runs when the position is unchanged, so the number text always matches
    // the slider.
    SetWeekSlider(WeekSlider);
}

void BlankSpaceEditor::SetWeekSlider(int position) {
    WeekSlider = position;
    WeekSliderText = CStr(std::int32_t{position});
}

void BlankSpaceEditor::Save() {
    FocusBlankBox = false;
    const std::optional<double> v = BoxWithin(BlankText, 0, 151);
    if (!v) {
        ctx_.messages().MsgBox(kBlankMessage, mb::OKOnly, std::string(kBlankTitle));
        FocusBlankBox = true;
        return;
    }
    auto& cs = ctx_.chartsettings;
    cs.DBlank = *v;
    WriteIni(ctx_, kCharts, "DBlank", NumberText(cs.DBlank));
    // A slider outside 1 to 26 stores 4.75.
    cs.WeekFactor = WeekFactorOf(WeekSlider);
    WriteIni(ctx_, kCharts, "WeekFactor", CStr(cs.WeekFactor));
    Exit.Close(true);
}

void BlankSpaceEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

// ---- ChtSp ------------------------------------------------------------------

void ChartSpacingEditor::Open() {
    SpacingChanged = false;
    SpacingText = CStr(std::int32_t{ctx_.chartwin.Spacing});
}

void ChartSpacingEditor::SpinUp() {
    SpacingText = SpacingSpinUp(SpacingText);
    SpacingChanged = true;
}

void ChartSpacingEditor::SpinDown() {
    SpacingText = SpacingSpinDown(SpacingText);
    SpacingChanged = true;
}

void ChartSpacingEditor::CheckSpacing() {
    const std::optional<double> v = LeadingNumber(SpacingText);
    // For example, "0.5" or "abc" shows "2", and "25" shows "20".
    if (!v || *v < 1)
        SpacingText = "2";
    else if (*v > 20)
        SpacingText = "20";
}

void ChartSpacingEditor::Save() {
    auto& cw = ctx_.chartwin;
    // Without a whole number, Spacing keeps its value. "25" saved without CheckSpacing gives 25,
    // which the next line turns into 2.
    if (const std::optional<std::int16_t> n = LeadingWholeNumber(SpacingText)) cw.Spacing = *n;
    if (cw.Spacing < 1 || cw.Spacing >= 21) cw.Spacing = 2;
    // The key is written only after a spin or an edit set SpacingChanged.
    if (SpacingChanged) WriteIni(ctx_, kCharts, "Spacing", CStr(std::int32_t{cw.Spacing}));
    Exit.Close(true);
}

// ---- PLW --------------------------------------------------------------------

void PrintLineWidthEditor::Open() {
    ctx_.shell.HelpContext = "460";
    auto& cs = ctx_.chartsettings;
    // A width within 0 to 3 is kept as it stands, with no read.
    if (cs.LineWidth < 0 || cs.LineWidth > 3)
        cs.LineWidth = StoredNumber(ctx_, "Line Width").value_or(cs.LineWidth);
    Option = cs.LineWidth == 2 ? 1 : cs.LineWidth == 3 ? 2 : 0;
    Description =
        "Select a line width to be used on your PRINTED charts\nChart Price, Averages, Volume, "
        "Oscillator and Bands only.";
}

void PrintLineWidthEditor::Save() {
    auto& cs = ctx_.chartsettings;
    // Options 0 to 2 store widths 1 to 3.
    cs.LineWidth = Option + 1;
    WriteIni(ctx_, kCharts, "Line Width", NumberText(cs.LineWidth));
    Exit.Close(true);
}

void PrintLineWidthEditor::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

// ---- StpLs ------------------------------------------------------------------

void StopLossEditor::Open() {
    const auto& cs = ctx_.chartsettings;
    Option = cs.StopLoss ? 0 : 1;
    PercentText = CStr(cs.SLPercent);
}

void StopLossEditor::Save() {
    auto& cs = ctx_.chartsettings;
    // StopLoss changes before the percentage is checked. A refused percentage leaves the new
    // on/off value in memory, unwritten.
    cs.StopLoss = Option == 0;
    // The whole trimmed text must read as a number, not just its leading part.
    const std::optional<double> v = WholeTextNumber(Trim(PercentText));
    if (!v || *v < 0 || *v > 100) {
        ctx_.messages().MsgBox(kStopLossMessage, mb::OKOnly, std::string(kStopLossTitle));
        return;
    }
    cs.SLPercent = static_cast<float>(*v);
    WriteIni(ctx_, kCharts, "StopLoss", FlagText(cs.StopLoss));
    WriteIni(ctx_, kCharts, "SL Percent", CStr(cs.SLPercent));
    // This passes false where the other editors pass true.
    Exit.Close(false);
}

}  // namespace vorn
