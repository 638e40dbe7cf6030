#pragma once
// The price data grid: every record of one security's price file, one row a
// day, oldest first. The user corrects prices, volumes, dates and
// descriptions in place and saves the grid back to the price file; nothing
// reaches the file before a save. The window fills the main window's child
// area.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "common/WorkWindow.h"
#include "platform/qt/Grid.h"
#include "pricedata/PriceGrid.h"
#include "pricedata/PriceReport.h"
#include "pricedata/ui/PriceDataLinks.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;

namespace vorn {

struct Context;

class DataForm : public QWidget, public IWorkWindow, public IPriceGrid {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 300;

    // `dataFile` is the price file shown and saved (the window keeps it);
    // `name` heads the status bar. The opener places the window, then runs
    // Form_Load.
    DataForm(Context& ctx, PriceDataLinks links, std::string dataFile, std::string name,
             QWidget* parent = nullptr);
    ~DataForm() override;

    Grid* SS1;
    QStatusBar* StatusBar1;
    QProgressBar* ProgressBar1;
    QMenuBar* MenuBar;
    QMenu* mnuFile;
    QMenu* mnuEdit;
    QAction* nmSave;
    QAction* nmPage;
    QAction* nmPrint;
    QAction* nmClose;
    QAction* nmDelete;
    QAction* nmSort;
    QAction* nmAdjVol;
    QAction* dmDisp;

    // True when the grid differs from the price file as far as the window knows.
    bool DataChanged = false;
    const std::string& DataFile() const { return dataFile_; }

    // Sizes the window to the main window's child area, at its top-left corner.
    void FitAtCorner();
    // IWorkWindow: the main window's resize sizes it to the child area.
    void Fit() override;

    void Form_Load();
    void ShowData();
    // Writes the grid to the price file; true when it was written.
    bool SaveData();

    void nmSave_Click();
    void nmPrint_Click();
    void nmClose_Click();
    void nmDelete_Click();
    void nmSort_Click();
    void nmAdjVol_Click();
    void dmDisp_Click();
    bool SS1_EndEdit(int row, int col, const std::string& text);
    void SS1_RClick(int row, int col, const QPoint& globalPos);
    void SS1_HeadingClick();

    // Pops up a menu at a screen point and returns when it closes.
    std::function<void(QMenu&, const QPoint&)> popUp;
    // Runs a dialog modally.
    std::function<void(QDialog&)> runModal;
    // File, Print: its dialogs and printers.
    PrintCommand printCommand;

    // IPriceGrid: the grid's texts.
    int RowCount() const override;
    void ReadRow(int row, PriceRow& out) const override;
    std::string Text(int row, int col) const override;
    void SetText(int row, int col, const std::string& text) override;
    void DeleteRows(int first, int last) override;
    void Refill(const std::vector<PriceRecord>& recs) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Form_QueryUnload();
    void Form_Unload();
    void ApplyStoredWidths();
    void StoreWidths();
    void FillRows(const std::vector<PriceRecord>& recs);
    void EnterKey();

    Context& ctx_;
    PriceDataLinks links_;
    std::string dataFile_;
    std::string name_;
    bool unloaded_ = false;
};

}  // namespace vorn
