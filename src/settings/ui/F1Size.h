#pragma once
// The grid zoom dialog ("Spreadsheet Display"): eight options from 80 to 200
// percent, "SAVE" and "Close". The grids' display menus show it modally and
// then apply Zoom to their grid.

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;
class IMenuHost;

class F1Size : public QDialog {
    Q_OBJECT
public:
    // The window's help topic (none of its own).
    static constexpr int kHelpTopic = 0;

    explicit F1Size(Context& ctx, QWidget* parent = nullptr);

    std::array<QRadioButton*, 8> Option1;
    QPushButton* Command1;  // "SAVE"
    QPushButton* Command2;  // "Close"

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

private:
    Context& ctx_;
};

// Shows the dialog modally over the main window, for a grid's display menu.
void ChooseGridZoom(Context& ctx, IMenuHost& host);

}  // namespace vorn
