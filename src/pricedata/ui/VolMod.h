#pragma once
// The data modification dialog ("Data Modification"): multiplies or divides
// one column (Open, High, Low, Close or Volume) of the grid rows selected when
// it opened (SelFirstRow to SelLastRow) by 10 or 100. It changes the grid's
// texts only. Modal; every PROCESS applies the factor again.

#include <QDialog>
#include <array>

#include "pricedata/PriceGrid.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class VolMod : public QDialog {
    Q_OBJECT
public:
    // Runs the load: the rows from SelFirstRow and SelLastRow, the item from
    // the column last right-clicked (AdjustColumn).
    VolMod(Context& ctx, IPriceGrid& grid, QWidget* parent = nullptr);

    // "Open", "High", "Low", "Close", "Volume": at most one ticked.
    std::array<QCheckBox*, 5> Check1;
    // "x 10", "x 100", "/ 10", "/ 100".
    std::array<QRadioButton*, 4> Option1;
    QLabel* Label1;         // what the chosen item does
    QLabel* Label2;         // "Record/s selected"
    QLabel* Label3;         // the rows
    QLabel* Label4;         // "Item to adjust"
    QPushButton* Command1;  // "PROCESS"
    QPushButton* Command2;  // "Close"

    // The grid column to change (3 Open to 7 Volume, 0 none) and the factor.
    int ItemColumn = 0;
    int FactorIndex = 0;

    void Form_Load();
    // The handling of a tick given or taken away, by the user or the program.
    void Check1_Click(int index);
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void done(int result) override;

private:
    Context& ctx_;
    IPriceGrid& grid_;
};

}  // namespace vorn
