/*
 * Carries out the chart window's menu commands by item name. MenuItem sends the Oscillators items
 * through a name-to-code table into Oscillator, StartOscillator and ShowOscPanel, and every other
 * handled item through a map of handlers; it returns false for names it does not handle. The
 * handlers share state through ctx_.chartwin and ctx_.chartsettings, draw through core_ and open
 * dialogs through windows_. Most call core_.EndChtMode before changing anything.
 * OscParametersValid checks an oscillator's periods against kLimits before a panel is drawn.
 */
#include "chartwin/ChartMenuCommands.h"

#include <array>
#include <functional>
#include <map>

#include "chart/AnnotationFiles.h"
#include "chart/DrawingRecord.h"
#include "chart/Parabolic.h"
#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

using S = ChartSettingsState;
using Field = std::int16_t S::*;

// One parameter's limits: its daily field and weekly twin, and the lowest
// value allowed (the highest is 200).
struct Limit {
    // These are member pointers into ChartSettingsState, read with .*; a null daily pointer marks
    // an unused slot.
    Field daily, weekly;
    std::int16_t min;
};

struct OscLimits {
    const char* code;
    // Slots missing from an initializer are value-initialised, which gives null pointers and a min
    // of 0.
    std::array<Limit, 3> limits;  // unused slots have no field
};

// min defaults to 1. The second stochastic and FX parameters pass 0, so they are the only ones
// that may be zero.
constexpr Limit P(Field daily, Field weekly, std::int16_t min = 1) {
    return {daily, weekly, min};
}

// R/F repeats the FX and ROC limits, so it checks the same fields as both. A code missing here,
// such as OBV or PARA, always passes.
const OscLimits kLimits[] = {
    {"STO", {P(&S::StochK, &S::StochKW), P(&S::StochD, &S::StochDW, 0)}},
    {"FX", {P(&S::FXF, &S::FXFW), P(&S::FXX, &S::FXXW, 0)}},
    {"RMX", {P(&S::RmxP, &S::RmxPW)}},
    {"RMO", {P(&S::RmoP, &S::RmoPW)}},
    {"ROC", {P(&S::RocP, &S::RocPW)}},
    {"R/F", {P(&S::FXF, &S::FXFW), P(&S::FXX, &S::FXXW, 0), P(&S::RocP, &S::RocPW)}},
    {"RSI", {P(&S::RsiP, &S::RsiPW)}},
    {"MACD", {P(&S::Md1, &S::Md1W), P(&S::Md2, &S::Md2W), P(&S::Md3, &S::Md3W)}},
    {"WMS", {P(&S::WmsA, &S::WmsW)}},
    {"ERY", {P(&S::ERA, &S::ERW)}},
    {"DM", {P(&S::DMA, &S::DMW)}},
    {"MOM", {P(&S::MMA, &S::MMW)}},
    {"COP", {P(&S::CopD, &S::CopW)}},
    {"JHG", {P(&S::HolyD, &S::HolyW)}},
    {"VTY", {P(&S::VtyD, &S::VtyW)}},
};

constexpr std::int16_t kPeriodMax = 200;
constexpr const char* kSaveTitle = "Save Chart";

// The Oscillators menu's items and their codes.
const std::map<std::string, std::string>& OscillatorItems() {
    // Built on the first call and shared after that. Both stochastic items map to STO; MenuItem
    // tells them apart by setting cw.SlowStoch.
    static const std::map<std::string, std::string> items = {
        {"cmDirect", "DM"},      {"cmCoppock", "COP"},   {"cmElderRay", "ERY"},
        {"cmFX", "FX"},          {"cmJHGrail", "JHG"},   {"cmMacD", "MACD"},
        {"cmMomentum", "MOM"},   {"cmROC", "ROC"},       {"cmROCFX", "R/F"},
        {"cmRMO", "RMO"},        {"cmRMX", "RMX"},       {"cmRelStrength", "RSI"},
        {"cmStochastic", "STO"}, {"cmSlowStoch", "STO"}, {"cmVolt", "VTY"},
        {"cmWilliams", "WMS"},
    };
    return items;
}

bool EndsWithCht(const std::string& path) {
    // The path is trimmed and upper-cased first, so " Chart.cht " passes while "chart.ch" fails.
    // The four characters ".cht" alone also pass.
    const std::string name = UCase(Trim(path));
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".CHT") == 0;
}

}  // namespace

