#pragma once
// The chart defaults dialog's working part: the texts of its 44 period
// boxes, its compare path, its four check boxes, its four average boxes and
// its toggles, bound to the indicator parameters of ctx.chartsettings; the
// toggles and some boxes change their variable at once, SAVE stores and
// writes the whole set. The Qt dialog (ChtDef) shows these values and hands
// every click, change and key to the calls below, so tests drive it headless.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "chart/ChartTypes.h"
#include "chartsettings/ChartSettingsState.h"

namespace vorn {

struct Context;

// Who opened the dialog (ctx.chartwin.ChartCmdCode while it is open).
namespace chtdef {
inline constexpr ChartCommand FromSelection = ChartCommand::DefaultsFromSelection;
inline constexpr ChartCommand FromChartWindow = ChartCommand::DefaultsFromChartWindow;
inline constexpr ChartCommand FromMainWindow = ChartCommand::DefaultsFromMainWindow;
inline constexpr int kHelpTopic = 405;
}  // namespace chtdef

// When a period box's value goes into its variable before SAVE.
enum class StoreWhen { OnLeaving, OnChange, OnSave };

struct PeriodBoxBinding {
    const char* box;  // the control's name ("Text46")
    std::int16_t ChartSettingsState::*field;
    StoreWhen when;
};

// One row of periods: its label, the daily box and the weekly and monthly box.
struct PeriodRow {
    const char* label;
    PeriodBoxBinding daily, weekly;
};

// The 22 rows in the dialog's order; the first kLeftColumnRows stand in the
// left column. Box n of the dialog is row n / 2, daily when n is even.
std::span<const PeriodRow> ChartDefaultsRows();
inline constexpr int kLeftColumnRows = 11;
inline constexpr int kPeriodBoxes = 44;
const PeriodBoxBinding& PeriodBoxOf(int box);

// The toggles: labels (and the scale-method box) whose text a click turns
// between the texts of their flag.
enum class DefaultsToggle {
    AverageOne,    // Label26, "ON" / "OFF"
    AverageTwo,    // Label27
    Calculation,   // Label31, "Exponential" / "Simple Moving"
    BarScale,      // Label20, "Logarithmic" / "Arithmetic"
    LineScale,     // Label21
    VolumeScale,   // Label22
    VolumeHeight,  // Label13, "Limit Height" / "Full Height"
    ScaleMethod,   // Text24, "Automatic" / "Name File"
};
inline constexpr int kToggles = 8;

struct ToggleBinding {
    const char* control;
    const char* section;
    const char* key;
    std::string ChartSettingsState::*field;
    const char* trueText;
    const char* falseText;
    const char* designText;  // before the dialog fills itself
    bool clickToTrue;        // a text other than the true text becomes it (else the false text)
    bool storesAtOnce;       // a click changes the variable too
};
const ToggleBinding& ToggleOf(DefaultsToggle t);

// The check boxes, in the order SAVE writes them.
enum class DefaultsCheck {
    AlwaysShowBox,  // Check1, ShowOscBox (key "ShowOsc")
    FxReversed,     // Check2, ticked when FXRev is false
    FillIn,         // Check3
    RfAverages,     // Check4, RFAve
};
inline constexpr int kChecks = 4;

struct CheckBinding {
    const char* control;
    const char* caption;
    const char* key;
    std::string ChartSettingsState::*field;
    bool tickedWhenFalse;
};
const CheckBinding& CheckOf(DefaultsCheck c);

// The chart selection's average box `index` (0 OAve1, 1 OAve2): its caption
// (the average's period) and its tick. Setting the tick runs the box's own
// handling (AvOne or AvTwo and its colour).
using SelectionAverageFn = std::function<void(int index, const std::string& caption, bool ticked)>;

class ChartDefaults {
public:
    // Takes its opener from ChartCmdCode as it stands now.
    ChartDefaults(Context& ctx, SelectionAverageFn setSelectionAverage = {});

    // ---- the controls' values --------------------------------------------
    std::array<std::string, kPeriodBoxes> Periods;  // the period boxes
    std::string CompPath;                           // Text12
    std::array<std::string, 4> Averages;            // Text27, Text28, Text43, Text44
    std::array<bool, kChecks> Checks{};
    std::array<std::string, kToggles> Toggles;
    bool ChangeScalesEnabled = true;

    std::string& Toggle(DefaultsToggle t) { return Toggles[size_t(t)]; }
    bool& Check(DefaultsCheck c) { return Checks[size_t(c)]; }
    ChartCommand Opener() const { return opener_; }

    // ---- handlers ----------------------------------------------------------
    // Opening: the help topic; the set loaded from the settings file afresh
    // (what was changed only in memory is lost); every control filled.
    void Open();
    // A period box's text changed / the box lost the focus.
    void PeriodChanged(int box, const std::string& text);
    void PeriodLeft(int box);
    // The path box lost the focus: false after the compare-file message (the
    // focus goes back to the path box).
    bool PathLeft();
    // A toggle clicked (for the scale-method box also Enter).
    void FlipToggle(DefaultsToggle t);
    // SAVE: stores and writes the periods, the compare path, the flags and
    // the averages. False when the compare file was refused: the dialog stays
    // open with the focus in the path box. True: the dialog hides, then Finish.
    bool Save();
    // After SAVE or Close has hidden the dialog: pending events run, the
    // chart window draws again when it opened the dialog, ChartCmdCode is 0.
    void Finish();
    // Change Scales opens the scales dialog (not from the main window, not
    // while the scale method is "Automatic").
    bool ChangeScalesAllowed() const;
    // The dialog is gone.
    void OnClosed();

private:
    bool CheckCompFile();
    void StoreBox(int box);

    Context& ctx_;
    ChartSettingsState& cs_;
    SelectionAverageFn setSelectionAverage_;
    ChartCommand opener_;
};

}  // namespace vorn
