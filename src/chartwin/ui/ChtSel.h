#pragma once
// The chart selection "Chart Selection Menu", shown modally over the chart
// window by Chart Display and by the chart window's "new" button: a thin
// window over ChartSelection, which holds the boxes' values and handles
// every change, click and key.

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chartwin/ChartSelection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace vorn {

struct Context;
class IMenuHost;
class Chts;
class ChtOptions;

// What the chart selection gets from the shell's wiring: windows of the
// chart settings area, which this area cannot reach itself.
struct ChartSelectionLinks {
    // The band values of the current security (NameRec), modally; empty
    // while there is none: "Percentage Bands" then opens nothing.
    std::function<void()> showBands;
    // The chart defaults dialog for the selection (777), modally; its SAVE
    // sets the average box `index` (0 or 1) through `setAverage`.
    using SetAverage = std::function<void(int index, const std::string& caption, bool ticked)>;
    std::function<void(SetAverage setAverage)> showChartDefaults;
};

// One charting run: the chart window, the links, and the list chooser,
// which stays loaded (hidden) between showings of the selection.
class ChartSelectionRun {
public:
    ChartSelectionRun(Context& ctx, IMenuHost& host, ChartSelectionLinks links, Chts& chart);
    ~ChartSelectionRun();
    ChartSelectionRun(const ChartSelectionRun&) = delete;
    ChartSelectionRun& operator=(const ChartSelectionRun&) = delete;

    // Shows the selection modally over the chart window.
    void Show();
    // The chart window's "new": the tool modes end, then the selection.
    void NewChart();

    // The list chooser, loaded when it is not.
    ChtOptions& ListChooser();
    void UnloadListChooser();

    Context& ctx;
    IMenuHost& host;
    ChartSelectionLinks links;
    QPointer<Chts> chart;
    // Close was pressed: the chart window goes when the selection is down.
    bool closeChart = false;
    // The industry class picker; tests answer it here.
    std::function<std::optional<std::string>(QWidget& parent)> pickIndustryClass;

private:
    QPointer<ChtOptions> chooser_;
};

class ChtSel : public QDialog, private IChartSelectionWindows {
    Q_OBJECT
public:
    // Runs the load.
    ChtSel(ChartSelectionRun& run, QWidget* parent = nullptr);
    ~ChtSel() override;

    ChartSelection& Values() { return values_; }

    QLabel* Label8;  // the list's title
    QLineEdit* Text1;
    QLineEdit* Text2;
    QScrollBar* VScroll1;
    QLineEdit* Text5;
    QLineEdit* Text4;
    QCheckBox* Check16;
    QLineEdit* Text8;
    QComboBox* Combo1;  // type
    QComboBox* Combo4;  // period
    QLabel* Label4;
    QLineEdit* Text3;                       // spacing, with UpDown2
    std::array<QToolButton*, 2> UpDown2{};  // up, down
    QComboBox* Combo3;                      // bands
    QComboBox* Combo2;                      // oscillator
    QCheckBox* OAve1;
    QCheckBox* OAve2;
    QLineEdit* Text7;  // volumes
    QLineEdit* Text6;  // finish date
    QPushButton* OK;
    QPushButton* Command2;  // "Close"
    QPushButton* Command1;  // "Change List"
    QPushButton* Command6;  // "Change Folder"
    QPushButton* Command7;  // "Set Defaults"

    // The activation (also after each dialog it opened has closed).
    void Form_Activate();
    // Runs a handler of the selection guarded, then shows the boxes.
    void Run(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Build();
    void Connect();
    // The controls as the selection's values stand.
    void ShowBoxes();

    // IChartSelectionWindows
    void CloseSelection() override;
    void BringMainWindowToTop() override;
    void CloseChartWindow() override;
    void ShowListChooser() override;
    void CloseListChooser() override;
    void ShowChartDefaults() override;
    bool ShowBands() override;
    std::string ShowFinishDate() override;
    bool ShowNameSearch(NameSearch& search) override;
    std::optional<std::string> PickIndustryClass() override;
    bool ChangeFolder() override;

    ChartSelectionRun& run_;
    Context& ctx_;
    ChartSelection values_;
    bool unloading_ = false;
    bool showing_ = false;
};

}  // namespace vorn
