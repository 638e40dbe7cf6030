/*
 * Runs the multi-oscillator window apart from its controls. Open and the commands write shared
 * state in `ctx_` (shell, osc, chartwin), which the chart window and the oscillator procedures
 * read. DrawPanels guards a draw run. Each run reads the set from the settings, lays out one panel
 * per name and removes the previous run's lines from the drawing record. It then has each
 * oscillator draw its panel and keeps what it appended. The moving line draws in XOR mode, so
 * drawing a line twice erases it. Return and Print both end in ReturnToChart.
 */
#include "oscillators/AnalCore.h"

#include <exception>
#include <optional>

#include "chart/DrawingRecord.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "oscillators/MultiOscSets.h"
#include "oscillators/OscDispatch.h"
#include "oscillators/OscPanel.h"
#include "oscillators/ShowRMX.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Each switch caption names the set the switch will show, the one other than the current.
// SwitchSet compares SwitchCaption against these texts.
constexpr const char* kSwitchTo1 = "Show &Multi-Oscillator 1";
constexpr const char* kSwitchTo2 = "Show &Multi-Oscillator 2";
constexpr PaletteColour kNormalForeColour = PaletteColour::LightGrey;

}  // namespace

// The code is cut or padded to six characters, so "ABC" gives "ABC   " followed by the set text.
std::string AnalCaption(const std::string& code, int set) {
    std::string padded = code.substr(0, 6);
    padded.resize(6, ' ');
    return padded + "        Multi-Oscillator " + std::to_string(set);
}

AnalCore::AnalCore(Context& ctx, IAnalControls& controls, IMultiOscChart& chart)
    : ctx_(ctx), controls_(controls), chart_(chart) {}

// ---- life cycle ---------------------------------------------------------

void AnalCore::Open() {
    auto& s = ctx_.shell;
    controls_.SetBackColour(s.ChartColours[ColourRole::Background]);
    s.ActiveFormName = "Anal";
    ctx_.osc.OscHost = OscHost::MultiOsc;
    s.HelpContext = std::to_string(kAnalHelpTopic);
    // FillList sets this for a set other than 1 or 2, and OnActivated then closes the window.
    CloseOnActivate = false;
    controls_.SetSwitchCaption(SwitchCaption);
}

void AnalCore::OnActivated() {
    if (CloseOnActivate) controls_.CloseWindow();
}

void AnalCore::BeforeClose(bool byUser) {
    // Only a close by the user returns to the chart; other unloads change nothing here.
    if (!byUser) return;
    controls_.Hide();
    ctx_.chartwin.MultiOscOn = false;
    ctx_.shell.ActiveFormName = "Chts";
    chart_.RedrawChart();
}

void AnalCore::OnClosed() {
    ctx_.shell.HelpContext = std::to_string(kAnalHelpTopic);
}

std::string AnalCore::Caption() const {
    return controls_.Caption();
}

void AnalCore::SetCaption(const std::string& caption) {
    controls_.SetCaption(caption);
}

// ---- the set and the draw run ---------------------------------------------

void AnalCore::FillList() {
    const std::int32_t set = ctx_.chartwin.MultiOscSet;
    // SetNames and SetCount keep their previous values in this case.
    if (set != 1 && set != 2) {
        CloseOnActivate = true;
        return;
    }
    SwitchCaption = set == 1 ? kSwitchTo2 : kSwitchTo1;
    controls_.SetSwitchCaption(SwitchCaption);
    SetNames = MultiOscPanels(GetSetting(ctx_, MultiOscKey(set), ""));
    SetCount = static_cast<int>(SetNames.size());
    const IPicture* panel = chart_.ShownOscPanel();
    // Panels are recorded below the price chart and any shown oscillator panel, for example 300 +
    // 100 gives a base of 400.
    RecordBase = static_cast<float>(chart_.PricePicture().ScaleHeight() +
                                    (panel ? panel->ScaleHeight() : 0.0));
}

void AnalCore::ClearPanels() {
    for (int i = 0; i < kAnalPanels; ++i) controls_.Panel(i).Cls();
}

void AnalCore::DrawPanels() {
    // A request during a run, for example one let through by DoEvents, only marks a repeat, which
    // the loop below performs.
    if (running_) {
        runAgain_ = true;
        return;
    }
    running_ = true;
    controls_.EnableCommands(false);
    // This guard clears the running flag and AnalAutoRedraw on every way out, an exception from
    // DrawRun included.
    struct Ended {
        AnalCore& a;
        ~Ended() {
            a.running_ = false;
            a.ctx_.osc.AnalAutoRedraw = 0;
        }
    } ended{*this};
    do {
        runAgain_ = false;
        DrawRun();
    } while (runAgain_ && SetCount > 0);
    // The window is gone after an empty set; its commands stay as they are.
    if (SetCount > 0) controls_.EnableCommands(true);
}

