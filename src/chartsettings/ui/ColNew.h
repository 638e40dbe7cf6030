#pragma once
// The chart colours window ("Change Chart Colours") over ChartColoursDialog:
// the sixteen palette swatches, the thirty-five colour items under "Chart
// Colours" and "Oscillator and Indicator Colours", and the buttons "Save
// Colours", "Default BLACK", "Default WHITE", "Default BLUE" and "Exit
// without Saving".

#include <QDialog>
#include <array>

#include "chartsettings/ChartColours.h"

class QLabel;
class QPushButton;

namespace vorn {

struct Context;

class ColNew : public QDialog {
    Q_OBJECT
public:
    explicit ColNew(Context& ctx, QWidget* parent = nullptr);

    ChartColoursDialog dialog;

    std::array<QLabel*, 16> Label1;            // the palette
    std::array<QLabel*, kColourItems> Label2;  // the colour items
    QLabel* Label3;                            // the instruction line
    QPushButton* Command1;                     // "Save Colours"
    std::array<QPushButton*, 3> Command2;      // the schemes
    QPushButton* Command3;                     // "Exit without Saving"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int result) override;

private:
    void Show();

    Context& ctx_;
    bool unloaded_ = false;
};

}  // namespace vorn
