#pragma once
// The chart window's working part, apart from its controls: its life cycle,
// the showing of the entry at the list position and the stepping through the
// chosen list, the drawing of the price chart with its standing oscillator,
// the automatic stepping, the tool modes and their ending, the status bar,
// the date-shift buttons and the hand-over to the scroll dialog.
//
// The Qt window (Chts) holds a core and implements the controls interface
// below; tests give the core recording pictures and a fake of the controls,
// so everything here runs headless.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chart/ChartDrawer.h"
#include "chart/ChartLayout.h"
#include "chart/SavedChart.h"
#include "chartwin/ChartScroll.h"
#include "chartwin/ChartStatusBar.h"
#include "chartwin/ChartTool.h"
#include "datafiles/Records.h"
#include "oscillators/AnalCore.h"

namespace vorn {

struct Context;

// The window's drawing scale: every place and size of its controls is in
// these units, whatever the window's size.
inline constexpr double kChartWindowScaleWidth = 640;
inline constexpr double kChartWindowScaleHeight = 454;
inline constexpr int kChartWindowHelpTopic = 410;

// The window variables of the tool modes (they live while the window is
// loaded). The tools keep further values of their own.
struct ChartToolModes {
    bool AutoStepOn = false;                                 // automatic stepping runs
    std::int16_t GridMode = 0, TrendMode = 0, ZoomMode = 0;  // 0 off, 1 on
    bool ToolArmed = false;  // a drawing tool waits for its first mouse press
    bool TextArmed = false;  // the text-note tool is armed
    std::string NoteText;    // the note being typed
    // The mouse tools' points (picture units) and the moving grid's
    // remembered line ends.
    double ToolStartX = 0, ToolStartY = 0, ToolEndX = 0, ToolEndY = 0;
    double PointerX = 0, PointerY = 0;
    double GridLeft = 0, GridBottom = 0;

    // The tool's points and the pointer back to 0; ResetPoints clears the
    // grid's ends as well.
    void ClearToolPoints();
    void ResetPoints();
    // A press with the tool armed: the start taken at the pointer, the tool
    // now drawing.
    void StartAtPointer();
};

// What the core needs of the window's controls.
class IChartWindowControls {
public:
    virtual ~IChartWindowControls() = default;

    // The price chart (Picture1), the oscillator panel (Picture2, element 0)
    // and the reversal key strip (Picture4).
    virtual IPicture& Picture1() = 0;
    virtual IPicture& Picture2() = 0;
    virtual IPicture& Picture4() = 0;

    // Fills the window's scale size (kChartWindowScale...), the heights of
    // the status bar and the toolbar and the controls' present places, in
    // the window's scale units; ApplyPanes places, sizes and shows them.
    virtual void ReadPanes(ChartPanes& panes) = 0;
    virtual void ApplyPanes(const ChartPanes& panes) = 0;

    // The date-limit frame Frame1: shown with its six date-shift buttons
    // enabled, or hidden with them disabled; and moved (scale units).
    virtual void ShowDateLimitFrame(bool shown) = 0;
    virtual void MoveDateLimitFrame(double top, double left) = 0;

    virtual void ShowStatusBar(const ChartStatusBar& bar) = 0;
    // Toolbar button `index` (from 1) shown pressed and the others raised; 0 raises all.
    virtual void ShowToolbarPressed(int index) = 0;
    // Timer1: enabled or not, every `intervalMs` (0 does not tick).
    virtual void SetStepTimer(bool enabled, int intervalMs) = 0;
    // Label1: its text, shown or hidden.
    virtual void ShowModeLabel(const std::string& text, bool visible) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Menu items by name (the window's menu table).
    virtual void SetMenuChecked(const std::string& item, bool checked) = 0;
    virtual void SetMenuVisible(const std::string& item, bool visible) = 0;
    // The mouse pointer over the price chart and the screen's pointer back to normal.
    virtual void DefaultPointers() = 0;
    // Shows the scroll dialog modally over the window (its bar and label
    // are the core's ChartScroll); returns when it has hidden itself.
    virtual void ShowScrollDialog() = 0;
    virtual void CloseScrollDialog() = 0;
    // The printer the print placement is worked out for; null when none.
    virtual IPrinter* Printer() = 0;
    // Whether the security details window is showing, and its closing.
    virtual bool DetailsWindowShowing() const { return false; }
    virtual void CloseDetailsWindow() {}
    // The oscillator settings box, modally: for the chart's oscillator it
    // draws the panel itself when confirmed; on a point-and-figure chart it
    // asks for the box value.
    virtual void ShowOscSettingsBox() {}
    // The second-chart dialog (not modal): its OK shows the chosen entry.
    virtual void ShowSecondChart() {}
};

class ChartWindowCore : public IChartView, public ISavedChartView, public IMultiOscChart {
public:
    ChartWindowCore(Context& ctx, IChartWindowControls& controls);
    ChartWindowCore(const ChartWindowCore&) = delete;
    ChartWindowCore& operator=(const ChartWindowCore&) = delete;

    // The window's controls (the mouse tools draw on its pictures).
    IChartWindowControls& Controls() { return controls_; }

    // ---- window variables ------------------------------------------------
    bool DrawSuspended = true;      // showing, drawing and resizing do nothing
    bool FramePosPending = false;   // the next date-limit frame goes where it was dragged last
    bool DateLimitMoved = false;    // a date-shift button moved the limit of this chart
    std::int16_t SavedSpacing = 0;  // the spacing before the swing chart was turned on
    ChartToolModes Modes;
    ChartStatusBar Status;
    ChartScroll Scroll;  // the scroll dialog's bar and label

