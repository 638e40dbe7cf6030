#pragma once
// "Record Types to Check": four ticks for the record types 1, 2, 4 and 5;
// "Proceed" keeps them in the process-wide flags (datafiles/ADTotals.h).

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace vorn {

struct Context;

class RTypeCk : public QDialog {
    Q_OBJECT
public:
    explicit RTypeCk(Context& ctx, QWidget* parent = nullptr);

    std::array<QCheckBox*, 4> Check;  // "Record Type 1", "2", "4", "5"
    QPushButton* Command1;            // "Proceed"
    QPushButton* Command2;            // "Close"

    void Command1_Click();
    void Command2_Click();

private:
    Context& ctx_;
};

}  // namespace vorn
