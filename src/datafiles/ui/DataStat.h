#pragma once
// The data check report window "Checking Data Files": the check fills it;
// the user prints the messages, clicks away the lines of securities to keep
// and erases the rest.

#include <QWidget>
#include <functional>
#include <memory>

#include "datafiles/CheckData.h"
#include "settings/ui/PrintCommand.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vorn {

struct Context;
class IMenuHost;

class DataStat : public QWidget, public IDataStatView {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 370;

    DataStat(Context& ctx, QWidget* parent = nullptr);
    ~DataStat() override;

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QListWidget* List1;
    QPushButton* Command1;  // "Close"
    QPushButton* Command2;  // "Print Messages List"
    QPushButton* Command3;  // "Edit List"
    QPushButton* Command4;  // "Remove"
    QPushButton* Cancel;    // shown while the check runs

    // "Print Messages List": its dialogs and printer.
    PrintCommand printCommand;

    // Runs the check into the window.
    void RunCheck();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_Click(int row);

    bool EditMode() const { return editMode_; }

    // IDataStatView
    void SetStatus(const std::string& text) override;
    void SetProgressRange(int min, int max) override;
    void SetProgress(int value) override;
    void AddLine(const std::string& line) override;
    int LineCount() const override;
    std::string Line(int index) const override;
    void SetTopIndex(int index) override;
    void CheckEnded(bool listed) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Unload();

    Context& ctx_;
    bool editMode_ = false;
    bool running_ = false;
    bool unloaded_ = false;
};

// Wires "Check Data for Errors and Stocks Stopped Trading".
void WireDataCheckMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