void AnalCore::DrawRun() {
    // Held in an optional so the busy state can end before the message box shows.
    std::optional<BusyGuard> busy(std::in_place, ctx_.busy());
    for (int i = 0; i < kAnalPanels; ++i) controls_.HidePanel(i);
    shown_ = 0;
    FillList();
    ctx_.osc.AnalAutoRedraw = -1;
    const std::int32_t set = ctx_.chartwin.MultiOscSet;
    if (set == 1 || set == 2) controls_.SetCaption(AnalCaption(ctx_.data.NameRec.Code, set));

    // An empty set closes the window and opens the set-up dialog. SetCount 0 then stops the loop
    // in DrawPanels.
    if (SetCount == 0) {
        ctx_.osc.AnalAutoRedraw = 0;
        busy.reset();
        ctx_.messages().MsgBox("No oscillators have been set", mb::OKOnly);
        ctx_.shell.ActiveFormName = "Chts";
        controls_.CloseWindow();
        controls_.ShowSetup();
        return;
    }

    LayOutPanels();
    // Laying out the panels cleared them, so the moving line is off.
    GridMode = 0;
    GridX = 0;
    TakeBackLastRun();

    const float yFactor = ctx_.shell.ScreenYFactor;
    double& offset = ctx_.osc.AnalPanelOffset;
    offset = RecordBase + static_cast<double>(0.0f / yFactor);
    for (int k = 0; k < SetCount; ++k) {
        // Each panel moves the offset down by 3 plus the panel bottom in screen units. With a base
        // of 400, PanelBottom 150 and a factor of 1.5, the first panel is at 503 and the second at
        // 606.
        offset += 3 + static_cast<double>(static_cast<float>(ctx_.osc.PanelBottom) / yFactor);
        DrawPanel(SetNames[static_cast<std::size_t>(k)], k);
        ctx_.host().DoEvents();
    }
    KeepRun();
}

// Each run appends its panels to the drawing record after the chart. A run
// that follows another (a set switch, the toolbar again) takes the place of
// the last one's panels while nothing else was written since, so that the
// record keeps the chart and one set of panels under it.
void AnalCore::TakeBackLastRun() {
    runStart_ = -1;
    if (ctx_.chartwin.RecordingOff) return;
    const std::string path = DrawingRecordPath(ctx_);
    std::string record = ctx_.fs().FileExists(path) ? ctx_.fs().ReadAll(path) : std::string();
    // lastRun_ is cleared below even when nothing was taken off, so an older run is never removed
    // later.
    if (!lastRun_.empty() && record.size() == lastEnd_ && record.ends_with(lastRun_)) {
        record.resize(record.size() - lastRun_.size());
        ctx_.fs().WriteAllAtomic(path, record);
    }
    lastRun_.clear();
    runStart_ = static_cast<std::int64_t>(record.size());
}

void AnalCore::KeepRun() {
    const std::string path = DrawingRecordPath(ctx_);
    if (runStart_ < 0 || ctx_.chartwin.RecordingOff || !ctx_.fs().FileExists(path)) return;
    const std::string record = ctx_.fs().ReadAll(path);
    // A record now shorter than it was at the run's start keeps nothing, and the next run removes
    // nothing.
    if (record.size() < static_cast<std::size_t>(runStart_)) return;
    lastRun_ = record.substr(static_cast<std::size_t>(runStart_));
    lastEnd_ = record.size();
}

void AnalCore::LayOutPanels() {
    const int n = SetCount;
    // SetCount is at least 1 here, since DrawRun returns on an empty set. A height of 500 over 3
    // panels gives 166.67 each.
    const float h = static_cast<float>(controls_.ScaleHeight() / n);
    const double width = controls_.ScaleWidth();
    const Colour back = ctx_.shell.ChartColours[ColourRole::Background];
    const Colour fore = ctx_.shell.ChartColours[kNormalForeColour];
    float top = 0;
    for (int i = 0; i < kAnalPanels; ++i) {
        IPicture& pic = controls_.Panel(i);
        if (i < n) {
            controls_.PlacePanel(i, top, h);
            pic.SetScale(0, 0, width, h);
            pic.SetBackColour(back);
            pic.Cls();
            top += h;
        } else {
            controls_.HidePanel(i);
        }
        // Every panel, hidden ones included, goes back to solid copy drawing, undoing the moving
        // line's XOR set-up.
        pic.SetDrawMode(DrawMode::Copy);
        pic.SetDrawStyle(DrawStyle::Solid);
        pic.SetForeColour(fore);
    }
    shown_ = n;
}

