#pragma once
// The second-chart dialog: the second security of a superimposed pair or of
// the lower half of a split screen, by stepping through the chart window's
// list with the arrows or by typing its code. It has no caption and is not
// modal; OK has the chart window show the entry, Close gives the pair up.
// Its working part is SecondChart.

#include <QDialog>
#include <functional>

#include "chartwin/SecondChart.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorn {

struct Context;

class Chart2 : public QDialog {
    Q_OBJECT
public:
    Chart2(Context& ctx, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QToolButton* UpDownUp;    // the up arrow: the previous entry
    QToolButton* UpDownDown;  // the down arrow: the next entry
    QPushButton* Command1;    // "OK"
    QPushButton* Command2;    // "Close"
    QPushButton* Command3;    // "Folder"

    SecondChart& Core() { return core_; }

    // Places the dialog over the main window's lower part and shows the
    // chart window's current entry.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void UpDown1_DownClick();
    void UpDown1_UpClick();

    // Shows the data-paths dialog modally (tests answer it).
    std::function<void(QDialog&)> runModal;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Run(const std::function<void()>& fn);
    void ShowCode();
    void Unload();

    Context& ctx_;
    SecondChart core_;
};

// Shows a new second-chart dialog (not modal) over `mainWindow`; it deletes
// itself when it closes.
Chart2* ShowSecondChartDialog(Context& ctx, QWidget* mainWindow);

}  // namespace vorn
