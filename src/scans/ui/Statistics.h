#pragma once
// The top movers window ("Top Movers by Percentage"): the filter options,
// the number of rows a side, and the grid of the latest day's largest rises
// and falls with the market's counts below them. It zooms, prints and keeps
// its column widths. It does not lock the main window's menus.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Progress.h"
#include "platform/qt/Grid.h"
#include "scans/TopMovers.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;
class IPrinter;

// What the window opens of other areas.
struct StatisticsLinks {
    std::function<void()> chooseZoom;  // the grid zoom dialog, modally
    std::function<void()> pageSetup;   // the page set-up of printed lists, modally
};

class Statistics : public QWidget, private ITaskBox {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 205;

    Statistics(Context& ctx, StatisticsLinks links, QWidget* parent = nullptr);
    ~Statistics() override;

    QMenuBar* MenuBar;
    QMenu* nmFile;
    QAction* nfPage;
    QAction* nmPrint;
    QAction* nmQuit;
    QAction* mnDisp;
    QAction* mnUpStats;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> Option1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;  // Cancel, while a pass runs
    Grid* SS1;

    // The state of the last pass: kept until a filter option is chosen.
    bool StatsReady = false;
    StatsFilter Filter = StatsFilter::FullyPaid;
    const MoverPass& LastPass() const { return pass_; }

    // File, Print: its printer.
    PrintCommand printCommand;

    void Form_Load();
    void mnUpStats_Click();
    void Option1_Click(int index);
    void mnDisp_Click();
    void nfPage_Click();
    void nmPrint_Click();
    // One copy of the print: the grid within the list margins, as one document.
    void PrintCopy(IPrinter& printer);
    void nmQuit_Click();
    void SS1_HeadingClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowStats(int topCount);
    void SetUpGrid();
    void ApplyStoredWidths();
    void StoreWidths();
    void Form_Unload();

    // ITaskBox: the pass's progress on the window's own bar and status line.
    void Show(const std::string& caption) override;
    void SetLabel(int index, const std::string& text) override;
    void SetRange(int min, int max) override;
    void SetValue(int value) override;
    void Close() override;
    bool IsShown() const override;

    Context& ctx_;
    StatisticsLinks links_;
    MoverPass pass_;
    bool running_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
