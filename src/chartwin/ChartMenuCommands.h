#pragma once
// The chart window's menu commands: printing, saving and showing saved
// charts, the overlays' toggles, the second chart (superimposed or split
// screen), the parabolic and on-balance volume, the swing chart, the
// oscillator panel picked from the Oscillators menu, and what the window
// does around the dialogs it opens. The dialogs are reached through the
// small interface below; the Qt window implements it and tests give a fake,
// so every command runs headless.

#include <cstdint>
#include <string>

#include "chart/PrintChart.h"

namespace vorn {

struct Context;
struct ChartSettingsState;
class ChartWindowCore;

// The dialogs of the chart window's menus and toolbar, each shown modally
// unless said.
enum class ChartDialog {
    ChartDefaults,  // ChtDef, opened with ChartCmdCode 888
    Colours,        // ColNew
    Fonts,          // ChtFonts
    PageSetup,      // Page
    StockDetails,   // StockInf, not modal
};

class IChartCommandWindows {
public:
    virtual ~IChartCommandWindows() = default;
    // Shows the dialog and returns when it has closed (at once for one that
    // is not modal). A dialog that changes the chart has it drawn again.
    virtual void Open(ChartDialog which) = 0;
    // The save-file dialog with its caption, folder (no final "\") and the
    // name offered: the path chosen, "CANCEL" or "NOGOOD".
    virtual std::string SaveFileDialog(const std::string& caption, const std::string& folder,
                                       const std::string& fileName) = 0;
    // The file-open dialog: the file chosen, "" when cancelled.
    virtual std::string OpenFileDialog(const std::string& title, const std::string& folder,
                                       const std::string& filter) = 0;
    // The print dialog: PrintCopies, and CancelRequested when closed without printing.
    virtual void PrintDialog() = 0;
    // Where the copies of one print command go (one choice for the command).
    virtual ChartPrinterFor Printers() = 0;
    virtual IPrintingWindow& PrintingWindow() = 0;
};

// Whether the parameters of an oscillator are within their limits for the
// chart's period (the daily ones, or the weekly twins for weekly and
// monthly charts): periods 1 to 200, D and X 0 to 200. Codes without
// parameters pass.
bool OscParametersValid(const ChartSettingsState& cs, const std::string& code, bool daily);

class ChartMenuCommands {
public:
    ChartMenuCommands(Context& ctx, ChartWindowCore& core, IChartCommandWindows& windows);

    // Runs the command of a menu item ("cmGridLines"); false for an item
    // without one here.
    bool MenuItem(const std::string& name);

    // ---- File ---------------------------------------------------------------
    void SaveChartAs();
    void ShowSavedChartFile();
    void PageSetup();
    void PrintChart();

    // ---- Tools --------------------------------------------------------------
    void Superimpose();
    void SplitScreen();
    void Indicators();
    void GridLines();
    void OutsideDays();
    void RemoveAllTrendlines();
    void PFAuto();

    // ---- Oscillators ----------------------------------------------------------
    // An oscillator item: the tool modes end, OscCode := code, then StartOscillator.
    void Oscillator(const std::string& code);
    // The oscillator of OscCode: the settings box when it is wanted, else ShowOscPanel.
    void StartOscillator();
    // Checks the oscillator's parameters and draws its panel.
    void ShowOscPanel();
    void MultipleAverages();
    void OnBalanceVolume();
    void Parabolic(bool onAverage);
    void Swing();

private:
    // Clears the price chart and draws it without the oscillator panel.
    void DrawPriceChart();
    // Copies the drawing record to the saved chart's path; false after a message.
    bool CopyRecord(const std::string& path);
    bool PointFigure() const;
    void Check(const std::string& item, bool checked);

    Context& ctx_;
    ChartWindowCore& core_;
    IChartCommandWindows& windows_;
};

}  // namespace vorn
