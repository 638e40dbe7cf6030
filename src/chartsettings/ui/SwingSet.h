#pragma once
// "Swing Chart Settings": the swing method (standard, X-day, X-point,
// automatic X-point) and the X of the X-day and X-point methods. OK sets
// them and redraws; the close box keeps what opening changed.

#include <array>

#include "chartsettings/SwingSettings.h"
#include "chartsettings/ui/SettingsDialog.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class SwingSet : public EditorDialog<SwingEditor> {
    Q_OBJECT
public:
    explicit SwingSet(Context& ctx, QWidget* parent = nullptr);

    std::array<QRadioButton*, 4> Option1{};
    QLineEdit* Text1;       // X of "X - DAY"
    QLineEdit* Text2;       // X of "X- POINT"
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;

private:
    QButtonGroup* group_;
};

}  // namespace vorn
