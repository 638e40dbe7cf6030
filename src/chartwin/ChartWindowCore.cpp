/*
 * Runs the chart window apart from its controls: opening and closing it, showing the list entry at
 * ListPos, stepping through the chosen list, laying out the panes and drawing the price chart with
 * its standing oscillator, and driving the tool modes, status bar, date-limit frame and automatic
 * stepping. Every show goes through RunShow, which runs one show at a time. To show an entry
 * again, a caller lowers ListPos by one and ShowChart raises it back, so ShowNext, ShowAgain,
 * Redraw and the toolbar redraws share one path: OpenLists, WrapPosition, ReadEntry,
 * ShowDateLimit, DrawChtOsc. State is shared through ctx_.chartwin and the Modes and Status
 * members. Mouse and key events go to the added tools in order until one takes them.
 */
#include "chartwin/ChartWindowCore.h"

#include <exception>
#include <optional>
#include <utility>

#include "chart/Parabolic.h"
#include "chart/Reversals.h"
#include "chartwin/ChartStepping.h"
#include "chartwin/ChartToolEnv.h"
#include "chartwin/DateShift.h"
#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "oscillators/OscDispatch.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// The settings section whose "Auto" key holds the automatic-stepping interval, read when stepping
// starts and written back with the interval taken.
constexpr const char* kChartsSection = "Charts";
constexpr const char* kAutoStepNotice = "AUTOMATIC SCROLL - TO STOP click AUTO";
// The toolbar button shown pressed while automatic stepping runs.
constexpr int kAutoButton = 2;

// The interval the auto button offers: the stored one from 1 to 20 seconds, else "2.5".
std::string OfferedInterval(const std::string& stored) {
    // A stored "unknown" gets the default without being parsed. Otherwise "25" and "0.5" fall
    // outside 1 to 20 and give "2.5", while "10" is offered as stored.
    if (stored == "unknown") return "2.5";
    const double v = Val(stored);
    return v < 1 || v > 20 ? "2.5" : stored;
}

// The interval typed, as whole seconds (halves to even); outside 0 to 60: 30.
int IntervalSeconds(const std::string& answer) {
    // Stays 30 when Val throws. Otherwise "7.5" rounds to 8 and "6.5" to 6.
    double v = 30;
    try {
        v = RoundHalfEven(Val(answer));
    } catch (const VbError&) {
        // beyond every number: taken as out of range
    }
    // Both ends are accepted, so 0 gives the timer an interval of 0 ms and "75" or "-1" gives 30.
    return v < 0 || v > 60 ? 30 : static_cast<int>(v);
}

}  // namespace

void ChartToolModes::ClearToolPoints() {
    // Zeroes all six point values by chained assignment.
    ToolStartX = ToolStartY = ToolEndX = ToolEndY = PointerX = PointerY = 0;
}

void ChartToolModes::ResetPoints() {
    ClearToolPoints();
    GridLeft = GridBottom = 0;
}

void ChartToolModes::StartAtPointer() {
    ToolStartX = PointerX;
    ToolStartY = PointerY;
    // Disarmed so that the next press does not take a new start.
    ToolArmed = false;
}

std::string ChartWindowCaption(const std::string& chtData) {
    // The title, then three spaces before the dash, then "CHARTS" and the trimmed data folder.
    return std::string(kAppTitle) + " " + "  -  CHARTS  " + Trim(chtData);
}

ChartWindowCore::ChartWindowCore(Context& ctx, IChartWindowControls& controls)
    : ctx_(ctx), controls_(controls) {}

// ---- life cycle ---------------------------------------------------------

