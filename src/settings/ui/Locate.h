#pragma once
// The folder picker ("Modify File Locations"): a drive list and a folder
// list; SAVE hands the chosen folder back to the window that opened it. The
// caller hands it the target of its folder box (title and folder), shows it
// modally and takes Folder() into the box. (Callers still set
// ActiveFormName and LocateBoxIndex while it is open, as other windows read
// them.)

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "common/ui/FolderListWidgets.h"
#include "settings/FolderPicker.h"

class QLabel;
class QPushButton;

namespace vorn {

struct Context;

class Locate : public QDialog {
    Q_OBJECT
public:
    // Without a target the picker shows "Folder location" and lists the
    // current drive.
    Locate(Context& ctx, std::optional<LocateTarget> target, QWidget* parent = nullptr);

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

    // The folder SAVE handed back; nothing after Close.
    const std::optional<std::string>& Folder() const { return folder_; }

    void done(int result) override;

private:
    void DriveError(int number, const std::string& shown);

    Context& ctx_;
    std::optional<LocateTarget> target_;
    std::optional<std::string> folder_;
};

}  // namespace vorn