// Finds the code's row, then checks every used slot against the daily field or its weekly twin;
// any value below its min or above 200 fails. For example, a daily StochK of 0 fails (min 1),
// while a StochD of 0 passes. An unknown code returns true.
bool OscParametersValid(const ChartSettingsState& cs, const std::string& code, bool daily) {
    for (const OscLimits& o : kLimits) {
        if (code != o.code) continue;
        for (const Limit& l : o.limits) {
            if (!l.daily) continue;
            const std::int16_t v = cs.*(daily ? l.daily : l.weekly);
            if (v < l.min || v > kPeriodMax) return false;
        }
        return true;
    }
    return true;
}

ChartMenuCommands::ChartMenuCommands(Context& ctx, ChartWindowCore& core,
                                     IChartCommandWindows& windows)
    : ctx_(ctx), core_(core), windows_(windows) {}

bool ChartMenuCommands::MenuItem(const std::string& name) {
    auto& cw = ctx_.chartwin;
    if (const auto it = OscillatorItems().find(name); it != OscillatorItems().end()) {
        // Checked before any state changes, so a weekly or monthly chart is left as it was.
        if (name == "cmRMO" && cw.ChartPeriod != Period::Daily) {
            ctx_.messages().MsgBox("RMO only available on Daily Charts", mb::OKOnly,
                                   std::string("RMO"));
            return true;
        }
        if (name == "cmRMX") cw.MultiOscOn = false;
        if (name == "cmStochastic") cw.SlowStoch = false;
        if (name == "cmSlowStoch") cw.SlowStoch = true;
        Oscillator(it->second);
        return true;
    }
    // The map is rebuilt on each call. Items in neither map, such as cmExit, cmText or
    // cmuSwingsettings, return false, meaning they are not handled here.
    const std::map<std::string, std::function<void()>> commands = {
        {"cmSaveAs", [this] { SaveChartAs(); }},
        {"cmSSavedCht", [this] { ShowSavedChartFile(); }},
        {"cmPageSetup", [this] { PageSetup(); }},
        {"cmPrintChart", [this] { PrintChart(); }},
        {"cmChtDef",
         [this] {
             ctx_.chartwin.ChartCmdCode = ChartCommand::DefaultsFromChartWindow;
             windows_.Open(ChartDialog::ChartDefaults);
         }},
        {"cmStkDetails",
         [this] {
             ctx_.shell.CallerCode = Caller::StockDetailsOfChart;
             windows_.Open(ChartDialog::StockDetails);
         }},
        {"cmSuperimpose", [this] { Superimpose(); }},
        {"cmSplitScreen", [this] { SplitScreen(); }},
        {"cmInd", [this] { Indicators(); }},
        {"cmGridLines", [this] { GridLines(); }},
        {"cmRemAllTrend", [this] { RemoveAllTrendlines(); }},
        {"cmPFAuto", [this] { PFAuto(); }},
        {"cmInsOuts", [this] { OutsideDays(); }},
        {"cmColours",
         [this] {
             core_.EndChtMode();
             ctx_.chartwin.ChartCmdCode = ChartCommand::Colours;
             windows_.Open(ChartDialog::Colours);
         }},
        {"cmfonts",
         [this] {
             ctx_.chartsettings.FontsFromMain = false;
             windows_.Open(ChartDialog::Fonts);
         }},
        {"cmMMA", [this] { MultipleAverages(); }},
        {"cmOBV", [this] { OnBalanceVolume(); }},
        {"cmPara", [this] { Parabolic(false); }},
        {"cmParaAve", [this] { Parabolic(true); }},
        {"cmSwing", [this] { Swing(); }},
    };
    const auto it = commands.find(name);
    if (it == commands.end()) return false;
    it->second();
    return true;
}

bool ChartMenuCommands::PointFigure() const {
    return ctx_.chartwin.ChartType == ChartKind::PointFigure;
}

void ChartMenuCommands::Check(const std::string& item, bool checked) {
    core_.Controls().SetMenuChecked(item, checked);
}

void ChartMenuCommands::DrawPriceChart() {
    BusyGuard busy(ctx_.busy());
    core_.Controls().Picture1().Cls();
    core_.DrawPriceChart();
}

// ---- File ---------------------------------------------------------------------

