#pragma once
// "Chart Scan 1 - Prices / Oscillators": the criteria of the first chart scan
// (price range, percentage rise or fall, category, industry class, warrants,
// five oscillators and the kinds of signal) and its results grid, which the
// user sorts, deletes from and prints. Closing the window stores the hits of
// its last scan as chart list Z and keeps the criteria and column widths.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/WorkWindow.h"
#include "scans/ChartScanCriteria.h"
#include "settings/ui/PrintCommand.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;
class Grid;
class IMenuHost;

class chtScan1 : public QWidget, public IWorkWindow {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 500;

    chtScan1(Context& ctx, IMenuHost& host, QWidget* parent = nullptr);
    ~chtScan1() override;

    QLabel* Label1;
    QLabel* Label8;     // the date of the prices scanned
    QCheckBox* Check7;  // price range
    QLineEdit* Text3;   // lowest price
    QLineEdit* Text2;   // highest price
    QCheckBox* Check1;  // rise
    QLineEdit* Text1;
    QCheckBox* Check15;  // fall
    QLineEdit* Text6;
    QCheckBox* Check8;  // category
    QLineEdit* Text4;
    QCheckBox* Check14;  // industry class
    QLineEdit* Text5;
    QCheckBox* Check16;     // skip warrants
    QCheckBox* Check2;      // Stochastic
    QCheckBox* Check3;      // Williams %R
    QCheckBox* Check5;      // Rate of Change
    QCheckBox* Check6;      // Momentum
    QCheckBox* Check13;     // RSI
    QCheckBox* Check9;      // OB
    QCheckBox* Check12;     // Cut OB
    QCheckBox* Check10;     // OS
    QCheckBox* Check11;     // Cut OS
    QPushButton* Command1;  // Proceed
    QPushButton* Command2;  // Close
    QPushButton* Command3;  // Print
    Grid* SS1;

    // True while the last scan's hits are not in the grid (list Z is then
    // left alone at closing).
    bool NoHits = true;

    // Places and fills the window: the stored widths and criteria.
    void Form_Load();
    // IWorkWindow: the child area's height, the grid to the bottom.
    void Fit() override;

    // The selections as the boxes hold them, and back.
    Scan1Selections Selections() const;
    void SetSelections(const Scan1Selections& s);

    void Command1_Click();  // Proceed
    void Command3_Click();  // Print
    void Text5_DblClick();
    void Text5_LostFocus();
    void SS1_RClick(int row, int col);
    void SortByPercentage();
    void FmtRow(int row);

    // The Print button's dialogs and printers.
    PrintCommand printCommand;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void RunScan(const ScanCriteria& c);
    void EnableBoxes();
    void ApplyStoredWidths();
    void SetHeadings();
    void Form_QueryUnload();
    void Form_Unload();
    QFont ChartFont() const;

    Context& ctx_;
    IMenuHost& host_;
    QObject* classFilter_ = nullptr;
    bool running_ = false;
    bool unloaded_ = false;
};

// "Chart Scan &1 - Prices / Oscillators": reloads the oscillator periods and
// shows the window (brought forward when it is open).
void ShowChartScan1(Context& ctx, IMenuHost& host);

}  // namespace vorn