void ChartWindowCore::Open() {
    auto& s = ctx_.shell;
    auto& cw = ctx_.chartwin;
    // Cleared again in BeforeClose.
    s.ActiveFormName = "Chts";
    s.HelpContext = std::to_string(kChartWindowHelpTopic);
    // Held true while the window is set up, so resizes or activations reached through the DoEvents
    // below do nothing. It is cleared at the end, just before the first layout.
    DrawSuspended = true;
    controls_.SetMenuVisible("cmParaAve", s.SwitchGD);
    cw.MultiOscOn = false;
    // 0 marks that no chart has been shown yet: Redraw ignores it, and the first ShowChart raises
    // it to 1.
    cw.ListPos = 0;
    Modes.AutoStepOn = false;
    controls_.SetCaption(WindowCaption());

    // Both pictures take chart colour 17 as their background, and Cls clears them to it.
    const Colour back = s.ChartColours[17];
    controls_.Picture1().SetBackColour(back);
    controls_.Picture1().Cls();
    controls_.Picture2().SetBackColour(back);
    controls_.Picture2().Cls();
    ctx_.host().DoEvents();

    controls_.SetMenuChecked("cmInd", cw.ReversalsOn);
    controls_.SetMenuChecked("cmGridLines", ctx_.chartsettings.GridOn());
    controls_.SetMenuChecked("cmPFAuto", false);
    // Outside days start off at each opening, with the menu unchecked to match.
    cw.OutsideDays = false;
    controls_.SetMenuChecked("cmInsOuts", false);
    controls_.SetMenuVisible("cmInsOuts", s.SwitchGS);
    controls_.SetMenuVisible("cmSLInd", s.SwitchGS);
    CheckSecurityDetails(ctx_);
    controls_.SetMenuVisible("cmStkDetails", s.DownloadNew);

    // The first date-limit frame shown after opening goes to the place stored under BDFrame.
    FramePosPending = true;
    DrawSuspended = false;
    LayOutChart();
    SetStatusBar();
    GridOFF();
}

void ChartWindowCore::OnActivated() {
    // Lays out only if drawing was still suspended. From then on drawing is allowed, and the print
    // placement is worked out.
    if (DrawSuspended) LayOutChart();
    DrawSuspended = false;
    DefaultPrintPlacement();
}

void ChartWindowCore::OnResized() {
    // Nothing while suspended. While the multi-oscillator window holds the picture, only the
    // status bar is resized.
    if (DrawSuspended) return;
    SetStatusBar();
    if (ctx_.chartwin.MultiOscOn) return;
    if (controls_.DetailsWindowShowing()) {
        // Cleared first, so that the details window's closing asks for no redraw.
        ctx_.shell.CallerCode = Caller::None;
        controls_.CloseDetailsWindow();
    } else if (ctx_.chartwin.ListPos != 0) {
        // Only after a chart was shown: the same entry is drawn again at the new size.
        ShowAgain();
    }
}

void ChartWindowCore::BeforeClose(bool byUser) {
    // Cleared on every close. The rest is done only when the user closed the window.
    ctx_.shell.ActiveFormName.clear();
    if (!byUser) return;
    // Stops the timer and the tools before the companion windows are closed by name.
    EndChtMode();
    ctx_.shell.CallerCode = Caller::None;
    if (IMainWindow* main = ctx_.shell.MainWindow) {
        main->CloseWindow("Anal");
        main->CloseWindow("ChtSel");
        main->CloseWindow("ChtOptions");
    }
    RestoreMainMenus(ctx_);
}

void ChartWindowCore::OnClosed() {
    auto& cw = ctx_.chartwin;
    // The scroll hand-over is reset so that the next opening starts with no scroll file and
    // position 1.
    controls_.CloseScrollDialog();
    cw.ScrollFile.clear();
    cw.ScrollPos = 1;
    cw.PFAuto = false;
    ctx_.shell.HelpContext = "99";
}

// A print placement that centres a chart 1.5 times its screen size on the
// page, worked out once while none is stored; a printer error leaves the
// values as far as they got.
void ChartWindowCore::DefaultPrintPlacement() {
    // The oscillator panel is not counted here.
    KeepPrintedPlacement(ctx_.chartsettings,
                         PrintPlacement(
                             PrintedPlacementOf(ctx_.chartsettings), PlacementRule::WhileBothUnset,
                             [this] { return controls_.Printer(); },
                             [this] {
                                 const IPicture& pic = controls_.Picture1();
                                 return PrintedSize{static_cast<double>(pic.PixelWidth()),
                                                    static_cast<double>(pic.PixelHeight())};
                             }));
}

// ---- showing --------------------------------------------------------------

void ChartWindowCore::RunShow(const std::function<void()>& show) {
    // A show asked for during a show (for example through DoEvents) is stored and runs after it. A
    // later request replaces an earlier waiting one.
    if (showing_) {
        waiting_ = show;
        return;
    }
    std::function<void()> next = show;
    // After each show, the waiting one is taken and cleared by the exchange, so no show runs
    // twice.
    while (next) {
        showing_ = true;
        try {
            next();
        } catch (...) {
            showing_ = false;
            waiting_ = nullptr;
            throw;
        }
        showing_ = false;
        next = std::exchange(waiting_, nullptr);
    }
}

