/*
 * Binds every control to a member of ctx.chartsettings through three tables: kRows for the period
 * boxes, kToggleTable for the clickable labels and kCheckTable for the check boxes. Open reloads
 * the set and fills the control texts from it. PeriodChanged, PeriodLeft and FlipToggle copy some
 * values back at once, according to each binding's StoreWhen or storesAtOnce. Save parses and
 * stores the rest and writes every key in one batch.
 */
#include "chartsettings/ChartDefaults.h"

#include "chart/ChartTypes.h"
#include "chartsettings/SettingsEntry.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

using S = ChartSettingsState;
// These say whether PeriodChanged, PeriodLeft or only Save puts a box's number into its field.
constexpr StoreWhen kLeave = StoreWhen::OnLeaving;
constexpr StoreWhen kChange = StoreWhen::OnChange;
constexpr StoreWhen kSave = StoreWhen::OnSave;

// Each row binds a daily and a weekly box to separate fields. The two boxes of one row may store
// at different times, as the Williams %R row shows.
const PeriodRow kRows[] = {
    {"Coppock", {"Text46", &S::CopD, kChange}, {"Text45", &S::CopW, kChange}},
    {"Directional Move DX", {"Text39", &S::DMA, kSave}, {"Text40", &S::DMW, kSave}},
    {"Directional Move ADX", {"Text37", &S::DMXA, kSave}, {"Text38", &S::DMXW, kSave}},
    {"Elder Ray  period", {"Text36", &S::ERA, kLeave}, {"Text35", &S::ERW, kLeave}},
    {"FX periods", {"Text3", &S::FXF, kLeave}, {"Text15", &S::FXFW, kLeave}},
    {"FX average", {"Text4", &S::FXX, kLeave}, {"Text16", &S::FXXW, kLeave}},
    {"Jones Holy Grail", {"Text47", &S::HolyD, kChange}, {"Text48", &S::HolyW, kChange}},
    {"MACD EMA 1", {"Text26", &S::Md1, kLeave}, {"Text25", &S::Md1W, kLeave}},
    {"MACD EMA 2", {"Text30", &S::Md2, kLeave}, {"Text29", &S::Md2W, kLeave}},
    {"MACD EMA 3 signal", {"Text32", &S::Md3, kLeave}, {"Text31", &S::Md3W, kLeave}},
    {"Momentum  period", {"Text41", &S::MMA, kSave}, {"Text42", &S::MMW, kSave}},
    {"RSI periods", {"Text7", &S::RsiP, kLeave}, {"Text19", &S::RsiPW, kLeave}},
    {"ROC periods", {"Text5", &S::RocP, kLeave}, {"Text17", &S::RocPW, kLeave}},
    {"ROC average", {"Text6", &S::RocA, kLeave}, {"Text18", &S::RocAW, kLeave}},
    {"Stochastic K", {"Text1", &S::StochK, kLeave}, {"Text13", &S::StochKW, kLeave}},
    {"Stochastic D", {"Text2", &S::StochD, kLeave}, {"Text14", &S::StochDW, kLeave}},
    {"Williams %R period", {"Text33", &S::WmsA, kLeave}, {"Text34", &S::WmsW, kChange}},
    {"RMO periods", {"Text8", &S::RmoP, kLeave}, {"Text20", &S::RmoPW, kLeave}},
    {"RMO average", {"Text9", &S::RmoA, kLeave}, {"Text21", &S::RmoAW, kLeave}},
    {"RMX periods", {"Text10", &S::RmxP, kLeave}, {"Text22", &S::RmxPW, kLeave}},
    {"RMX average", {"Text11", &S::RmxA, kLeave}, {"Text23", &S::RmxAW, kLeave}},
    {"Volatility", {"Text51", &S::VtyD, kChange}, {"Text52", &S::VtyW, kChange}},
};
// Box numbers run from 0 to 43 over these rows, so a row added or removed must be matched by
// kPeriodBoxes.
static_assert(std::size(kRows) * 2 == kPeriodBoxes);