void AnalCore::DrawPanel(const std::string& name, int index) {
    const MultiOscName* entry = FindMultiOscName(name);
    if (!entry) return;  // an empty panel
    // The draw procedures read the oscillator code and the slow stochastic setting from the shared
    // state.
    ctx_.osc.OscCode = std::string(entry->Code);
    if (entry->Slow) ctx_.chartwin.SlowStoch = *entry->Slow;
    const OscPanelTarget target{controls_.Panel(index), ctx_.chart, nullptr};
    // A failure a procedure does not handle itself ends that panel only.
    RunGuarded(ctx_, "Chart Display", [&] {
        if (entry->Code == "RMX")
            ShowRMX(ctx_, target);
        else
            DrawOscillator(ctx_, target);
    });
}

// ---- commands -----------------------------------------------------------------

void AnalCore::ReturnToChart() {
    // The chart is redrawn before the window closes.
    BeforeClose(true);
    controls_.CloseWindow();
}

void AnalCore::BackToChart() {
    ReturnToChart();
}

void AnalCore::SwitchSet() {
    auto& cw = ctx_.chartwin;
    cw.MultiOscOn = true;
    // A caption matching neither text leaves the set unchanged but still redraws.
    if (SwitchCaption == kSwitchTo1) {
        cw.MultiOscSet = 1;
        SwitchCaption = kSwitchTo2;
    } else if (SwitchCaption == kSwitchTo2) {
        cw.MultiOscSet = 2;
        SwitchCaption = kSwitchTo1;
    }
    controls_.SetSwitchCaption(SwitchCaption);
    ctx_.osc.OscHost = OscHost::MultiOsc;
    ClearPanels();
    DrawPanels();
}

void AnalCore::PrintPanels() {
    auto& cs = ctx_.chartsettings;
    // Landscape asks first; any other orientation is set to portrait (1).
    if (cs.Orient == 2) {
        const int answer = ctx_.messages().MsgBox(
            "You have your page orientation set as landscape. This may not print correctly. Do "
            "you want to continue ?",
            mb::YesNo, std::string("Print Chart"));
        if (answer == mb::No) return;
    } else {
        cs.Orient = 1;
    }
    // Recording is switched off before the print dialog and is not switched back on here.
    ctx_.chartwin.RecordingOff = true;
    try {
        controls_.ShowPrintDialog();
        // A cancelled dialog leaves the window open, without returning to the chart.
        if (ctx_.shell.CancelRequested) return;
        const IPicture& chart = chart_.PricePicture();
        PrintChartCopies(ctx_, *this, controls_.Printers(),
                         {chart.ScaleWidth(), chart.ScaleHeight()});
    } catch (...) {
        // The printing ends and the window closes; the failure is reported.
        ReturnToChart();
        throw;
    }
    ReturnToChart();
}

// ---- the moving line ---------------------------------------------------------

void AnalCore::StartMovingLine() {
    // Drawn in XOR mode, a dotted line in the moving-grid colour restores the pixels under it when
    // drawn again on the same x.
    GridMode = 1;
    for (int i = 0; i < kAnalPanels; ++i) {
        IPicture& pic = controls_.Panel(i);
        pic.SetDrawMode(DrawMode::Xor);
        pic.SetDrawStyle(DrawStyle::Dot);
        pic.SetForeColour(ctx_.shell.ChartColours[ColourRole::MovingGrid]);
    }
}

void AnalCore::GridLine(double x) {
    const auto& o = ctx_.osc;
    // An x outside the panels' frame draws nothing, so the erase of that x in TrackMovingLine also
    // draws nothing.
    if (x < o.PanelLeft || x > o.PanelRight) return;
    for (int i = 0; i < shown_; ++i) {
        IPicture& pic = controls_.Panel(i);
        pic.Line(x, o.PanelTop, x, o.PanelBottom, pic.ForeColour());
    }
}

void AnalCore::TrackMovingLine(double x) {
    if (GridMode != 1) return;
    GridLine(GridX);  // XOR: takes the last line away
    GridLine(x);
    GridX = static_cast<float>(x);
}

void AnalCore::DropMovingLine() {
    if (GridMode != 1) return;
    // This erases the last line and disarms the line; the panels stay in XOR mode until the next
    // layout.
    GridLine(GridX);
    GridX = 0;
    GridMode = 0;
}

}  // namespace vorn