void ChartMenuCommands::SaveChartAs() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.ChartCmdCode = ChartCommand::SaveAs;
    const std::string answer =
        windows_.SaveFileDialog("Save Chart As ...", WithoutFinalSlash(ctx_.shell.ChtSaveFolder),
                                Trim(ctx_.data.NameRec.Code) + ".cht");
    // Besides a path, the dialog can answer NOGOOD or CANCEL; only CANCEL redraws the chart.
    if (answer == "NOGOOD") {
        ctx_.messages().MsgBox("File name invalid", mb::OKOnly, std::string(kSaveTitle));
        return;
    }
    if (answer == "CANCEL") {
        core_.Redraw();
        return;
    }
    // Stored before the extension check, so a name without .cht still replaces SavedChartFile.
    cw.SavedChartFile = answer;
    if (!EndsWithCht(answer)) {
        ctx_.messages().MsgBox("File extension must be .cht", mb::OKOnly, std::string(kSaveTitle));
        return;
    }
    if (ctx_.fs().FileExists(answer)) {
        const int choice = ctx_.messages().MsgBox(answer + " already exists - Overwrite",
                                                  mb::OKCancel, std::string(kSaveTitle));
        // Any answer but OK, Cancel included, leaves the existing file untouched.
        if (choice != mb::OK) {
            ctx_.messages().MsgBox(" CHART NOT SAVED ", mb::OKOnly, std::string(kSaveTitle));
            return;
        }
    }
    if (CopyRecord(answer))
        ctx_.messages().MsgBox(" CHART SAVED ", mb::OKOnly, std::string(kSaveTitle));
}

// A copy that fails says so: the chart was not saved.
bool ChartMenuCommands::CopyRecord(const std::string& path) {
    try {
        // The saved chart is a copy of the drawing record file. Only VbError is caught; other
        // exceptions pass to the caller.
        ctx_.fs().Copy(DrawingRecordPath(ctx_), path);
        return true;
    } catch (const VbError& e) {
        ctx_.messages().MsgBox("The chart could not be saved: " + e.description(),
                               mb::OKOnly + mb::Exclamation, std::string(kSaveTitle));
        return false;
    }
}

void ChartMenuCommands::ShowSavedChartFile() {
    core_.EndChtMode();
    const std::string file =
        windows_.OpenFileDialog("Display Saved Chart", WithoutFinalSlash(ctx_.shell.ChtSaveFolder),
                                "Saved charts (*.cht)|*.cht");
    // An empty answer means no file was chosen, and nothing changes.
    if (file.empty()) return;
    ctx_.chartwin.SavedChartFile = file;
    if (!EndsWithCht(file)) {
        ctx_.messages().MsgBox("File extension must be .cht", mb::OKOnly,
                               std::string("Saved Charts"));
        return;
    }
    ShowSavedChart(ctx_, core_);
}

// The page set-up shows the recorded chart: nothing may be added to the
// record while it is up (the next chart drawn records again).
void ChartMenuCommands::PageSetup() {
    core_.EndChtMode();
    ctx_.chartwin.RecordingOff = true;
    windows_.Open(ChartDialog::PageSetup);
}

void ChartMenuCommands::PrintChart() {
    auto& cs = ctx_.chartsettings;
    // Any orientation other than 1 or 2, such as 0, becomes 1 before the print dialog opens.
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;  // portrait
    core_.EndChtMode();
    ctx_.chartwin.RecordingOff = true;
    ctx_.chartwin.ChartCmdCode = ChartCommand::Print;
    windows_.PrintDialog();
    // When the shell's cancel flag is set after the dialog, nothing prints.
    if (ctx_.shell.CancelRequested) return;
    ctx_.host().DoEvents();
    IPicture& pic = core_.Controls().Picture1();
    // The copies are sized from Picture1's scale width and height.
    PrintChartCopies(ctx_, windows_.PrintingWindow(), windows_.Printers(),
                     {pic.ScaleWidth(), pic.ScaleHeight()});
}

// ---- Tools --------------------------------------------------------------------------

