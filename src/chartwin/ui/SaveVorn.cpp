/*
 * Builds the save-file and open-file dialogs and the functions that run them. Both dialogs place
 * their folder list through OpenFolderOrDrive. Both join the list's path and the chosen name
 * through SaveFilePath, store the result as answer_, and the Show functions read it after the
 * modal run returns. SaveVorn starts with the cancelled answer and OpenVorn with an empty one.
 * OpenVorn refills its file list whenever the folder list changes, listing through the context's
 * file system with the pattern it was given.
 */
#include "chartwin/ui/SaveVorn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "chartwin/SaveFile.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/FolderListWidgets.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Save File";

// Opens the caller's folder; a folder that is gone opens its drive, when it can.
void OpenFolderOrDrive(FolderList& list, const std::string& folder) {
    // SetPath throws VbError for a folder it cannot open. The fallback then tries the drive taken
    // from the first two characters, so "D:\\Charts\\Old" tries "D:".
    try {
        list.SetPath(folder);
    } catch (const VbError&) {
        try {
            list.OpenDrive(Left(folder, 2));
        } catch (const VbError&) {
            // neither opens: the list stays where it was and the user picks a folder
        }
    }
}

}  // namespace

// answer_ starts as kSaveCancelled, so a dialog closed from its title bar without pressing a
// button still reports a cancel.
SaveVorn::SaveVorn(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), answer_(kSaveCancelled) {
    setObjectName(QStringLiteral("SaveVorn"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(true);
    Dir1 = new FolderList(ctx_, this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(280, 180);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1[0] = new QLabel(QStringLiteral("File Name"), this);
    Label1[1] = new QLabel(QStringLiteral("Folder"), this);
    Command1 = new QPushButton(QStringLiteral("Save File"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // With autoDefault off, pressing Enter in the name box presses neither button.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1[1]);
    layout->addWidget(Dir1, 1);
    layout->addWidget(Label1[0]);
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(); }));
    adjustSize();
    // CentreForm runs after adjustSize so the dialog is centred at its final size.
    CentreForm(ctx_, *this);
}

void SaveVorn::SetFolder(const std::string& folder) {
    OpenFolderOrDrive(*Dir1, folder);
}

void SaveVorn::SetFileName(const std::string& name) {
    Text1->setText(ToQString(name));
}

void SaveVorn::Command1_Click() {
    // Closing the window from here, rather than pressing Close, leaves Answer reporting
    // kSavePathFailed instead of a cancel.
    if (Dir1->Path().empty()) {
        answer_ = kSavePathFailed;  // no folder to name: the dialog stays
        return;
    }
    // The name goes to SaveFilePath as typed, untrimmed and possibly empty. accept then ends the
    // modal run.
    answer_ = SaveFilePath(Dir1->Path(), FromQString(Text1->text()));
    accept();
}

void SaveVorn::Command2_Click() {
    answer_ = kSaveCancelled;
    reject();
}

OpenVorn::OpenVorn(Context& ctx, const std::string& pattern, QWidget* parent)
    : QDialog(parent), ctx_(ctx), pattern_(pattern) {
    setObjectName(QStringLiteral("OpenVorn"));
    setModal(true);
    Dir1 = new FolderList(ctx_, this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(240, 180);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setMinimumSize(160, 180);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = new QPushButton(QStringLiteral("Open"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Folder"), this), 0, 0);
    // The label spells out the pattern, so "*.cht" shows "Files (*.cht)".
    lists->addWidget(new QLabel(ToQString("Files (" + pattern_ + ")"), this), 0, 1);
    lists->addWidget(Dir1, 1, 0);
    lists->addWidget(File1, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(new QLabel(QStringLiteral("File Name"), this));
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    // Each change of folder refills File1, which keeps the file list in step with the folder list.
    Dir1->onChange = [this] { FillFiles(); };
    // Selecting a file copies its name into the name box. Activating a file runs Open directly,
    // after the selection has already filled the box.
    connect(File1, &QListWidget::currentTextChanged, this,
            [this](const QString& name) { Text1->setText(name); });
    connect(File1, &QListWidget::itemActivated, this,
            Guarded(ctx_, "Open File", [this] { Command1_Click(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Open File", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Open File", [this] { Command2_Click(); }));
    adjustSize();
    CentreForm(ctx_, *this);
}

void OpenVorn::SetFolder(const std::string& folder) {
    OpenFolderOrDrive(*Dir1, folder);
    FillFiles();
}

void OpenVorn::FillFiles() {
    File1->clear();
    if (Dir1->Path().empty()) return;
    std::string folder = Dir1->Path();
    // back() is safe here because of the empty check above. The separator is added only when
    // missing: "C:\\Charts" with "*.cht" asks for "C:\\Charts\\*.cht", while a root such as "C:\\"
    // stays as it is.
    if (folder.back() != '\\') folder += '\\';
    for (const std::string& name : ctx_.fs().ListFiles(folder + pattern_))
        File1->addItem(ToQString(name));
}

void OpenVorn::Command1_Click() {
    // Trimming makes a name made only of spaces count as no name.
    const std::string name = Trim(FromQString(Text1->text()));
    if (name.empty() || Dir1->Path().empty()) return;  // nothing chosen: the dialog stays
    answer_ = SaveFilePath(Dir1->Path(), name);
    accept();
}

void OpenVorn::Command2_Click() {
    // Clearing answer_ is what makes Close hand back "". Because answer_ also starts empty, the
    // title bar's close box gives the same result.
    answer_.clear();
    reject();
}

std::string ShowOpenVorn(Context& ctx, QWidget* parent, const std::string& caption,
                         const std::string& folder, const std::string& pattern,
                         const std::function<void(QDialog&)>& runModal) {
    OpenVorn dialog(ctx, pattern, parent);
    dialog.setWindowTitle(ToQString(caption));
    // The folder is set before the modal run, so the file list is already filled when the dialog
    // appears.
    dialog.SetFolder(folder);
    // runModal, when given, replaces exec. Either way, Answer is read only after the run has
    // returned.
    if (runModal)
        runModal(dialog);
    else
        dialog.exec();
    return dialog.Answer();
}

std::string ShowSaveVorn(Context& ctx, QWidget* parent, const std::string& caption,
                         const std::string& folder, const std::string& name,
                         const std::function<void(QDialog&)>& runModal) {
    SaveVorn dialog(ctx, parent);
    dialog.setWindowTitle(ToQString(caption));
    // The folder and the proposed name are both loaded before the dialog is shown, and the user
    // can still edit the name.
    dialog.SetFolder(folder);
    dialog.SetFileName(name);
    if (runModal)
        runModal(dialog);
    else
        dialog.exec();
    return dialog.Answer();
}

}  // namespace vorn
