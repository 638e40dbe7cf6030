#pragma once
// The chart scroll dialog "Scroll Forwards / Backwards": a horizontal bar
// over the records of the current price file, the date of the position
// beside it, and OK, which takes the date as the chart's finish date. The
// chart window keeps it loaded and hidden between uses; its bar and label
// are the chart window's ChartScroll.

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;

namespace vorn {

struct Context;
class ChartScroll;

class VornScroll : public QDialog {
    Q_OBJECT
public:
    VornScroll(Context& ctx, ChartScroll& scroll, QWidget* parent = nullptr);

    QScrollBar* HScroll1;
    QLabel* Label2;         // "Stop chart at "
    QLabel* Label1;         // the date of the position
    QPushButton* Command1;  // OK

    // Shows the bar and the label as the chart window set them up.
    void Form_Load();
    void Command1_Click();

private:
    void ShowLabel();

    Context& ctx_;
    ChartScroll& scroll_;
    bool filling_ = false;
};

}  // namespace vorn
