/*
 * Describes each oscillator's settings box as a table of up to four rows. Each row names a daily
 * and a weekly ChartSettingsState period by member pointer, with its defaults and check bounds.
 * Open picks the table by chartwin.OscCode, or shows the point-and-figure box value on such a
 * chart. It fills Rows and writes defaults into periods that are 0. Ok reads the row texts back
 * through the same member pointers, chosen by daily_, and returns an Ending that tells the window
 * to stay, close, or close and draw. RMX and RMO add a compare-file row, checked through
 * CheckRMXFile.
 */
#include "chartsettings/OscSettingsBox.h"

#include "chart/CompareFile.h"
#include "chartsettings/SettingsEntry.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "oscillators/OscPanel.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

using S = ChartSettingsState;
using K = OscRowKind;

// A weeklyDflt of 0 means the weekly default is the daily one. For example, Period RMX gets 100
// daily and 50 weekly, while Period K gets 10 for both. OK checks these rows against min to
// kOscPeriodMax.
constexpr OscRowSpec Period(const char* label, std::int16_t S::*daily, std::int16_t S::*weekly,
                            std::int16_t dflt, std::int16_t min = 1, std::int16_t weeklyDflt = 0) {
    return {K::Period, label, daily, weekly, dflt, weeklyDflt ? weeklyDflt : dflt, true, min};
}
// A period that OK does not check.
constexpr OscRowSpec Free(const char* label, std::int16_t S::*daily, std::int16_t S::*weekly,
                          std::int16_t dflt) {
    // min is set to 1 but plays no part, because checked is false.
    return {K::Period, label, daily, weekly, dflt, dflt, false, 1};
}
constexpr OscRowSpec kCompareLabel{K::CompareLabel, "Compare to:"};
constexpr OscRowSpec kCompareBox{K::CompareBox};

// Rows[i] mirrors rows[i], so for RMX and RMO the compare path is always Rows[3]. Unlisted rows
// stay Hidden. FX and R/F name the same FXF/FXX variables, so they share values. R/F's ROC Ave
// default of 0 leaves a zero variable at 0.
const OscBoxSpec kBoxes[] = {
    {"STO",
     "Stochastic",
     {Period("Period K", &S::StochK, &S::StochKW, 10),
      Period("Period D", &S::StochD, &S::StochDW, 5, 0)}},
    {"FX",
     "FX",
     {Period("Period F", &S::FXF, &S::FXFW, 50), Period("Period X", &S::FXX, &S::FXXW, 25, 0)}},
    {"RMX",
     "RMX",
     {Period("Period RMX", &S::RmxP, &S::RmxPW, 100, 1, 50),
      Free("RMX Ave", &S::RmxA, &S::RmxAW, 20), kCompareLabel, kCompareBox}},
    {"RMO",
     "RMO",
     {Period("Period RMO", &S::RmoP, &S::RmoPW, 30), Free("RMO Ave", &S::RmoA, &S::RmoAW, 10),
      kCompareLabel, kCompareBox}},
    {"ROC",
     "ROC",
     {Period("Period ROC", &S::RocP, &S::RocPW, 21), Free("ROC Ave", &S::RocA, &S::RocAW, 10)}},
    {"R/F",
     "ROC & FX",
     {Period("Period F", &S::FXF, &S::FXFW, 50), Period("Period X", &S::FXX, &S::FXXW, 25, 0),
      Period("Period ROC", &S::RocP, &S::RocPW, 21), Free("ROC Ave", &S::RocA, &S::RocAW, 0)}},
    {"RSI", "RSI", {Period("RSI period", &S::RsiP, &S::RsiPW, 14)}},
    {"MACD",
     "MACD",
     {Period("EMA 1", &S::Md1, &S::Md1W, 12), Period("EMA 2", &S::Md2, &S::Md2W, 26),
      Period("EMA 3 signal", &S::Md3, &S::Md3W, 9)}},
    {"WMS", "Williams %R", {Period("Period", &S::WmsA, &S::WmsW, 7)}},
    {"DM",
     "Dir.Mvmt",
     {Period("Period ", &S::DMA, &S::DMW, 14), Period("AveDX", &S::DMXA, &S::DMXW, 14)}},
    {"MOM", "Momentum", {Period("Period ", &S::MMA, &S::MMW, 14)}},
    {"ERY", "Elder Ray", {Period("Period", &S::ERA, &S::ERW, 14)}},
    {"COP", "Coppock", {Period("Period ", &S::CopD, &S::CopW, 14)}},
    {"JHG", "Jones Holy Grail", {Period("Period ", &S::HolyD, &S::HolyW, 50)}},
    {"VTY", "Volatility", {Period("Period ", &S::VtyD, &S::VtyW, 3)}},
};

