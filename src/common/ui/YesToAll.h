#pragma once
// The four-button question: a heading (Label2) and a message (Label1) set by
// the caller, and the buttons "Yes", "Yes to All", "No" and "Cancel"
// (Command1 elements 0 to 3). The caller sets the labels and shows it
// modally; a button stores its index in YesToAllAnswer and closes the
// dialog. It has no caption and no caption-bar buttons: only a button closes it.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace vorn {

struct Context;

class YesToAll : public QDialog {
    Q_OBJECT
public:
    explicit YesToAll(Context& ctx, QWidget* parent = nullptr);

    QLabel* Label1;  // the message
    QLabel* Label2;  // the heading
    std::array<QPushButton*, 4> Command1;

    void Form_Load();
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    Context& ctx_;
};

}  // namespace vorn