// The price chart alone; the chart the second-chart dialog takes is drawn
// over it.
void ChartMenuCommands::Superimpose() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.AutoOsc = false;
    core_.LayOutChart();
    // The order matters. The first chart is drawn with Pair First and SuperimposeFirst, and
    // DoEvents lets pending events run. Only then do the caller code and Pair switch to the second
    // pass, before the second-chart dialog appears.
    cw.ChartCmdCode = ChartCommand::Superimpose;
    ctx_.shell.CallerCode = Caller::SuperimposeFirst;
    cw.Pair = PairMode::First;
    DrawPriceChart();
    ctx_.host().DoEvents();
    ctx_.shell.CallerCode = Caller::SuperimposeSecond;
    cw.Pair = PairMode::Second;
    core_.Controls().ShowSecondChart();
}

// The upper half; the drawer then asks for the security of the lower half.
void ChartMenuCommands::SplitScreen() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.ChartCmdCode = ChartCommand::SplitScreen;
    // When the screen is already split, only ChartCmdCode changes and the chart is not drawn
    // again.
    if (cw.SplitScreen) return;
    cw.SplitScreen = true;
    cw.SplitHalf = 1;
    DrawPriceChart();
}

void ChartMenuCommands::Indicators() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.ReversalsOn = !cw.ReversalsOn;
    core_.ShowReversalKey(cw.ReversalsOn);
    Check("cmInd", cw.ReversalsOn);
    // Only a bar chart is redrawn; other kinds just get the key and the check mark.
    if (cw.ChartType == ChartKind::Bar) DrawPriceChart();
}

void ChartMenuCommands::GridLines() {
    auto& cs = ctx_.chartsettings;
    core_.EndChtMode();
    const bool on = !cs.GridOn();
    // The setting is kept as the text True or False, both in memory and in the Charts section of
    // the ini.
    cs.Grid = on ? "True" : "False";
    WriteIni(ctx_, "Charts", "Grid", cs.Grid);  // a key that cannot be written is not reported
    Check("cmGridLines", on);
    DrawPriceChart();
}

void ChartMenuCommands::OutsideDays() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.OutsideDays = !cw.OutsideDays;
    Check("cmInsOuts", cw.OutsideDays);
    DrawPriceChart();
}

void ChartMenuCommands::RemoveAllTrendlines() {
    // On a point and figure chart the item does nothing.
    if (PointFigure()) return;
    const std::string code = Trim(ctx_.data.NameRec.Code);
    const std::string title = "Remove all Trendlines";
    auto& m = ctx_.messages();
    if (m.MsgBox("Remove all trendlines for " + code, mb::YesNo, title) != mb::Yes) return;
    if (m.MsgBox("WARNING - All trendlines for " + code + " will be removed. Are you sure?",
                 mb::YesNo, title) != mb::Yes)
        return;
    const std::string file = AnnotationPath(ctx_.shell.ChtMiscFolder, code, ".TND");
    // An empty path or a missing file is skipped without a message.
    if (!file.empty() && ctx_.fs().FileExists(file)) ctx_.fs().Remove(file);
    ctx_.host().DoEvents();
    // Both answers must be Yes to get here, and the chart is redrawn even when no trendline file
    // existed.
    core_.Redraw();
}

// The next entry of the list is shown, as the item has always done (the
// position is not stepped back first).
void ChartMenuCommands::PFAuto() {
    auto& cw = ctx_.chartwin;
    cw.PFAuto = !cw.PFAuto;
    Check("cmPFAuto", cw.PFAuto);
    core_.ShowNext();
}

// ---- Oscillators ----------------------------------------------------------------------

void ChartMenuCommands::Oscillator(const std::string& code) {
    core_.EndChtMode();
    ctx_.chartwin.OscCode = code;
    StartOscillator();
}

void ChartMenuCommands::StartOscillator() {
    auto& cw = ctx_.chartwin;
    // Multi-oscillator display is turned off and recording resumes for every oscillator, even on
    // point and figure. There the user lines are emptied and nothing more happens.
    cw.MultiOscOn = false;
    cw.RecordingOff = false;
    core_.EmptyUserLines();
    if (PointFigure()) return;  // no oscillator panel under point and figure
    // When the box is wanted, the settings box is shown instead of the panel; otherwise the panel
    // is drawn at once.
    if (FlagIsTrue(ctx_.chartsettings.ShowOscBox)) {
        core_.Controls().ShowOscSettingsBox();
        ctx_.host().DoEvents();
    } else {
        ShowOscPanel();
    }
}