constexpr int kPeriodBoxChars = 4;
constexpr int kBoxValueChars = 5;
constexpr int kCompareChars = 100;

// The compare file's name for the chart, or the message that it is invalid.
void CheckCompareFile(Context& ctx) {
    ctx.chart.CompName = CheckRMXFile(ctx.fs(), ctx.messages(), ctx.chartsettings.CompFile);
}

}  // namespace

// Compares codes exactly, case included, and returns the first match.
const OscBoxSpec* OscBoxSpecOf(std::string_view code) {
    for (const OscBoxSpec& s : kBoxes)
        if (code == s.code) return &s;
    return nullptr;
}

std::span<const OscBoxSpec> OscBoxSpecs() {
    return kBoxes;
}

OscSettingsBox::OscSettingsBox(Context& ctx) : ctx_(ctx) {}

std::int16_t ChartSettingsState::*OscSettingsBox::FieldOf(const OscRowSpec& r) const {
    return daily_ ? r.daily : r.weekly;
}

bool OscSettingsBox::HasCompareFile() const {
    return code_ == "RMX" || code_ == "RMO";
}

void OscSettingsBox::Open() {
    auto& cs = ctx_.chartsettings;
    PointFigure = ctx_.chartwin.ChartType == ChartKind::PointFigure;
    if (PointFigure) {
        Caption = "Point and Figure";
        AutoShown = true;
        Rows[0] = {"Box Value ", CStr(ctx_.chartwin.PFBoxValue), true, true, kBoxValueChars};
        return;
    }
    code_ = ctx_.chartwin.OscCode;
    spec_ = OscBoxSpecOf(code_);
    // DailyParameters decides from ChartPeriod whether the daily or the weekly variables are shown
    // and stored.
    daily_ = DailyParameters(ctx_.chartwin.ChartPeriod);
    // An unknown code leaves the caption empty and the rows as they were, and OK then checks no
    // periods.
    if (!spec_) return;
    Caption = spec_->caption;
    // The compare file is checked on opening only when a path has been entered.
    if (HasCompareFile() && !Trim(cs.CompFile).empty()) CheckCompareFile(ctx_);
    for (size_t i = 0; i < Rows.size(); ++i) {
        const OscRowSpec& r = spec_->rows[i];
        Row& row = Rows[i];
        // Every row first gets the period width. Period and CompareBox rows then overwrite the
        // whole row, and CompareLabel sets only its label.
        row.maxLength = kPeriodBoxChars;
        switch (r.kind) {
            case K::Hidden:
                break;
            case K::Period: {
                std::int16_t& v = cs.*FieldOf(r);
                // The default is written into the settings, not only shown. For example, a StochK
                // of 0 on a daily chart becomes 10.
                if (v == 0) v = daily_ ? r.dailyDefault : r.weeklyDefault;
                row = {r.label, CStr(std::int32_t(v)), true, true, kPeriodBoxChars};
                break;
            }
            case K::CompareLabel:
                row.label = r.label;
                row.labelShown = true;
                break;
            case K::CompareBox:
                // Label hidden, box shown, 100 characters wide, marked as the compare box.
                row = {"", cs.CompFile, false, true, kCompareChars, true};
                break;
        }
    }
}

OscSettingsBox::Ending OscSettingsBox::Ok() {
    return PointFigure ? PointFigureOk() : OscillatorOk();
}

OscSettingsBox::Ending OscSettingsBox::PointFigureOk() {
    const std::string& text = Rows[0].text;
    // A number beyond the double range is a number all the same, but no box value.
    const std::optional<double> lead = LeadingNumber(text);
    auto refuse = [&](const char* message) {
        ctx_.messages().MsgBox(message, mb::OKOnly, std::string("Box Value"));
        return Ending::Stay;
    };
    // An empty text, or one whose leading number is 0 such as "0.00", gives the "must have a
    // value" message.
    if (lead && (Trim(text).empty() || *lead == 0))
        return refuse("Box value must have a value. eg 0.20");
    // Otherwise the text must pass WholeTextNumber and fit a float through SingleOf. Failing
    // either gives the numeric message and keeps the box open.
    const std::optional<double> whole = lead ? WholeTextNumber(text) : std::nullopt;
    const std::optional<float> value = whole ? SingleOf(*whole) : std::nullopt;
    if (!value) return refuse("Box value must be numeric eg 0.20");
    ctx_.chartwin.PFBoxValue = *value;
    return Ending::Close;
}

