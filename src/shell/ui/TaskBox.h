#pragma once
// The shared progress box ("Task Box"): a task text, a status line that reads
// "Checking:" until the caller changes it, a third line, a progress bar and a
// Cancel button. The caller shows it without waiting, moves the bar as it
// works, polls CancelRequested and closes the box at the end; Cancel only sets
// the flag. Closing unloads the box: the next showing starts from the loaded
// state.

#include <QDialog>

#include "platform/Progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorn {

struct Context;

class TaskBox : public QDialog, public ITaskBox {
    Q_OBJECT
public:
    explicit TaskBox(Context& ctx, QWidget* parent = nullptr);

    // ITaskBox. An empty caption keeps the present one.
    void Show(const std::string& caption) override;
    void SetLabel(int index, const std::string& text) override;
    void SetRange(int min, int max) override;
    void SetValue(int value) override;
    void Close() override;
    bool IsShown() const override { return isVisible(); }

    // Repaints the box at once.
    void Refresh();

    // The controls, for callers that show or hide them.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;

    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Load();

    Context& ctx_;
    bool closing_ = false;
};

}  // namespace vorn