// The rows follow the order of DefaultsToggle, which ToggleOf indexes directly. Of the last three
// fields, only the three scale flags and ScMethod have clickToTrue set, and only AvOne, AvTwo and
// ScMethod store at once.
const ToggleBinding kToggleTable[] = {
    {"Label26", "Charts", "AvOne", &S::AvOne, "ON", "OFF", "OFF", false, true},
    {"Label27", "Charts", "AvTwo", &S::AvTwo, "ON", "OFF", "OFF", false, true},
    {"Label31", "Charts", "AvCalc", &S::AvCalc, "Exponential", "Simple Moving", "", false, false},
    {"Label20", "OscDef", "BCCalTp", &S::BCCalTp, "Logarithmic", "Arithmetic", "", true, false},
    {"Label21", "OscDef", "LCalTp", &S::LCalTp, "Logarithmic", "Arithmetic", "", true, false},
    {"Label22", "OscDef", "VCalTp", &S::VCalTp, "Logarithmic", "Arithmetic", "", true, false},
    {"Label13", "OscDef", "CutVols", &S::CutVols, "Limit Height", "Full Height", "", false, false},
    {"Text24", "Charts", "ScMethod", &S::ScMethod, "Automatic", "Name File", "Automatic", true,
     true},
};
static_assert(std::size(kToggleTable) == kToggles);

// tickedWhenFalse inverts a box: Check2 shows ticked when FXRev is false, and the others show
// ticked when true. The order must match DefaultsCheck.
const CheckBinding kCheckTable[] = {
    {"Check1", "Always show oscillator settings box ", "ShowOsc", &S::ShowOscBox, false},
    {"Check2", "FX reversed in R/F Oscillator", "FXRev", &S::FXRev, true},
    {"Check3", "Fill In Directional Movement Osc.", "FillIn", &S::FillIn, false},
    {"Check4", "Show averages in R/F oscillator", "RFAve", &S::RFAve, false},
};
static_assert(std::size(kCheckTable) == kChecks);

// SAVE's order of the flags after the compare file, and of those after the averages.
constexpr DefaultsToggle kScaleToggles[] = {DefaultsToggle::BarScale, DefaultsToggle::LineScale,
                                            DefaultsToggle::VolumeScale,
                                            DefaultsToggle::VolumeHeight};
constexpr DefaultsToggle kAverageToggles[] = {
    DefaultsToggle::AverageOne, DefaultsToggle::AverageTwo, DefaultsToggle::Calculation,
    DefaultsToggle::ScaleMethod};

bool FlagIsFalse(std::string_view text) {
    return EqualsNoCase(Trim(text), "False");
}

}  // namespace

std::span<const PeriodRow> ChartDefaultsRows() {
    return kRows;
}

// Even boxes are daily and odd boxes weekly. For example, box 5 gives row 2, "Directional Move
// ADX", weekly box Text38. box must lie in 0..43.
const PeriodBoxBinding& PeriodBoxOf(int box) {
    const PeriodRow& row = kRows[box / 2];
    return box % 2 == 0 ? row.daily : row.weekly;
}

const ToggleBinding& ToggleOf(DefaultsToggle t) {
    return kToggleTable[size_t(t)];
}

const CheckBinding& CheckOf(DefaultsCheck c) {
    return kCheckTable[size_t(c)];
}

// The opener is captured once here, since Finish later clears ChartCmdCode. Each toggle shows its
// design text until Open replaces it.
ChartDefaults::ChartDefaults(Context& ctx, SelectionAverageFn setSelectionAverage)
    : ctx_(ctx),
      cs_(ctx.chartsettings),
      setSelectionAverage_(std::move(setSelectionAverage)),
      opener_(ctx.chartwin.ChartCmdCode) {
    for (int t = 0; t < kToggles; ++t) Toggles[size_t(t)] = kToggleTable[t].designText;
}

