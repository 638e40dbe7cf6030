#pragma once
// The window that moves a price file between folders ("Move VORN Data
// Files"): a drive, folder and file list on each side and ">>>", which
// copies or merges the chosen source file into the destination folder
// (datafiles/MoveFiles.h).

#include <QWidget>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

class DriveList;
class FolderList;

class MoveFiles : public QWidget {
    Q_OBJECT
public:
    explicit MoveFiles(Context& ctx, QWidget* parent = nullptr);

    DriveList *Drive1, *Drive2;
    FolderList *Dir1, *Dir2;
    QListWidget *File1, *File2;  // the "*.wdt" files of each side
    QPushButton* Command1;       // ">>>"
    QLabel* Label2;              // "Merging Files", "COMPLETED"

    // The sides' folders without a final "\" and the chosen source file.
    const std::string& SourcePath() const { return sourcePath_; }
    const std::string& DestPath() const { return destPath_; }
    const std::string& FileName() const { return fileName_; }

    void Form_Load();
    void File1_Click();
    void Command1_Click();

private:
    void DriveChange(DriveList* drive, FolderList* dir);
    void DirChange(FolderList* dir, QListWidget* files, std::string& path);
    void FillFiles(QListWidget* files, const std::string& path);

    Context& ctx_;
    std::string sourcePath_, destPath_, fileName_;
};

}  // namespace vorn
