#pragma once
// The chart defaults dialog (no title text): the oscillator periods for
// daily and for weekly and monthly charts, the RMO/RMX compare file, four
// oscillator options, the two moving averages and the chart scaling, with
// SAVE, Close and Change Scales. A thin window over ChartDefaults: it shows
// that one's values and hands it every change, click and key.

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>
#include <memory>

#include "chartsettings/ChartDefaults.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

// A label the user clicks (the toggles of the dialog).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class ChtDef : public QDialog {
    Q_OBJECT
public:
    // Takes its opener from ChartCmdCode; runs the load.
    ChtDef(Context& ctx, SelectionAverageFn setSelectionAverage, QWidget* parent = nullptr);
    ~ChtDef() override;

    ChartDefaults& Values() { return *values_; }

    std::array<QLineEdit*, kPeriodBoxes> Periods{};  // in the order of ChartDefaultsRows
    QLineEdit* Text12;                               // the compare path
    std::array<QCheckBox*, kChecks> Checks{};        // Check1 to Check4
    std::array<QLineEdit*, 4> Averages{};            // Text27, Text28, Text43, Text44
    std::array<QWidget*, kToggles> Toggles{};        // the toggle labels and Text24
    QPushButton* Command1;                           // "SAVE"
    QPushButton* Command2;                           // "Close"
    QPushButton* Command3;                           // "Change Scales"

    // What Change Scales shows (the scales dialog); unset, it says the
    // window is not available yet.
    std::function<void()> showScales;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Toggle_Click(DefaultsToggle t);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    // Shows the toggles' texts and Change Scales' state as the values hold them.
    void ShowToggles();
    // The dialog, or the child-area frame it sits in.
    QWidget* Outer();
    void HideAndFinish();
    void Unload();

    Context& ctx_;
    std::unique_ptr<ChartDefaults> values_;
    bool unloaded_ = false;
};

}  // namespace vorn
