#pragma once
// "Remove Adjustment": undoes the latest adjustments of the security shown
// in the adjustment window, one by one.

#include <QWidget>

class QLabel;
class QPushButton;

namespace vorn {

struct Context;
class IAdjustWindows;

class AdjustR : public QWidget {
    Q_OBJECT
public:
    AdjustR(Context& ctx, IAdjustWindows& windows);

    QLabel* Text1;
    QLabel* Text2;
    QPushButton* Command1;  // "Proceed"
    QPushButton* Command2;  // "Close"

    void Command1_Click();
    void Command2_Click();

private:
    Context& ctx_;
    IAdjustWindows& windows_;
};

}  // namespace vorn
