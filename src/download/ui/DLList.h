#pragma once
// The update window ("Update with Downloaded Data "): lists the downloaded
// day files oldest first and merges the chosen one ("Update 1 Day") or all
// of them ("Update All") through the update run, which writes its progress
// into the window's labels and progress bar. "Remove Date" deletes a file;
// Close hides the window and, when the update added maintenance items, says
// so and opens the maintenance list.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "download/UpdateLinks.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vorn {

struct Context;

class DLList : public QWidget, private IUpdateStatus {
    Q_OBJECT
public:
    DLList(Context& ctx, UpdateLinks links, QWidget* parent = nullptr);
    ~DLList() override;

    QLabel *Label2, *Label3, *Label4, *Label5;
    QLabel* Label8[2];
    QProgressBar* ProgressBar1;
    QListWidget* List1;
    QPushButton *Command1, *Command2, *Command3, *Command4;
    QPushButton* CancelButton;  // stops "Update All" between files

    // True when loading found nothing to list: the window closed itself.
    bool ClosedOnLoad() const { return closedOnLoad_; }
    // Loads the window again, as when it is first shown: the window that Close
    // hid lists the download folder afresh (new day files are listed, merged
    // or removed ones are gone) and its status lines start blank.
    void LoadAgain();

    void List1_Click();
    void Command1_Click();  // Update 1 Day
    void Command2_Click();  // Close
    void Command3_Click();  // Update All
    void Command4_Click();  // Remove Date

    // The chosen entry's file (full name): what "Update 1 Day" merges.
    const std::string& ChosenFile() const { return chosenFile_; }

    // The update run; tests put their own in its place.
    using Run = std::function<UpdateRunResult(Context&, IUpdateStatus&, const UpdateRequest&,
                                              UpdateTally&)>;
    Run run;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    // Runs the update over the chosen entry (its text as listed).
    UpdateRunResult UpdateChosen(const std::string& entry, bool moreFilesFollow);
    void AfterRun(const UpdateRunResult& r);
    void SetButtons(bool enabled);
    void SetStageColour(bool working);
    void HideWindow();
    void Unload();

    // IUpdateStatus: labels and bar, repainted at a measured pace.
    void Show(StatusLine line, const std::string& text) override;
    void SetProgressRange(int minimum, int maximum) override;
    void SetProgress(int value) override;
    void ShowProgress(bool visible) override;
    void Repaint();

    Context& ctx_;
    UpdateLinks links_;
    UpdateTally tally_;
    std::string chosenFile_;
    QElapsedTimer painted_;
    bool running_ = false;
    bool updatingAll_ = false;
    bool cancel_ = false;
    bool unloading_ = false;
    bool closedOnLoad_ = false;
};

}  // namespace vorn
