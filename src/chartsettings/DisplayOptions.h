#pragma once
// The display options of the chart window's six small dialogs: volume
// height (VHeight), vertical grid spacing and intermediate grid lines
// (GLSpaces), blank space after the last bar and the length of weekly
// charts (BlankSpc), bar spacing (ChtSp), the line width of printed charts
// (PLW) and the stop-loss line (StpLs). Each sets its process-wide values,
// writes them to the "Charts" section of the settings file (a failed write
// goes unreported) and closes.
//
// Each editor holds what its window shows and runs its events without a
// toolkit: the window copies its boxes in before an event and shows the
// state again after it.

#include <string>

#include "chartsettings/SettingsEntry.h"

namespace vorn {

struct Context;

// The spinners' rules: each click works on the leading number of the box's
// text (0 when there is none) and gives the text to show. The grid spacing
// runs 0 to 100 and the blank space 1 to 150, each wrapping at its ends;
// the bar spacing adds or subtracts 1, a result above 10 showing 1 and one
// of 0 or less showing 10.
std::string GridSpinUp(const std::string& text);
std::string GridSpinDown(const std::string& text);
std::string BlankSpinUp(const std::string& text);
std::string BlankSpinDown(const std::string& text);
std::string SpacingSpinUp(const std::string& text);
std::string SpacingSpinDown(const std::string& text);

// The weekly fine tune: slider positions 1 to 26 stand for 4.0 to 5.25
// daily records per weekly bar.
inline constexpr int kWeekSliderMin = 1, kWeekSliderMax = 26, kWeekSliderNormal = 16;
// The position of a factor within 4.0 to 5.25 (16 when it falls outside 1 to 26).
int WeekSliderPosition(float weekFactor);
// The factor of a position (4.75 outside 1 to 26).
float WeekFactorOf(int position);

// "VHeight": the options "Maximum", "Medium", "Mimimum" store 1, 2, 3.
class VolumeHeightEditor {
public:
    explicit VolumeHeightEditor(Context& ctx) : ctx_(ctx) {}
    int Option = 0;      // 0 "Maximum", 1 "Medium", 2 "Mimimum"
    std::string Description;  // the description
    DialogExit Exit;
    // Reads "VHeight" again into VolumeHeight (missing gives 0) and selects
    // its option; any value but 2 and 3 selects "Maximum".
    void Open();
    void Save();  // OK: stores, closes and redraws
    void OnClosed();

private:
    Context& ctx_;
};

inline const char* const kGridTitle = "Grid Line Spacing";
inline const char* const kGridMessage = "Value must be between 0 and 100";

// "GLSpaces": the vertical grid spacing in bars (0 draws one line per
// month) and the intermediate horizontal grid lines.
class GridSpacingEditor {
public:
    explicit GridSpacingEditor(Context& ctx) : ctx_(ctx) {}
    std::string SpacingText;       // the spacing
    bool ShowMidGrid = false;      // "Show intermediate lines"
    std::string Description;       // the description
    bool FocusSpacingBox = false;  // the refusal gives the box the focus
    DialogExit Exit;
    void Open();
    void SpinUp() { SpacingText = GridSpinUp(SpacingText); }
    void SpinDown() { SpacingText = GridSpinDown(SpacingText); }
    // OK: a spacing above -1 and below 101 is stored with MidGrid, closes
    // and redraws; anything else brings the message.
    void Save();
    void OnClosed();

private:
    Context& ctx_;
};

inline const char* const kBlankTitle = "Blank Spaces";
inline const char* const kBlankMessage = "Value must be between 1 and 150";

// "BlankSpc": the blank space after the last bar (screen points) and the
// weekly fine tune.
class BlankSpaceEditor {
public:
    explicit BlankSpaceEditor(Context& ctx) : ctx_(ctx) {}
    std::string BlankText;    // the blank space
    std::string Description;  // the description
    // The slider's position; the window runs SetWeekSlider on every change.
    int WeekSlider = kWeekSliderMin;
    std::string WeekSliderText;  // the slider's position as a number
    bool FocusBlankBox = false;
    DialogExit Exit;
    void Open();
    void SpinUp() { BlankText = BlankSpinUp(BlankText); }
    void SpinDown() { BlankText = BlankSpinDown(BlankText); }
    void SetWeekSlider(int position);
    // OK: a blank space above 0 and below 151 is stored with the weekly
    // factor of the slider, closes and redraws; anything else brings the
    // message.
    void Save();
    void OnClosed();

private:
    Context& ctx_;
};

// "ChtSp": the bar spacing, 1 to 20 typed, 1 to 10 by the spinner.
class ChartSpacingEditor {
public:
    explicit ChartSpacingEditor(Context& ctx) : ctx_(ctx) {}
    std::string SpacingText;
    bool SpacingChanged = false;
    DialogExit Exit;
    void Open();
    void SpinUp();
    void SpinDown();
    // The user changed the box's text.
    void SpacingEdited() { SpacingChanged = true; }
    // A number below 1 shows "2", one above 20 shows "20".
    void CheckSpacing();
    // OK (also Enter, perhaps with the focus still in the box): Spacing
    // takes the whole number, 2 when it is outside 1 to 20; written only
    // when changed; closes and redraws.
    void Save();

private:
    Context& ctx_;
};

// "PLW": the line width of printed charts, "Light", "Medium", "Heavy".
class PrintLineWidthEditor {
public:
    explicit PrintLineWidthEditor(Context& ctx) : ctx_(ctx) {}
    int Option = 0;  // 0 "Light", 1 "Medium", 2 "Heavy"
    std::string Description;
    DialogExit Exit;
    // A width outside 0 to 3 is read again from "Line Width" first; any
    // width but 2 and 3 selects "Light".
    void Open();
    void Save();
    void OnClosed();

private:
    Context& ctx_;
};

inline const char* const kStopLossTitle = "Stop Loss";
inline const char* const kStopLossMessage = "Invalid value - must be between 0 and 100";

// "StpLs": the stop-loss line on or off and its distance in per cent.
class StopLossEditor {
public:
    explicit StopLossEditor(Context& ctx) : ctx_(ctx) {}
    int Option = 1;  // 0 "Show Stop Loss on Chart", 1 "Stop Loss OFF"
    std::string PercentText;
    DialogExit Exit;
    void Open();
    // Save: StopLoss takes the option at once; a percentage that is not a
    // number from 0 to 100 brings the message and the dialog stays open.
    // Otherwise both are written and the dialog closes (the chart window
    // draws the chart itself afterwards).
    void Save();

private:
    Context& ctx_;
};

}  // namespace vorn