    // ---- life cycle ------------------------------------------------------
    // The window is loaded, made active again, resized.
    void Open();
    void OnActivated();
    void OnResized();
    // Before the window closes; `byUser` when the user closed it from its
    // title bar (which also closes its companion windows and gives the main
    // window's menus back).
    void BeforeClose(bool byUser);
    // The window has closed.
    void OnClosed();

    // ---- commands of other windows -------------------------------------
    // Shows the entry after ListPos (the hidden show-next button).
    void ShowNext();
    // Ends every tool mode and shows the current entry again (the hidden
    // redraw button); nothing while no chart was shown.
    void Redraw();
    // Shows the current entry again, leaving the tool modes as they are.
    void ShowAgain();
    // A tick of the stepping timer (Timer1): the next entry. A tick that comes while
    // a chart is being shown is dropped.
    void OnAutoStepTick();

    // ---- controls of the window ----------------------------------------
    // The date-shift buttons (step 0 to 5, Command31): the limit of this
    // chart moved by that step.
    void ShiftDateLimit(int step);
    // The "Clip" button (Command1): the zoom box armed or disarmed.
    void ToggleZoomBox();
    // The date-limit frame (frameWidth by frameHeight) dropped on the price
    // chart at (x, y): its left half a width left of x, its top half a height
    // below y; the place is stored (BDFrame) and the chart shown again.
    void Picture1_DragDrop(double x, double y, double frameWidth, double frameHeight);
    // Tools > Chart Scroll Bar: the scroll dialog, then the chart again.
    void SetScrollBar();
    // The toolbar buttons of showing and stepping ("ref", "rev", "fwd",
    // "bar", "cstick", "lne", "pf", "dly", "wky", "mly", "auto"); false for
    // any other key.
    bool ToolbarButtonClick(const std::string& key);
    // The buttons "mo1" and "mo2": set 1 or 2 chosen; true when the
    // multi-oscillator window is to show it (not for a point-and-figure chart).
    bool ChooseMultiOscSet(int set);

    // ---- the mouse tools -------------------------------------------------
    // Adds a tool (not owned); the pictures' events go to the tools in order.
    void AddTool(IChartTool& tool);
    void MouseDown(ChartPane pane, int button, int shift, double x, double y);
    void MouseMove(ChartPane pane, int button, int shift, double x, double y);
    void MouseUp(ChartPane pane, int button, int shift, double x, double y);
    void KeyPress(int key);

    // ---- procedures the tools, menus and toolbar call --------------------
    void EndChtMode();
    void SetModeLabel();
    void SetTB(int index);
    void SetStatusBar();
    void ClearStatusBar();
    void GridON();
    void GridOFF();
    void FibON();
    void FibOFF();
    // The status bar's panel n (from 1) reads `text`.
    void SetStatusText(int panel, const std::string& text);
    // Lays the window out for the price chart alone, or with the oscillator panel.
    void LayOutChart();
    void LayOutChartWithPanel();
    // Draws the price chart from the chart state.
    void DrawPriceChart();
    // Draws the oscillator of OscCode into the panel; false for a code without
    // one. A price chart that carries the last panel's lines is drawn afresh first.
    bool DrawPanel();
    // The reversal key strip drawn and shown (on a bar chart), or hidden.
    void ShowReversalKey(bool shown);
    // Empties the user-lines file (the lines drawn on the chart on screen).
    void EmptyUserLines();
    // Runs `show` as one show: a show asked for while another runs waits
    // until that one has ended (the last one asked for runs).
    void RunShow(const std::function<void()>& show);
    bool Showing() const { return showing_; }

    // ---- the chart drawer's view of the window (IChartView) -------------
    IPicture& ChartPicture() override;
    IPicture* OscPane() override;
    void SetScrollRange(std::int16_t last) override;
    IPrinter* Printer() override;
    void AskSecondChart() override;
    BoxValueAnswer AskBoxValue(float offered) override;

    // ---- the saved chart's view of the window (ISavedChartView) ---------
    void SetChartLayout() override;

    // ---- the multi-oscillator window's view of the window (IMultiOscChart)
    IPicture& PricePicture() override;
    IPicture* ShownOscPanel() override;
    void RedrawChart() override;

private:
    void ShowChart();
    void NextChart();
    void DrawChtOsc();
    void FindNextChtIC(bool forwards);
    // Reads the chosen list's files and counts them.
    void OpenLists();
    // Reads the entry at ListPos into NameRec (and ChartListRec) and sets
    // DataFile; an entry of a chart list whose code is no longer in the name
    // file is passed over in the given direction. False when the list names
    // no security (after a message).
    bool ReadEntry(bool forwards);
    void NoEntries();
    // ListPos back into 1 to `count`, with a beep.
    void WrapPosition(std::int32_t count);
    void ShowDateLimit();
    // The chart ends at the finish date, unless a date-shift button moved
    // the limit of this chart.
    void TakeFinishDate();
    void DefaultPrintPlacement();
    void StartAutoStep();
    std::string WindowCaption() const;
    void ShowStatus();

    Context& ctx_;
    IChartWindowControls& controls_;
    ChartPanes panes_;
    std::vector<IChartTool*> tools_;
    std::string nameBytes_;                   // the name file, read at each show
    std::vector<ChartListRecord> listItems_;  // the chosen chart list
    bool showing_ = false;
    std::function<void()> waiting_;  // a show asked for during a show
};

// The caption of the chart window: the program's title, "CHARTS" and the data folder.
std::string ChartWindowCaption(const std::string& chtData);

}  // namespace vorn