OscSettingsBox::Ending OscSettingsBox::OscillatorOk() {
    auto& cs = ctx_.chartsettings;
    bool invalid = false;
    if (spec_) {
        for (size_t i = 0; i < Rows.size(); ++i) {
            const OscRowSpec& r = spec_->rows[i];
            if (r.kind != K::Period) continue;
            // A number no period can hold keeps the variable and counts as out of range.
            const auto v = LeadingWholeNumber(Rows[i].text);
            if (!v) {
                invalid = true;
                continue;
            }
            // The value is stored before the range check, so an out-of-range period stays in the
            // settings as typed.
            cs.*FieldOf(r) = *v;
            // Free rows are never range-checked. Period D accepts 0 because its min is 0, but
            // Period K needs at least 1.
            if (r.checked && (*v < r.min || *v > kOscPeriodMax)) invalid = true;
        }
    }
    // The compare file is checked even when a period was invalid, so its message comes first.
    if (HasCompareFile()) {
        CheckCompareFile(ctx_);
        if (!FileExists(ctx_, cs.CompFile)) {
            const int answer = ctx_.messages().MsgBox(
                Rows[3].text + " is not available. Use your code for the All Ordinaries Index",
                mb::OKCancel, std::string("RMX Compare "));
            // On Cancel the box closes without drawing; on OK it stays open for another path.
            return answer == mb::Cancel ? Ending::Close : Ending::Stay;
        }
    }
    // Invalid periods close the box without drawing, and the values already stored remain.
    if (invalid) {
        ctx_.messages().MsgBox(" Periods must be between 1 - 200 ", mb::OKOnly,
                               std::string("Oscillator Values"));
        return Ending::Close;
    }
    // While ChtSelShowing is set the box closes without asking for the panel to be drawn.
    if (ctx_.chartwin.ChtSelShowing) return Ending::Close;
    return Ending::CloseAndDraw;
}

void OscSettingsBox::Close() {
    ctx_.chartwin.AutoOsc = false;
}

void OscSettingsBox::Auto() {
    ctx_.chartwin.PFAuto = true;
    // The menu tick is set only when a chart window is attached.
    if (ctx_.chartwin.Window) ctx_.chartwin.Window->SetMenuChecked("cmPFAuto", true);
}

bool OscSettingsBox::OkOnEnterInSecondBox() const {
    return !PointFigure && (code_ == "STO" || code_ == "ROC");
}

OscSettingsBox::Ending OscSettingsBox::EnterInCompareBox() {
    if (PointFigure || !HasCompareFile()) return Ending::Stay;
    ctx_.chartsettings.CompFile = Trim(Rows[3].text);
    CheckCompareFile(ctx_);
    // A valid compare name runs the full OK, periods included.
    if (!ctx_.chart.CompName.empty()) return Ok();
    ctx_.messages().Beep();
    const int answer =
        ctx_.messages().MsgBox("Compare file code must be entered", mb::OKCancel, code_);
    return answer == mb::Cancel ? Ending::Close : Ending::Stay;
}

void OscSettingsBox::CompareBoxLeft() {
    if (PointFigure || !HasCompareFile()) return;
    const std::string path = Trim(Rows[3].text);
    // An empty box leaves the stored CompFile as it was.
    if (path.empty()) return;
    ctx_.chartsettings.CompFile = path;
    CheckCompareFile(ctx_);
}

void DrawOscPanelAfterBox(Context& ctx) {
    IChartWindow* w = ctx.chartwin.Window;
    if (!w) return;
    bool redrawn = false;
    // For a hidden panel, the window is laid out with it, pending events are run, and the price
    // chart is drawn once.
    if (!w->OscPanelShown()) {
        w->LayOutWithPanel();
        ctx.host().DoEvents();
        ctx.chart.AvgCount = 0;
        w->DrawPriceChart();
        redrawn = true;
    }
    ctx.chart.AvgCount = 0;
    // MACD draws its averages over the price chart, so that is drawn afresh first.
    if (ctx.chartwin.OscCode == "MACD" && !redrawn) w->DrawPriceChart();
    w->DrawPanel();
}

}  // namespace vorn
