#pragma once
// The drive list and the folder list of the windows that browse folders.
// The drive list offers the drives of the mount table; the folder list shows
// the path from the drive's root down to the open folder, each level
// indented, then its sub-folders; activating an entry (double-click or
// Enter) opens it.

#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <string>

namespace vorn {

struct Context;

class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(Context& ctx, QWidget* parent = nullptr);

    // The chosen drive ("C:").
    std::string Drive() const;
    // Chooses a drive (added to the list when it is not there, as a drive
    // that is not ready) and runs onChange.
    void SetDrive(const std::string& drive);

    // Runs when the user or SetDrive chooses a drive.
    std::function<void()> onChange;
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    FolderList(Context& ctx, QWidget* parent = nullptr);

    // The open folder ("C:\CHARTS\DATA", a root "C:\").
    const std::string& Path() const { return path_; }
    // Opens a folder and runs onChange; a drive alone ("A:") opens its
    // current folder. Throws VbError: 76 for a missing folder, 71 for a drive
    // that is not ready.
    void SetPath(const std::string& path);
    // Opens the root of a drive (throws 71 when it is not ready).
    void OpenDrive(const std::string& drive);

    // Runs when the open folder changes (by the user or by code).
    std::function<void()> onChange;

private:
    void Fill();
    void Activated(QListWidgetItem* item);

    Context& ctx_;
    std::string path_;
};

}  // namespace vorn
