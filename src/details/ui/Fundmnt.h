#pragma once
// The fundamentals table ("Fundamentals"): every security's imported details
// as one grid row, the header file's labels as headings. Columns are sized
// and hidden (both kept in the user store); the Display menu changes the
// display size and shows or hides columns; the Options menu adds the price
// and yield columns, puts the highlighted rows into chart list Z and copies a
// column into the name file's Other Details. The main menus stay locked
// while it is open.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "details/StockDetails.h"
#include "platform/qt/Grid.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vorn {

struct Context;

// What the table opens of other areas and of its own.
struct FundmntLinks {
    std::function<void()> chooseZoom;  // the grid zoom dialog, modally
    // The details window, modally, for the name-file transfer (CallerCode 95).
    std::function<void(const IDetailsTable& table)> showStockDetails;
};

class Fundmnt : public QWidget, public IDetailsTable {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 230;

    Fundmnt(Context& ctx, FundmntLinks links, QWidget* parent = nullptr);
    ~Fundmnt() override;

    QMenuBar* MenuBar;
    QMenu* mnFL;
    QAction* mnClse;
    QMenu* mnFrm;
    QAction* mnCngDisp;
    QAction* mnSeeAll;
    QAction* mnHdCol;
    QMenu* mnOpts;
    QAction* mnYCP;
    QAction* mnScanList;
    QAction* mnInGrp;
    QAction* mnUpName;
    Grid* SS1;

    // The window state.
    int SelFirstCol = 0, SelLastCol = 0;
    int YieldSortClicks = 0;
    // The column count of the header file (0 until it is read).
    int DetailColumns() const { return detailColumns_; }

    void Form_Load();
    // Closes the window when CallerCode asks it (9898).
    void Form_Activate();
    void SS1_Click(int row, int col);
    void SS1_SelChange();
    void SS1_RClick(int row, int col, const QPoint& globalPos);
    void mnClse_Click();
    void mnCngDisp_Click();
    void mnSeeAll_Click();
    void mnHdCol_Click();
    void mnYCP_Click();
    void mnScanList_Click();
    void mnInGrp_Click();
    void mnUpName_Click();

    // IDetailsTable: the grid as the details window reads it.
    std::string ActiveCode() const override;
    int Cols() const override { return SS1->Cols(); }
    std::string Heading(int col) const override { return SS1->Text(0, col); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FillGrid();
    void FormatCells(int top, int left, int bottom, int right);
    int AddColumns(const std::vector<std::string>& headings);
    void Reorder(const std::vector<int>& order);
    std::vector<std::string> ColumnTexts(int col) const;
    void Form_QueryUnload();

    Context& ctx_;
    FundmntLinks links_;
    int detailColumns_ = 0;
    bool unloaded_ = false;
};

}  // namespace vorn
