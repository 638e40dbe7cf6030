#pragma once
// The security details window: one security's imported details as a list of
// label and value, with its last price and yield, under its name and
// industry class. Opened beside the chart for the chart's security (mode
// 90), or modally by the fundamentals table to pick the column copied into
// the name file (mode 95); another code can be typed and Enter pressed.

#include <QDialog>
#include <string>

#include "details/SecurityDetails.h"
#include "details/StockDetails.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorn {

struct Context;

class StockInf : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 230;

    // `table` is the fundamentals grid the transfer mode reads (may be null).
    StockInf(Context& ctx, const IDetailsTable* table = nullptr, QWidget* parent = nullptr);
    ~StockInf() override;

    QLabel* Label1;       // "Code"
    QLineEdit* Text1;     // the code box
    QLabel* Label2[2];    // the name line and the class line
    QTreeWidget* ListView1;  // "Description", "Value"

    // The close of the last code looked up (this window's own).
    float LastClose() const { return lastClose_; }
    int DetailLabelCount() const { return labels_.count; }

    void Form_Load();
    // By CallerCode: looks up the chart's code (90) or the table's (95), or
    // closes the window (9898).
    void Form_Activate();
    // Looks up the code in the code box and shows it.
    void GetStockDetails();
    void ListView1_ItemClick(QTreeWidgetItem* item);

    // The design size of the inner area, which a new frame takes.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void LayOut();
    // The room the window has: the child area, else the screen's free area.
    QSize Room() const;
    // Brings the window within its room and centres it there.
    void PlaceInRoom();
    // Widens the columns and, within its room, the window until every
    // label and value shows whole; a window that grows is centred again.
    void ShowValuesWhole();
    void Form_QueryUnload();
    void Form_Unload();

    Context& ctx_;
    const IDetailsTable* table_;
    DetailLabels labels_;
    float lastClose_ = 0;
    bool unloaded_ = false;
    bool activating_ = false;
    bool layoutApplied_ = false;  // column widths kept or fitted
};

}  // namespace vorn