void ChartDefaults::Open() {
    ctx_.shell.HelpContext = std::to_string(chtdef::kHelpTopic);
    LoadOscDefaults(ctx_);

    for (int box = 0; box < kPeriodBoxes; ++box)
        Periods[size_t(box)] = CStr(std::int32_t(cs_.*PeriodBoxOf(box).field));
    const auto averages = AveragePeriodKeys();
    for (size_t i = 0; i < averages.size(); ++i)
        Averages[i] = CStr(std::int32_t(cs_.*averages[i].field));

    // A flag that is neither true nor false leaves its control as designed.
    for (int t = 0; t < kToggles; ++t) {
        const ToggleBinding& b = kToggleTable[t];
        const std::string& v = cs_.*b.field;
        // For example, an ScMethod value that is neither true nor false keeps its design text,
        // "Automatic".
        if (FlagIsTrue(v)) Toggles[size_t(t)] = b.trueText;
        if (FlagIsFalse(v)) Toggles[size_t(t)] = b.falseText;
    }
    for (int c = 0; c < kChecks; ++c) {
        const CheckBinding& b = kCheckTable[c];
        const std::string& v = cs_.*b.field;
        // The tick is the flag inverted by tickedWhenFalse, so a true FXRev leaves Check2 clear.
        if (FlagIsTrue(v)) Checks[size_t(c)] = !b.tickedWhenFalse;
        if (FlagIsFalse(v)) Checks[size_t(c)] = b.tickedWhenFalse;
    }
    CompPath = Trim(cs_.CompFile);
    if (FlagIsTrue(cs_.ScMethod)) ChangeScalesEnabled = false;
    if (FlagIsFalse(cs_.ScMethod)) ChangeScalesEnabled = true;
}

void ChartDefaults::StoreBox(int box) {
    // A number beyond a period's range leaves the variable as it was.
    if (auto v = LeadingWholeNumber(Periods[size_t(box)])) cs_.*PeriodBoxOf(box).field = *v;
}

void ChartDefaults::PeriodChanged(int box, const std::string& text) {
    // The text is kept for every box, so a box stored later, on leaving or at Save, still sees the
    // latest typing.
    Periods[size_t(box)] = text;
    if (PeriodBoxOf(box).when == StoreWhen::OnChange) StoreBox(box);
}

void ChartDefaults::PeriodLeft(int box) {
    if (PeriodBoxOf(box).when == StoreWhen::OnLeaving) StoreBox(box);
}

bool ChartDefaults::CheckCompFile() {
    const std::string path = Trim(CompPath);
    // An empty or missing path is refused with the message and leaves CompFile as it was.
    if (!path.empty() && FileExists(ctx_, path)) {
        cs_.CompFile = path;
        return true;
    }
    ctx_.messages().MsgBox(
        "RMO/RMX compare file not found.\r\nEnter path and file details\r\n"
        "Example   c:\\vornwin\\data\\ALODB.WDT",
        mb::OKOnly, std::string("RMO/RMX Compare File"));
    return false;
}

bool ChartDefaults::PathLeft() {
    return CheckCompFile();
}

void ChartDefaults::FlipToggle(DefaultsToggle t) {
    const ToggleBinding& b = ToggleOf(t);
    std::string& text = Toggle(t);
    const char* first = b.clickToTrue ? b.trueText : b.falseText;
    const char* second = b.clickToTrue ? b.falseText : b.trueText;
    // The text alternates, starting from the one clickToTrue names. For AvOne, "ON" becomes "OFF"
    // and "OFF" becomes "ON"; for AvCalc, the empty design text becomes "Simple Moving".
    text = Trim(text) != first ? first : second;
    const bool on = text == b.trueText;
    // Bindings without storesAtOnce leave the variable alone here; Save reads their text later.
    if (b.storesAtOnce) cs_.*b.field = FlagText(on);
    if (t == DefaultsToggle::ScaleMethod) ChangeScalesEnabled = !on;
}

