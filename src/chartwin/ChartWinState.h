#pragma once
// Process-wide values of the chart window and chart selection: the chart
// state (list, position, type, period, spacing, oscillator, averages, bands,
// finish date, second chart) and the window's modes.

#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"
#include "datafiles/Records.h"

namespace vorn {

class IChartWindow;

struct ChartWinState {
    // List and position
    std::int16_t ListNo = 1;   // 1 the name file, 2 to 11 the lists A to K (no I), 12 list Z
    std::int16_t ListPos = 0;  // 1-based position in the chosen list; 0 before a chart
    bool ICFilterOn = false;   // stepping through the name file visits one class or group only
    std::string ICFilter;      // that class (three digits) or group (ending in "0")
    std::int16_t StepDirection = 0;  // last toolbar step: 1 forwards, 0 backwards
    ChartListRecord ChartListRec;    // the last chart-list record read

    // Chart kind and overlays
    // Stored as "B", "C", "L", "P" and "A", "W", "M" (ChartKindOf, PeriodOf).
    ChartKind ChartType = ChartKind::Bar;
    Period ChartPeriod = Period::Daily;
    std::int16_t Spacing = 0;  // x distance between plotted bars; point and figure: the reversal
    std::int16_t Bands = 0;    // 0 none, 1 percentage bands, 2 Bollinger bands
    bool VolumeWanted = true;
    bool VolumeShown = true;
    bool ReversalsOn = false;  // reversal markers and their key strip on bar charts
    bool OutsideDays = false;  // outside days highlighted on bar charts
    bool ShowMMA = false;      // the multiple moving averages are drawn
    bool SwingOn = false;      // drawn as a swing chart
    std::string SwingType;     // "NORM", "XDay", "XPoint", "XPointAuto"
    double SwingX = 0;         // the X of the "XDay" and "XPoint" methods
    bool PFAuto = false;       // the point-and-figure box value is worked out automatically
    float PFBoxValue = 0;      // point-and-figure box value in use; 0 = not yet set

    // Oscillator
    std::string OscCode;      // drawn with the chart on screen; empty when none
    std::string PrevOscCode;  // the one chosen in the chart selection
    bool AutoOsc = false;     // a panel is drawn with every chart
    bool SlowStoch = false;
    vorn::OscHost OscHost = vorn::OscHost::ChartWindow;  // the window the chart's panel is in
    bool MultiOscOn = false;  // the multi-oscillator window shows the current security
    std::int32_t MultiOscSet = 1;
    bool ChtSelShowing = false;  // the chart selection is up over the chart window
    // 0 makes the chart selection's next load read the chart settings afresh
    // (Chart Display sets it); 1 once it has.
    std::int16_t ChtSelLoaded = 0;

    // The chart selection's values that outlive it
    ChartKind PickedType = ChartKind::Bar;  // type last picked other than bar; Bar for none
    bool FillingBoxes = false;  // the selection fills its boxes: "Percentage Bands" opens nothing
    bool ListChosen = false;    // the list chooser picked a list: the selection loads it
    std::string ListTitle;      // title of the chosen list as the selection shows it

    // Finish date and date limit
    bool FinishDateSet = false;
    std::string FinishDate;     // as chosen ("d/m/yy" or "dd/mm/yyyy")
    std::string FinishDateYMD;  // the same as "yyyymmdd"; empty for none
    std::string DateLimit;      // date of the last bar to draw, as shown
    std::string DateLimitYMD;   // "yyyymmdd", compared with record dates as numbers
    bool ScrollLimitOn = false;

    // The scroll dialog's hand-over: the price file whose dates it holds
    // (trimmed, "" for none), their count and the position taken last.
    // ScrollLimitOn: the limit came from the scroll dialog; the next step drops it.
    std::string ScrollFile;
    std::int16_t RecordCount = 0;
    std::int16_t ScrollPos = 1;
    bool ScrollBusy = false;      // the bar is being set up: its change shows nothing
    bool ScrollDialogUp = false;  // the chart window shows the scroll dialog

    // Second chart
    bool SplitScreen = false;            // split screen requested
    std::int16_t SplitHalf = 0;          // half being drawn: 0 none, 1 upper, 2 lower
    bool SplitScreenOn = false;          // the chart on screen was drawn as a split screen
    bool SuperimposeOn = false;          // the chart on screen was drawn superimposed
    PairMode Pair = PairMode::Ordinary;  // the chart of a superimposed pair being drawn

    // The zoom box the zoom window enlarges (price-chart units; left <=
    // right, top <= bottom).
    double ZoomLeft = 0, ZoomTop = 0, ZoomRight = 0, ZoomBottom = 0;

    // Commands and modes
    ChartCommand ChartCmdCode = ChartCommand::None;  // the chart window's last command
    bool RecordingOff = false;      // nothing is appended to the drawing record while true
    // The drawing record's length when the price chart was last recorded
    // (-1: none): an oscillator panel drawn afresh replaces the steps after it.
    std::int64_t PanelRecordStart = -1;
    bool AnalAutoRedraw = false;    // the multi-oscillator window is drawing (wide picture)
    bool SavedChartShown = false;   // the picture shows a saved chart
    std::string SavedChartFile;     // the saved chart (".cht") last chosen or saved

    // The chart window while it is loaded (null otherwise): the windows that
    // redraw the chart or step through the list reach it here.
    IChartWindow* Window = nullptr;

    // The chart's kind as the engine takes it.
    ChartKind Kind() const { return ChartType; }
};

}  // namespace vorn
