#pragma once
// "MMA Settings": the twelve periods of the multiple moving averages in two
// columns, "Short Group" and "Long Group". Save stores them and redraws;
// Close redraws and stores nothing; the close box does neither.

#include <array>

#include "chartsettings/MMASettings.h"
#include "chartsettings/ui/SettingsDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

class MMASet : public EditorDialog<MMAEditor> {
    Q_OBJECT
public:
    explicit MMASet(Context& ctx, QWidget* parent = nullptr);

    std::array<QLineEdit*, kMMABoxes> Text1{};
    std::array<QLabel*, 2> Label1{};  // "Short Group", "Long Group"
    QPushButton* Command1;            // "Save"
    QPushButton* Command2;            // "Close"
    QPushButton* Command3;            // "Default"

protected:
    void Take() override;
    void Refresh() override;
};

}  // namespace vorn