bool ChartDefaults::Save() {
    // Some sixty keys are written one by one: the settings file is flushed
    // to the disk once, at the end.
    RewriteBatch batch(ctx_.fs());
    std::string failed;
    auto write = [&](const char* section, const char* key, const std::string& value) {
        // A write returning 0 only adds its key to failed. The writes go on, and one message lists
        // the failures at the end.
        if (WriteIni(ctx_, section, key, value) == 0) failed += std::string(key) + "; ";
    };

    // Every box bound to this key's field is stored first, whatever its StoreWhen, so a box that
    // never lost the focus still reaches the file.
    for (const IndicatorKey& k : OscPeriodKeys()) {
        for (int box = 0; box < kPeriodBoxes; ++box)
            if (PeriodBoxOf(box).field == k.field) StoreBox(box);
        write("OscDef", k.key, CStr(std::int32_t(cs_.*k.field)));
    }

    // A refused compare file ends Save after the period keys have been written. Commit still
    // flushes them, while the remaining keys stay unwritten.
    if (!CheckCompFile()) {
        batch.Commit();
        return false;
    }
    cs_.CompFile = Trim(CompPath);
    write("OscDef", "CompFile", cs_.CompFile);

    auto storeToggle = [&](DefaultsToggle t) {
        const ToggleBinding& b = ToggleOf(t);
        cs_.*b.field = FlagText(Trim(Toggle(t)) == b.trueText);
        write(b.section, b.key, cs_.*b.field);
    };
    for (DefaultsToggle t : kScaleToggles) storeToggle(t);
    for (int c = 0; c < kChecks; ++c) {
        const CheckBinding& b = kCheckTable[c];
        // A ticked Check2 gives FXRev a false flag; every other box stores its tick as it stands.
        cs_.*b.field = FlagText(Checks[size_t(c)] != b.tickedWhenFalse);
        write("OscDef", b.key, cs_.*b.field);
    }

    const auto averages = AveragePeriodKeys();
    for (size_t i = 0; i < averages.size(); ++i) {
        if (auto v = LeadingWholeNumber(Averages[i])) cs_.*averages[i].field = *v;
        write("Charts", averages[i].key, CStr(std::int32_t(cs_.*averages[i].field)));
    }
    for (DefaultsToggle t : kAverageToggles) storeToggle(t);

    // The selection's two average boxes are updated only when the selection opened the dialog.
    // Weekly and monthly charts use the weekly periods.
    if (opener_ == chtdef::FromSelection && setSelectionAverage_) {
        const Period period = ctx_.chartwin.ChartPeriod;
        const bool weekly = period == Period::Weekly || period == Period::Monthly;
        setSelectionAverage_(0, CStr(std::int32_t(weekly ? cs_.Av1W : cs_.Av1D)),
                             FlagIsTrue(cs_.AvOne));
        setSelectionAverage_(1, CStr(std::int32_t(weekly ? cs_.Av2W : cs_.Av2D)),
                             FlagIsTrue(cs_.AvTwo));
    }

    batch.Commit();
    if (!failed.empty()) ctx_.messages().MsgBox(failed, mb::OKOnly, std::string("Chart Defaults"));
    return true;
}

void ChartDefaults::Finish() {
    // Events run first, so the hidden dialog leaves the screen before the chart draws again.
    ctx_.host().DoEvents();
    if (opener_ == chtdef::FromChartWindow && ctx_.chartwin.Window) ctx_.chartwin.Window->Redraw();
    ctx_.chartwin.ChartCmdCode = ChartCommand::None;
}

bool ChartDefaults::ChangeScalesAllowed() const {
    // This reads the toggle's text rather than the stored flag, so an unsaved flip already counts.
    return opener_ != chtdef::FromMainWindow &&
           Trim(Toggles[size_t(DefaultsToggle::ScaleMethod)]) != "Automatic";
}

void ChartDefaults::OnClosed() {
    ctx_.shell.HelpContext = "99";
}

}  // namespace vorn
