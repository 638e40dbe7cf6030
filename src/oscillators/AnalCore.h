#pragma once
// The multi-oscillator window's working part, apart from its controls: the
// set shown, the draw run that has the oscillator procedures draw one panel
// each below the chart in the drawing record, the moving line across the
// panels, the set switch, printing and the way back to the chart window.
//
// The Qt window (Anal) holds a core and implements the controls interface;
// tests give the core recording pictures and fakes, so it runs headless.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/PrintChart.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;

// The chart window as the multi-oscillator window sees it.
class IMultiOscChart {
public:
    virtual ~IMultiOscChart() = default;
    // The price chart's picture (its size places and sizes the print).
    virtual IPicture& PricePicture() = 0;
    // The chart's own oscillator panel while it is shown under the chart;
    // null otherwise.
    virtual IPicture* ShownOscPanel() = 0;
    // Draws the current chart again (the chart window's redraw command).
    virtual void RedrawChart() = 0;
};

inline constexpr int kAnalPanels = 5;
inline constexpr int kAnalHelpTopic = 410;

// What the core needs of the window's controls. Places and sizes are in the
// window's scale units: its inner pixels below the menu bar.
class IAnalControls {
public:
    virtual ~IAnalControls() = default;
    // Picture2(index), 0 to 4.
    virtual IPicture& Panel(int index) = 0;
    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;
    // Shows a panel across the window from `top`, `height` high; its picture
    // takes that size. Or hides it.
    virtual void PlacePanel(int index, double top, double height) = 0;
    virtual void HidePanel(int index) = 0;
    virtual void SetBackColour(Colour c) = 0;
    virtual std::string Caption() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The caption of the set switch (amSAn2).
    virtual void SetSwitchCaption(const std::string& caption) = 0;
    // The window's own commands (its menu) usable or not.
    virtual void EnableCommands(bool enabled) = 0;
    // Hides the window (before the chart is drawn again), and unloads it.
    virtual void Hide() = 0;
    virtual void CloseWindow() = 0;
    // The set-up dialog MultiOsc, modally.
    virtual void ShowSetup() = 0;
    // The Print dialog PrintVorn, modally.
    virtual void ShowPrintDialog() = 0;
    // Where the documents of one print command go.
    virtual ChartPrinterFor Printers() = 0;
};

class AnalCore : public IPrintingWindow {
public:
    AnalCore(Context& ctx, IAnalControls& controls, IMultiOscChart& chart);
    AnalCore(const AnalCore&) = delete;
    AnalCore& operator=(const AnalCore&) = delete;

    // ---- window variables ------------------------------------------------
    std::vector<std::string> SetNames;  // the names of the set shown, trimmed
    int SetCount = 0;                   // panels drawn
    float RecordBase = 0;               // recorded y where the panels begin
    int GridMode = 0;                   // 1 while the moving line is on
    float GridX = 0;                    // x of the moving line
    bool CloseOnActivate = false;       // a set other than 1 or 2 was asked for
    std::string SwitchCaption = "Show &Multi-Oscillator 2";

    // ---- life cycle ------------------------------------------------------
    // The window is loaded, made active again.
    void Open();
    void OnActivated();
    // Before the window unloads; `byUser` when by its close box, which
    // returns to the chart window as Close does.
    void BeforeClose(bool byUser);
    void OnClosed();

    // ---- commands --------------------------------------------------------
    // Reads the set of MultiOscSet, the switch's caption and RecordBase.
    void FillList();
    // The draw run (the hidden draw button, Command2). A run asked for while one runs
    // follows it.
    void DrawPanels();
    bool Running() const { return running_; }
    // Clears the five panels.
    void ClearPanels();
    // Return (amRet): back to the chart window.
    void BackToChart();
    // Print (ampnt): the panels printed, then back to the chart window.
    void PrintPanels();
    // The set switch (amSAn2): the other multi-oscillator set drawn.
    void SwitchSet();
    // Grid (amGrid): the moving line armed over the panels.
    void StartMovingLine();
    // The mouse over a panel (Picture2): only its x counts.
    void TrackMovingLine(double x);
    // A click on a panel: the moving line taken off.
    void DropMovingLine();

    // IPrintingWindow
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;

private:
    void DrawRun();
    void LayOutPanels();
    void DrawPanel(const std::string& name, int index);
    // The moving line at x in every panel shown, when x lies in the panels' frame.
    void GridLine(double x);
    // The drawing record before and after a run.
    void TakeBackLastRun();
    void KeepRun();
    // Hides the window, draws the chart again and unloads the window.
    void ReturnToChart();

    Context& ctx_;
    IAnalControls& controls_;
    IMultiOscChart& chart_;
    int shown_ = 0;  // panels laid out by the last run
    bool running_ = false;
    bool runAgain_ = false;
    // What the last run appended to the drawing record, and the record's
    // length after it; where this run's lines begin (-1: not recorded).
    std::string lastRun_;
    std::size_t lastEnd_ = 0;
    std::int64_t runStart_ = -1;
};

// The caption of a run: the security's code (six characters) and the set.
std::string AnalCaption(const std::string& code, int set);

}  // namespace vorn