void ChartWindowCore::ShowNext() {
    // ShowChart raises ListPos first, so this shows the entry after the current one.
    RunShow([this] { ShowChart(); });
}

void ChartWindowCore::ShowAgain() {
    RunShow([this] {
        // Undone by ShowChart's increment: ListPos 5 becomes 4 and then 5 again, so the same entry
        // is drawn.
        --ctx_.chartwin.ListPos;
        ShowChart();
    });
}

void ChartWindowCore::Redraw() {
    // With no chart shown yet (ListPos 0) there is nothing to redraw.
    if (ctx_.chartwin.ListPos < 1) return;
    RunShow([this] {
        // Unlike ShowAgain, every tool mode is ended first.
        EndChtMode();
        --ctx_.chartwin.ListPos;
        ShowChart();
    });
}

void ChartWindowCore::OnAutoStepTick() {
    // A tick during a show is dropped rather than left waiting in RunShow.
    if (showing_) return;
    ShowNext();
}

// Emptied in place: a scratch file that is empty already (no lines were
// drawn) is left alone, so a step does not wait for the disk.
void ChartWindowCore::EmptyUserLines() {
    const std::string path = UserLinesPath(ctx_);
    if (ctx_.fs().FileExists(path) && ctx_.fs().FileLength(path) == 0) return;
    // Opened to create and closed at once, leaving the file with no lines.
    TextWriter(ctx_.fs(), path, TextWriter::Mode::Create).Close();
}

void ChartWindowCore::OpenLists() {
    auto& cw = ctx_.chartwin;
    // The name file is read at every show. The full list needs only it, while the other lists also
    // read their list file and set ListCount for ReadEntry.
    ReadChartNames(ctx_, nameBytes_);
    if (cw.ListNo != kFullList) {
        ReadChartList(ctx_.fs(), ListFilePath(ctx_, cw.ListNo), listItems_);
        ctx_.data.ListCount = static_cast<std::int16_t>(listItems_.size());
    }
}

void ChartWindowCore::WrapPosition(std::int32_t count) {
    auto& pos = ctx_.chartwin.ListPos;
    // Example with count 10: position 11 wraps to 1 and position 0 wraps to 10, each with a beep.
    if (pos > count) {
        pos = 1;
        ctx_.messages().Beep();
    } else if (pos < 1) {
        pos = static_cast<std::int16_t>(count);
        ctx_.messages().Beep();
    }
}

void ChartWindowCore::NoEntries() {
    auto& cw = ctx_.chartwin;
    // Back to 0, so Redraw does nothing until a chart is shown.
    cw.ListPos = 0;
    ctx_.messages().Beep();
    ctx_.messages().MsgBox(
        " There are no records in " + ListTitleOf(ctx_, cw.ListNo) + " for this folder.",
        mb::OKOnly, std::string("Chart Lists"));
}

bool ChartWindowCore::ReadEntry(bool forwards) {
    auto& cw = ctx_.chartwin;
    NameRecord& rec = ctx_.data.NameRec;
    // For the full list, ListPos is itself the name-file record number.
    std::int32_t recNo = cw.ListPos;
    if (cw.ListNo != kFullList) {
        // An entry keeps its code's record number from when the list was
        // saved; the name file may have been rewritten since.
        const std::int32_t count = ctx_.data.ListCount;
        recNo = 0;
        // Each entry is tried at most once. Example with count 3, forwards from position 2: if 2
        // fails, 3 is tried, then 1 after the wrap; if all three fail, NoEntries is called.
        for (std::int32_t tried = 0; tried < count && recNo == 0; ++tried) {
            if (tried > 0) {
                cw.ListPos = static_cast<std::int16_t>(cw.ListPos + (forwards ? 1 : -1));
                WrapPosition(count);
            }
            // ListPos is 1-based and already in range, and the callers have checked that count is
            // at least 1.
            const ChartListRecord& entry = listItems_[static_cast<size_t>(cw.ListPos - 1)];
            recNo = ResolveListEntry(nameBytes_, entry);
            if (recNo != 0) {
                cw.ChartListRec = entry;
                // The copy carries the record number resolved now, not the one saved with the
                // list.
                cw.ChartListRec.NameRecNo = static_cast<std::int16_t>(recNo);
            }
        }
        if (recNo == 0) {
            NoEntries();
            return false;
        }
    }
    DecodeChartName(nameBytes_, recNo, rec);
    ctx_.chart.DataFile = ChartDataFile(rec.Code);
    // Close-only data is drawn as a line chart, and the type stays line.
    if (HasClosesOnly(rec.Type()) &&
        (cw.ChartType == ChartKind::Bar || cw.ChartType == ChartKind::Candlestick))
        cw.ChartType = ChartKind::Line;
    return true;
}

