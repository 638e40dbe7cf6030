#include "chartwin/ui/SaveVorn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

}  // namespace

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
    CentreForm(ctx_, *this);
}

void SaveVorn::SetFolder(const std::string& folder) {
    try {
        Dir1->SetPath(folder);
    } catch (const VbError&) {
        // A folder that is gone: the list opens on its drive, when it can.
        try {
            Dir1->OpenDrive(Left(folder, 2));
        } catch (const VbError&) {
        }
    }
}

void SaveVorn::SetFileName(const std::string& name) {
    Text1->setText(ToQString(name));
}

void SaveVorn::Command1_Click() {
    if (Dir1->Path().empty()) {
        answer_ = kSavePathFailed;  // no folder to name: the dialog stays
        return;
    }
    answer_ = SaveFilePath(Dir1->Path(), FromQString(Text1->text()));
    accept();
}

void SaveVorn::Command2_Click() {
    answer_ = kSaveCancelled;
    reject();
}

std::string ShowSaveVorn(Context& ctx, QWidget* parent, const std::string& caption,
                         const std::string& folder, const std::string& name,
                         const std::function<void(QDialog&)>& runModal) {
    SaveVorn dialog(ctx, parent);
    dialog.setWindowTitle(ToQString(caption));
    dialog.SetFolder(folder);
    dialog.SetFileName(name);
    if (runModal)
        runModal(dialog);
    else
        dialog.exec();
    return dialog.Answer();
}

}  // namespace vorn