void ChartMenuCommands::ShowOscPanel() {
    auto& cw = ctx_.chartwin;
    const auto& cs = ctx_.chartsettings;
    // Set first, so it holds even when a message below ends the call.
    ctx_.osc.OscHost = OscHost::ChartWindow;
    const std::string& code = cw.OscCode;
    // Any non-daily period, monthly included, checks the weekly fields.
    const bool valid = OscParametersValid(cs, code, cw.ChartPeriod == Period::Daily);
    // A missing comparison file is reported before invalid values, and the value "unknown" counts
    // as missing. The answer is not read, so OK and Cancel both just end the call.
    if ((code == "RMX" || code == "RMO") &&
        (Trim(cs.CompFile) == "unknown" || !FileExists(ctx_, cs.CompFile))) {
        ctx_.messages().MsgBox(
            cs.CompFile + " is not available. Use your code for the All Ordinaries Index",
            code == "RMX" ? mb::OKOnly : mb::OKCancel, std::string("RMX Compare "));
        return;
    }
    if (!valid) {
        ctx_.messages().MsgBox(code + " Oscillator values not valid", mb::OKOnly,
                               std::string("Oscillator Values"));
        return;
    }
    if (cw.ChtSelShowing) return;  // the chart shown after the selection draws its own
    bool redrawn = false;
    // Without a pane, the chart is laid out with one and drawn once; redrawn then spares MACD a
    // second drawing.
    if (!core_.OscPane()) {
        core_.LayOutChartWithPanel();
        ctx_.host().DoEvents();
        ctx_.chart.AvgCount = 0;
        core_.DrawPriceChart();
        redrawn = true;
    }
    // Zeroed on both paths before the panel draws.
    ctx_.chart.AvgCount = 0;
    // MACD draws its averages over the price chart, which is drawn afresh first.
    if (code == "MACD" && !redrawn) core_.DrawPriceChart();
    core_.DrawPanel();
}

void ChartMenuCommands::MultipleAverages() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    cw.ShowMMA = !cw.ShowMMA;
    Check("cmMMA", cw.ShowMMA);
    core_.ShowAgain();
}

void ChartMenuCommands::OnBalanceVolume() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    // OBV needs volume both wanted and shown, and it has no limits to check.
    if (!cw.VolumeWanted || !cw.VolumeShown) return;
    cw.RecordingOff = false;
    core_.EmptyUserLines();
    if (PointFigure()) return;
    cw.OscCode = "OBV";
    if (!core_.OscPane()) {
        core_.LayOutChartWithPanel();
        ctx_.host().DoEvents();
        core_.DrawPriceChart();
    }
    core_.DrawPanel();
}

void ChartMenuCommands::Parabolic(bool onAverage) {
    // Unlike the other oscillators, this skips EndChtMode and the panel: the chart is laid out
    // without a panel and drawn, then the stops are drawn over it.
    ctx_.chartwin.OscCode = onAverage ? "PARAV" : "PARA";
    core_.LayOutChart();
    DrawPriceChart();
    IPicture& pic = core_.Controls().Picture1();
    if (onAverage)
        ParabolicAve(ctx_, pic);
    else
        ParabolicStops(ctx_, pic);
}

void ChartMenuCommands::Swing() {
    auto& cw = ctx_.chartwin;
    core_.EndChtMode();
    if (!cw.SwingOn) {
        cw.SwingOn = true;
        cw.ChartType = ChartKind::Bar;
        // Turning swing on forces a bar chart and saves the spacing, raising it to at least 3;
        // turning swing off restores the saved value. For example, a spacing of 2 becomes 3, then
        // returns to 2.
        core_.SavedSpacing = cw.Spacing;
        if (cw.Spacing < 3) cw.Spacing = 3;
    } else {
        cw.SwingOn = false;
        cw.Spacing = core_.SavedSpacing;
    }
    Check("cmSwing", cw.SwingOn);
    // XDay and XPoint need an X of at least 1 and default to 3. Any type other than the four known
    // ones, an empty one included, becomes NORM.
    if (cw.SwingType == "XDay" || cw.SwingType == "XPoint") {
        if (cw.SwingX < 1) cw.SwingX = 3;
    } else if (cw.SwingType != "NORM" && cw.SwingType != "XPointAuto") {
        cw.SwingType = "NORM";
    }
    core_.ShowAgain();
}

}  // namespace vorn