void ChartWindowCore::TakeFinishDate() {
    auto& cw = ctx_.chartwin;
    // A limit moved by a date-shift button lasts for one show. The flag is cleared so that the
    // next show goes back to the finish date.
    if (!DateLimitMoved) {
        cw.DateLimitYMD = cw.FinishDateYMD;
        cw.DateLimit = cw.FinishDate;
    }
    DateLimitMoved = false;
}

void ChartWindowCore::ShowDateLimit() {
    auto& cw = ctx_.chartwin;
    StatusPanel& panel = Status.Panel(1);
    if (cw.FinishDateSet && !cw.AnalAutoRedraw) {
        // The stored place is "top,left" as Picture1_DragDrop saves it. It is applied once per
        // opening, since the pending flag is cleared even when nothing is stored.
        if (FramePosPending) {
            const std::string stored = GetSetting(ctx_, "BDFrame", "");
            if (!Trim(stored).empty()) {
                std::vector<std::string> parts = Split(stored, ',');
                if (parts.size() > 5) parts.resize(5);
                try {
                    if (parts.size() >= 2)
                        controls_.MoveDateLimitFrame(CDbl(parts[0]), CDbl(parts[1]));
                } catch (const VbError&) {
                    // not a place: the frame stays where it is
                }
            }
            FramePosPending = false;
        }
        // Shows the frame with its buttons enabled and sets panel 1 bold and inset.
        controls_.ShowDateLimitFrame(true);
        panel.Visible = true;
        panel.Inset = true;
        Status.Bold = true;
        panel.Text = "Date Limit ON";
        ShowStatus();
        // Lets the status bar repaint before the chart is drawn.
        ctx_.host().DoEvents();
        TakeFinishDate();
    } else {
        // With no finish date, or while the multi-oscillator window draws, the frame is hidden and
        // panel 1 is blanked.
        controls_.ShowDateLimitFrame(false);
        panel.Inset = false;
        panel.Visible = false;
        Status.Bold = false;
        panel.Text.clear();
        ShowStatus();
        ctx_.host().DoEvents();
    }
}

void ChartWindowCore::ShowChart() {
    // A suspended show leaves ListPos untouched.
    if (DrawSuspended) return;
    auto& cw = ctx_.chartwin;
    // Any show takes the picture back from the multi-oscillator window and turns recording back
    // on.
    cw.MultiOscOn = false;
    cw.RecordingOff = false;
    // The user lines are kept while a split screen is requested.
    if (!cw.SplitScreen) EmptyUserLines();
    OpenLists();
    const std::int32_t count = ListEntryCount(ctx_);
    if (count < 1) {
        NoEntries();
        return;
    }
    // The first show takes position 0 to 1. A redraw of entry 5 arrives as 4 and returns to 5. A
    // step past the last entry wraps to 1.
    ++cw.ListPos;
    if (cw.ListPos < 1) cw.ListPos = 1;  // a redraw before the first chart
    WrapPosition(count);
    // Entries that no longer resolve are passed over forwards.
    if (!ReadEntry(true)) return;
    ShowDateLimit();
    DrawChtOsc();
}

