#pragma once
// "Adjustments for Issues": the manual adjustment window. It chooses the
// security and the kind of adjustment, and opens the kind window, the picker
// and the removal window, which share its state.

#include <QPointer>
#include <QWidget>
#include <array>

#include "adjust/ui/AdjDate.h"
#include "adjust/ui/AdjustLinks.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vorn {

struct Context;

class Adjust : public QWidget, public IAdjustWindows {
    Q_OBJECT
public:
    Adjust(Context& ctx, ShowAdjustChild showChild);
    ~Adjust() override;

    QLineEdit* Text7;  // code
    QLineEdit* Text8;  // name
    QWidget* UpDown1;
    QToolButton* UpButton;
    QToolButton* DownButton;
    QLabel* Label4;
    QLabel* Label1;
    std::array<QRadioButton*, 6> Options{};  // Option1 .. Option6
    QPushButton* Command2;                   // "Close"

    void Text7_Enter();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    // Option1 .. Option6 (index 0 .. 5).
    void OptionClick(int index);
    void Command2_Click();

    // The windows it opened, while they are open.
    QWidget* KindWindow() const;
    AdjDate* Picker() const { return picker_ && !picker_->isHidden() ? picker_.data() : nullptr; }
    QWidget* Removal() const { return removal_ && !removal_->isHidden() ? removal_.data() : nullptr; }

    // IAdjustWindows
    ManualAdjustState& State() override { return st_; }
    bool TakeTypedCode() override;
    void ShowPicker(AdjustKindWindow* kind) override;
    void ClosePicker() override;
    void CloseAdjustWindows() override;
    void CloseAdjust() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowState();
    void CloseOthers(int keep);

    bool searching_ = false;  // a code search runs (its message may take the focus)

    Context& ctx_;
    ShowAdjustChild showChild_;
    ManualAdjustState st_;
    std::array<QPointer<QWidget>, 6> windows_;
    QPointer<AdjDate> picker_;
    QPointer<QWidget> removal_;
};

}  // namespace vorn
