#pragma once
// "Name File - Data Files Check": one press of "Check Entries" checks the
// name file against the price files of the data folder, asking about each
// difference; the window closes itself when the check ends.

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace vorn {

struct Context;

class NameData : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 206;

    // `restoreMenus` brings the main menus back when the window closes.
    NameData(Context& ctx, std::function<void()> lockMenus, std::function<void()> restoreMenus,
             QWidget* parent = nullptr);

    QPushButton* Command4;  // "Check Entries"
    QPushButton* Command1;  // "Close"
    QLabel* Label2;         // "Name File entry exists but NO Data file"
    QLabel* Label1;         // "Data file exists but NO Name File entry : "
    QLabel* Label3;         // the code asked about

    void Form_Load();
    void Command4_Click();
    void Command1_Click();

    // The four-button question (message, heading) modally; the answer index.
    // By default the shared YesToAll dialog.
    std::function<int(const std::string& message, const std::string& heading)> Ask;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    std::function<void()> lockMenus_, restoreMenus_;
    bool checking_ = false;
};

}  // namespace vorn