void ChartWindowCore::NextChart() {
    auto& cw = ctx_.chartwin;
    // A limit set by the scroll dialog is dropped, together with the finish date, and the frame is
    // hidden.
    if (cw.ScrollLimitOn) {
        cw.FinishDateSet = false;
        cw.ScrollLimitOn = false;
        controls_.ShowDateLimitFrame(false);
    }
    // Reset so that the next point-and-figure chart gets its own box value.
    cw.PFBoxValue = 0;
    if (!cw.AutoOsc) LayOutChart();
    cw.MultiOscOn = false;
    cw.RecordingOff = false;
    if (!cw.SplitScreen) EmptyUserLines();
    OpenLists();
    const bool fullList = cw.ListNo == kFullList;
    const std::int32_t count = ListEntryCount(ctx_);
    if (count < 1) {
        NoEntries();
        return;
    }
    // Any StepDirection other than 1 steps backwards.
    const bool forwards = cw.StepDirection == 1;
    cw.ListPos = static_cast<std::int16_t>(cw.ListPos + (forwards ? 1 : -1));
    WrapPosition(count);
    // The class filter applies only when stepping through the name file. The search starts at the
    // position just stepped to.
    if (fullList && cw.ICFilterOn) FindNextChtIC(forwards);
    if (!ReadEntry(forwards)) return;
    // The finish date is applied again unless a date-shift button moved the limit.
    if (cw.FinishDateSet) TakeFinishDate();
    DrawChtOsc();
}

void ChartWindowCore::FindNextChtIC(bool forwards) {
    auto& cw = ctx_.chartwin;
    const std::int32_t count = ctx_.data.NameCount;
    NameRecord& rec = ctx_.data.NameRec;
    // The first pass runs from ListPos to the end in the step direction. The second runs over the
    // whole file from the far end. Example with count 100, forwards from 98: records 98 to 100,
    // then 1 to 100.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) cw.ListPos = static_cast<std::int16_t>(forwards ? 1 : count);
        const int step = forwards ? 1 : -1;
        for (std::int32_t i = cw.ListPos; i >= 1 && i <= count; i += step) {
            // Records have a fixed length, so record i starts at (i - 1) times kNameRecordLength.
            DecodeNameRecord(nameBytes_.data() + static_cast<size_t>(i - 1) * kNameRecordLength,
                             rec);
            // ListPos follows each record read, so on a match it names that record.
            cw.ListPos = static_cast<std::int16_t>(i);
            if (MatchesICFilter(cw.ICFilter, rec.IndClass)) return;
        }
    }
    ctx_.messages().MsgBox("No records on file for that Industry classification or group",
                           mb::OKOnly, std::string("Industry Classification"));
    // With no match anywhere, the message is shown and position 1 is taken.
    cw.ListPos = 1;
}

void ChartWindowCore::DrawChtOsc() {
    if (DrawSuspended) return;
    auto& cw = ctx_.chartwin;
    // The busy state is held for the whole draw and released on every return.
    BusyGuard busy(ctx_.busy());
    if (!cw.AutoOsc) {
        // Without a standing oscillator, no panel is drawn and the code is cleared.
        cw.OscCode.clear();
        LayOutChart();
        ctx_.host().DoEvents();
        DrawPriceChart();
        return;
    }
    // The standing oscillator: one picked from the menu for the last chart is dropped here.
    cw.OscCode = cw.PrevOscCode;
    // On weekly or monthly charts, RMO gives a message and the price chart is drawn alone.
    if (cw.ChartPeriod != Period::Daily && cw.OscCode == "RMO") {
        ctx_.messages().MsgBox("RMO only available on Daily Charts", mb::OKOnly,
                               std::string("RMO"));
        LayOutChart();
        DrawPriceChart();
        return;
    }
    // The parabolic stops are drawn on the price chart, so no panel space is laid out for them.
    if (cw.OscCode == "PARA")
        LayOutChart();
    else
        LayOutChartWithPanel();
    ctx_.host().DoEvents();
    ctx_.chart.AvgCount = 0;
    DrawPriceChart();
    // The parabolic stops go on the price chart; "PARAV" and codes without a
    // panel draw nothing further.
    if (cw.OscCode == "PARA")
        ParabolicStops(ParabolicLookOf(ctx_), ctx_.chart, controls_.Picture1());
    else if (cw.OscCode != "PARAV")
        DrawPanel();
}

// ---- layout and drawing ---------------------------------------------------

void ChartWindowCore::LayOutChart() {
    // The controls' present places are read, the panel and key surfaces attached, the layout
    // worked out and the result applied. LayOutChartWithPanel then changes the panes for the panel
    // and applies them again.
    controls_.ReadPanes(panes_);
    panes_.Picture2Surface = &controls_.Picture2();
    panes_.Picture4Surface = &controls_.Picture4();
    vorn::SetChartLayout(ctx_, panes_);
    controls_.ApplyPanes(panes_);
}

