#pragma once
// The save-file dialog "Save File": a folder list and a file name; Save File
// hands back the folder's path with the name, Close cancels. It writes
// nothing itself. The open-file dialog beside it shows the same folder list
// with the folder's files of one pattern: paths are the program's own
// ("C:\\..."), never the host's.

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;
class FolderList;

class SaveVorn : public QDialog {
    Q_OBJECT
public:
    explicit SaveVorn(Context& ctx, QWidget* parent = nullptr);

    FolderList* Dir1;
    QLineEdit* Text1;
    QLabel* Label1[2];      // "File Name", "Folder"
    QPushButton* Command1;  // "Save File"
    QPushButton* Command2;  // "Close"

    // The caller's folder (opened in the folder list) and proposed name.
    void SetFolder(const std::string& folder);
    void SetFileName(const std::string& name);

    void Command1_Click();
    void Command2_Click();

    // The path chosen, "CANCEL" or "NOGOOD" (SaveFile.h).
    const std::string& Answer() const { return answer_; }

private:
    Context& ctx_;
    std::string answer_;
};

// Save Chart as: loads the dialog with its caption, folder and proposed
// name, shows it modally (`runModal`, for tests; by default until closed)
// and returns its answer.
std::string ShowSaveVorn(Context& ctx, QWidget* parent, const std::string& caption,
                         const std::string& folder, const std::string& name,
                         const std::function<void(QDialog&)>& runModal = {});

// The open-file dialog: the folder list, the folder's files matching a
// pattern ("*.cht"), the chosen name; Open hands back the folder's path with
// the name, Close (or no name) hands back "".
class OpenVorn : public QDialog {
    Q_OBJECT
public:
    OpenVorn(Context& ctx, const std::string& pattern, QWidget* parent = nullptr);

    FolderList* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;
    QPushButton* Command1;  // "Open"
    QPushButton* Command2;  // "Close"

    void SetFolder(const std::string& folder);
    void Command1_Click();
    void Command2_Click();

    const std::string& Answer() const { return answer_; }

private:
    void FillFiles();

    Context& ctx_;
    std::string pattern_;
    std::string answer_;
};

// Shows the open-file dialog on a folder for files matching `pattern`
// (`runModal`, for tests) and returns the path chosen or "".
std::string ShowOpenVorn(Context& ctx, QWidget* parent, const std::string& caption,
                         const std::string& folder, const std::string& pattern,
                         const std::function<void(QDialog&)>& runModal = {});

}  // namespace vorn
