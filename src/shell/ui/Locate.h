#pragma once
// The folder picker ("Modify File Locations"): a drive list and a folder
// list; SAVE hands the chosen folder back into a folder box of the window
// that opened it. The caller names itself and the box in ActiveFormName and
// LocateBoxIndex before the modal show; the picker reads them when it loads
// and again on SAVE.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/Context.h"
#include "common/ui/FolderListWidgets.h"

class QLabel;
class QPushButton;

namespace vorn {

class Locate : public QDialog {
    Q_OBJECT
public:
    // Receives (ActiveFormName, LocateBoxIndex, folder) on SAVE and writes
    // the folder into that box of the caller.
    using HandBack = std::function<void(const std::string&, int, const std::string&)>;

    Locate(Context& ctx, HandBack handBack, QWidget* parent = nullptr);

    DriveList* Drive1;              // drive list
    FolderList* Dir1;               // folder list: the path from the root, then its sub-folders
    std::array<QLabel*, 2> Label3;  // 0 the chosen folder, 1 the title of the box
    QPushButton* Command1;          // "SAVE "
    QPushButton* Command3;          // "Close"

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command3_Click();

    // The drive list's drive ("C:"). Setting it selects the drive (added to
    // the list when it is not there) and runs the drive change.
    std::string Drive() const;
    void SetDrive(const std::string& drive);
    // The folder list's path ("C:\CHARTS\DATA", a root "C:\"). Setting it
    // fills the list and runs the folder change; a drive alone ("A:") opens
    // its current folder. Throws VbError: 76 for a missing folder, 71 for a
    // drive that is not ready.
    std::string Path() const;
    void SetPath(const std::string& path);

    void done(int result) override;

private:
    void DriveError(int number, const std::string& shown);

    Context& ctx_;
    HandBack handBack_;
};

}  // namespace vorn