void ChartWindowCore::LayOutChartWithPanel() {
    LayOutChart();
    SetOscLayout(ctx_, panes_);
    controls_.ApplyPanes(panes_);
}

void ChartWindowCore::DrawPriceChart() {
    // A fresh price chart carries no panel marks. DrawPanel checks this flag before drawing.
    ctx_.osc.PriceMarked = false;
    DrawMainChart(ctx_, ctx_.chart, *this);
}

bool ChartWindowCore::DrawPanel() {
    // What the panel before drew on the price chart (the MACD averages, the
    // stochastic's arrows) goes with it: the price chart is drawn afresh.
    if (ctx_.osc.PriceMarked) {
        ctx_.chart.AvgCount = 0;
        DrawPriceChart();
    }
    // The panel's code and host are set in the oscillator state before drawing.
    ctx_.osc.OscCode = ctx_.chartwin.OscCode;
    ctx_.osc.OscHost = OscHost::ChartWindow;
    // The price picture is passed as well, so the oscillator can mark the price chart.
    const OscPanelTarget target{controls_.Picture2(), ctx_.chart, &controls_.Picture1()};
    return DrawOscillator(ctx_, target);
}

IPicture& ChartWindowCore::ChartPicture() {
    return controls_.Picture1();
}

IPicture* ChartWindowCore::OscPane() {
    // Null while the panel is hidden.
    return panes_.Picture2.Visible ? &controls_.Picture2() : nullptr;
}

void ChartWindowCore::SetScrollRange(std::int16_t last) {
    Scroll.SetRange(ctx_, last);
}

IPrinter* ChartWindowCore::Printer() {
    return controls_.Printer();
}

void ChartWindowCore::AskSecondChart() {
    controls_.ShowSecondChart();
}

BoxValueAnswer ChartWindowCore::AskBoxValue(float offered) {
    // The offered value is placed in the state for the modal box. Whatever the box leaves there,
    // with PFAuto, is the answer.
    ctx_.chartwin.PFBoxValue = offered;
    controls_.ShowOscSettingsBox();
    return {ctx_.chartwin.PFBoxValue, ctx_.chartwin.PFAuto};
}

void ChartWindowCore::SetChartLayout() {
    LayOutChart();
}

void ChartWindowCore::ShowReversalKey(bool shown) {
    if (shown) {
        // The key is drawn into the Picture4 pane. ApplyPanes then shows it or, when hidden,
        // removes it.
        DrawReversals(ctx_.chartwin.Kind(), ctx_.shell.ChartColours, panes_);
    } else {
        panes_.Picture4.Visible = false;
    }
    controls_.ApplyPanes(panes_);
}

IPicture& ChartWindowCore::PricePicture() {
    return controls_.Picture1();
}

IPicture* ChartWindowCore::ShownOscPanel() {
    return OscPane();
}

void ChartWindowCore::RedrawChart() {
    Redraw();
}

// ---- tool modes -------------------------------------------------------------

void ChartWindowCore::EndChtMode() {
    auto& cw = ctx_.chartwin;
    // Each mode is reset, the stepping timer stopped, every tool ended and the toolbar raised.
    Modes.GridMode = 0;
    GridOFF();
    Modes.TrendMode = 0;
    ctx_.shell.CallerCode = Caller::None;
    cw.Pair = PairMode::Ordinary;  // a superimposed pair ends with the caller code
    FibOFF();
    Modes.AutoStepOn = false;
    controls_.SetStepTimer(false, 0);
    Modes.ZoomMode = 0;
    for (IChartTool* tool : tools_) tool->End();
    SetTB(0);

    // Both pictures get back the normal pen in chart colour 18.
    NormalPen(controls_.Picture1(), ctx_.shell.ChartColours[18]);
    NormalPen(controls_.Picture2(), ctx_.shell.ChartColours[18]);
    cw.ChartCmdCode = ChartCommand::None;
    controls_.DefaultPointers();
    controls_.ShowModeLabel("", false);
    // Only while the text-note tool is armed: the note is discarded and the caption set again.
    if (Modes.TextArmed) {
        Modes.TextArmed = false;
        Modes.NoteText.clear();
        controls_.SetCaption(WindowCaption());
        controls_.DefaultPointers();
    }
}

void ChartWindowCore::SetModeLabel() {
    controls_.ShowModeLabel("", false);
}

void ChartWindowCore::SetTB(int index) {
    controls_.ShowToolbarPressed(index);
}

