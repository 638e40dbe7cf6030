#pragma once
// "Code Changed - Combine Files": the window that moves a security's price
// history from its old code to its new one (CodeChange.h does the work).

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

class ASXChg : public QWidget {
    Q_OBJECT
public:
    explicit ASXChg(Context& ctx, QWidget* parent = nullptr);
    ~ASXChg() override;

    QLabel* Label1;  // explanation
    QLabel* Label2;
    QLineEdit* Text1;  // old code
    QLabel* Label3;
    QLineEdit* Text2;  // new code
    QPushButton* Command2;  // "CHANGE/COMBINE"
    QPushButton* Command1;  // "Close"
    QLabel* Label4;         // status line

    void Command2_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Context& ctx_;
};

}  // namespace vorn
