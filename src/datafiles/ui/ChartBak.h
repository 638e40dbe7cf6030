#pragma once
// The backup and restore window: copies the selected file, or every listed
// file, from CopySource to CopyDest (the chart data folder into the backup
// folder, or back). The opener prepares the mode (PrepareBackup) and shows
// it without waiting.

#include <QWidget>

#include "datafiles/Backup.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

class ChartBak : public QWidget, public IBackupWindow {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 650;

    // Runs the load (the file list of CopySource), then applies the mode.
    ChartBak(Context& ctx, const BackupSetup& setup, QWidget* parent = nullptr);

    QListWidget* File1;     // the files of CopySource
    QLabel* Label1;         // source path of the selected file
    QLabel* Label2;         // destination path of the selected file
    QLabel* Label4;         // "Source"
    QLabel* Label5;         // "Destination"
    QPushButton* Command1;  // "Close"
    QPushButton* Command2;  // the single-file copy
    QPushButton* Command3;  // the all-files copy

    void Form_Load();
    void Form_Unload();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // IBackupWindow
    int FileCount() const override;
    std::string FileName(int index) const override;
    void SelectFile(int index) override;
    void SetLabels(const std::string& source, const std::string& dest) override;
    void EnableCopyButtons(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    bool unloaded_ = false;
};

}  // namespace vorn
