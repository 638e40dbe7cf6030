#pragma once
// "Remove Specific Date": removes the records of one date from every price
// file of a data folder.

#include <QWidget>

#include "pricedata/RemDate.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class RemDate : public QWidget, public IRemDateView {
    Q_OBJECT
public:
    // Locks the main menus while it is open.
    explicit RemDate(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text1;         // the data folder
    QLineEdit* Text2;         // the date
    QRadioButton* Option1_0;  // only the latest instance
    QRadioButton* Option1_1;  // all instances
    QLabel* Label1;           // progress line
    QPushButton* Command1;    // "Remove Date"
    QPushButton* Command2;    // "Close"

    void Command1_Click();

    // IRemDateView
    void SetStatus(const std::string& text) override;
    void FocusFolder() override;
    void FocusDate() override;
    void FocusClose() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    bool unloaded_ = false;
};

}  // namespace vorn