void ChartWindowCore::ShowStatus() {
    controls_.ShowStatusBar(Status);
}

void ChartWindowCore::SetStatusBar() {
    // Panel widths are worked out against the window's scale width.
    Status.SetStatusBar(kChartWindowScaleWidth);
    ShowStatus();
}

void ChartWindowCore::ClearStatusBar() {
    Status.ClearStatusBar();
    ShowStatus();
}

void ChartWindowCore::GridON() {
    Status.GridON(kChartWindowScaleWidth);
    ShowStatus();
}

void ChartWindowCore::GridOFF() {
    Status.GridOFF();
    ShowStatus();
}

void ChartWindowCore::FibON() {
    Status.FibON(kChartWindowScaleWidth);
    ShowStatus();
}

void ChartWindowCore::FibOFF() {
    Status.FibOFF();
    ShowStatus();
}

void ChartWindowCore::SetStatusText(int panel, const std::string& text) {
    // Panels outside 1 to kPanels are ignored.
    if (panel < 1 || panel > ChartStatusBar::kPanels) return;
    Status.Panel(panel).Text = text;
    ShowStatus();
}

std::string ChartWindowCore::WindowCaption() const {
    return ChartWindowCaption(ctx_.shell.ChtData);
}

// ---- the controls -----------------------------------------------------------

void ChartWindowCore::ShiftDateLimit(int step) {
    auto& cw = ctx_.chartwin;
    // The limit is shifted as "yyyymmdd" and shown in long form. The moved flag makes the next
    // TakeFinishDate keep it, and the same entry is then drawn again.
    const std::string moved = ShiftedDate(cw.DateLimitYMD, step);
    cw.DateLimit = LongDate(moved);
    cw.DateLimitYMD = moved;
    DateLimitMoved = true;
    ShowAgain();
}

void ChartWindowCore::ToggleZoomBox() {
    IPicture& pic = controls_.Picture1();
    const auto& colours = ctx_.shell.ChartColours;
    // ZoomMode toggles between 0 and 1. Arming sets a dotted rubber pen in colour 25 and clears
    // the points. Disarming restores the normal pen.
    if (Modes.ZoomMode == 0) {
        Modes.ToolArmed = true;
        ctx_.chartwin.ChartCmdCode = ChartCommand::ZoomBox;
        RubberPen(pic, DrawStyle::Dot, colours[25]);
        Modes.ZoomMode = 1;
        Modes.ResetPoints();
    } else if (Modes.ZoomMode == 1) {
        NormalPen(pic, colours[18]);
        Modes.ZoomMode = 0;
    }
}

void ChartWindowCore::Picture1_DragDrop(double x, double y, double frameWidth, double frameHeight) {
    // Example with x 300, y 200 and a frame 100 by 40: top 220, left 250. The place is saved as
    // "top,left", which ShowDateLimit reads back.
    const auto top = static_cast<float>(y + frameHeight / 2);
    const auto left = static_cast<float>(x - frameWidth / 2);
    controls_.MoveDateLimitFrame(top, left);
    controls_.ShowDateLimitFrame(true);
    SaveSetting(ctx_, "BDFrame", CStr(top) + "," + CStr(left));
    ShowAgain();
}

void ChartWindowCore::SetScrollBar() {
    auto& cw = ctx_.chartwin;
    // When Prepare declines, no dialog is shown and no flag is set.
    if (!Scroll.Prepare(ctx_)) return;
    cw.ScrollLimitOn = true;
    // True only while the modal dialog is up, and cleared on an exception too.
    cw.ScrollDialogUp = true;
    try {
        controls_.ShowScrollDialog();
        // After the dialog hides itself, the chart is drawn again with the limit chosen.
        ShowAgain();
    } catch (...) {
        cw.ScrollDialogUp = false;
        throw;
    }
    cw.ScrollDialogUp = false;
}

bool ChartWindowCore::ToolbarButtonClick(const std::string& key) {
    // The same entry again, as a chart of another type or period.
    struct Redrawn {
        const char* key;
        std::optional<ChartKind> type;  // kept when none
        std::optional<Period> period;
    };
    // "ref" keeps both the type and the period, so the same chart is simply drawn again.
    static constexpr Redrawn kRedrawn[] = {
        {"ref", {}, {}},
        {"bar", ChartKind::Bar, {}},
        {"cstick", ChartKind::Candlestick, {}},
        {"lne", ChartKind::Line, {}},
        {"pf", ChartKind::PointFigure, {}},
        {"dly", {}, Period::Daily},
        {"wky", {}, Period::Weekly},
        {"mly", {}, Period::Monthly},
    };
    for (const Redrawn& r : kRedrawn) {
        if (key != r.key) continue;
        // r is captured by value, so a show left waiting in RunShow still has its entry.
        RunShow([this, r] {
            SetTB(0);
            EndChtMode();
            auto& cw = ctx_.chartwin;
            // Lowered so that ShowChart draws the same entry.
            --cw.ListPos;
            if (r.type) cw.ChartType = *r.type;
            if (r.period) cw.ChartPeriod = *r.period;
            ShowChart();
        });
        return true;
    }
    if (key == "rev" || key == "fwd") {
        const bool forwards = key == "fwd";
        RunShow([this, forwards] {
            SetTB(0);
            EndChtMode();
            // Set before NextChart, which reads it to choose the direction.
            ctx_.chartwin.StepDirection = forwards ? 1 : 0;
            NextChart();
        });
        return true;
    }
    if (key == "auto") {
        // A second press ends every mode, the timer included.
        if (Modes.AutoStepOn) {
            SetTB(0);
            EndChtMode();
        } else {
            StartAutoStep();
        }
        return true;
    }
    // Any other key is left for the caller.
    return false;
}

bool ChartWindowCore::ChooseMultiOscSet(int set) {
    auto& cw = ctx_.chartwin;
    cw.MultiOscSet = set;
    SetTB(0);
    // Automatic stepping is stopped before the set is shown.
    if (Modes.AutoStepOn) EndChtMode();
    // On a point-and-figure chart, MultiOscOn and the host are left as they were.
    if (cw.ChartType == ChartKind::PointFigure) return false;
    cw.MultiOscOn = true;
    ctx_.osc.OscHost = OscHost::MultiOsc;
    return true;
}

void ChartWindowCore::StartAutoStep() {
    auto& cw = ctx_.chartwin;
    SetTB(kAutoButton);
    // Automatic stepping runs without the class filter.
    cw.ICFilterOn = false;
    cw.ICFilter.clear();
    cw.ChartCmdCode = ChartCommand::AutoStep;
    const std::string offered = OfferedInterval(ReadIni(ctx_, kChartsSection, "Auto"));
    const std::string prompt = std::string("Set interval between charts (0 - 60 seconds)") +
                               "\r\n\r\n" + (cw.ListNo == kFullList ? "All charts" : "");
    const std::string answer = ctx_.messages().InputBox(prompt, "Display Interval", offered);
    // A blank answer ends the mode without starting the timer.
    if (Trim(answer).empty()) {
        EndChtMode();
        return;
    }
    // Stored back as whole seconds: the offered "2.5" becomes 2, so the timer ticks every 2000 ms.
    const int seconds = IntervalSeconds(answer);
    WriteIni(ctx_, kChartsSection, "Auto", std::to_string(seconds));
    Modes.AutoStepOn = true;
    controls_.SetStepTimer(true, seconds * 1000);
    controls_.ShowModeLabel(kAutoStepNotice, true);
}

// ---- the mouse tools --------------------------------------------------------

void ChartWindowCore::AddTool(IChartTool& tool) {
    // Tools are not owned. They get events in the order they were added.
    tools_.push_back(&tool);
}

void ChartWindowCore::MouseDown(ChartPane pane, int button, int shift, double x, double y) {
    // The first tool that returns true takes the event, and later tools do not see it.
    for (IChartTool* tool : tools_)
        if (tool->MouseDown(pane, button, shift, x, y)) return;
}

void ChartWindowCore::MouseMove(ChartPane pane, int button, int shift, double x, double y) {
    for (IChartTool* tool : tools_)
        if (tool->MouseMove(pane, button, shift, x, y)) return;
}

void ChartWindowCore::MouseUp(ChartPane pane, int button, int shift, double x, double y) {
    for (IChartTool* tool : tools_)
        if (tool->MouseUp(pane, button, shift, x, y)) return;
}

void ChartWindowCore::KeyPress(int key) {
    for (IChartTool* tool : tools_)
        if (tool->KeyPress(key)) return;
}

}  // namespace vorn
