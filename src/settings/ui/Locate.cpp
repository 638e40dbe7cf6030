/*
 * Folder picker dialog pairing a drive list with a folder list. The constructor builds the widgets
 * and wires their change callbacks, then Form_Load titles the window from the target and moves
 * both lists to its starting drive and folder. A drive change reopens the folder list; a folder
 * change shows the chosen folder in Label3[0]. SAVE passes that label to LocateSave and closes
 * only when a folder comes back, which Folder() then returns. Drive errors hide the folder list
 * and show the drive instead.
 */
#include "settings/ui/Locate.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/FolderPicker.h"

namespace vorn {

namespace {

// The three error numbers treated as a drive that is not ready; callers catch other VbErrors
// without changing the view.
bool IsDriveError(int number) {
    return number == err::DeviceIOError || number == err::DeviceUnavailable ||
           number == err::DiskNotReady;
}

}  // namespace

Locate::Locate(Context& ctx, std::optional<LocateTarget> target, QWidget* parent)
    : QDialog(parent), ctx_(ctx), target_(std::move(target)) {
    setObjectName(QStringLiteral("Locate"));
    setWindowTitle(QStringLiteral("Modify File Locations"));
    setModal(true);

    Label3[1] = new QLabel(QStringLiteral("Folder location"), this);
    Label3[0] = new QLabel(this);
    QFont bold = Label3[1]->font();
    bold.setBold(true);
    Label3[1]->setFont(bold);
    Label3[1]->setStyleSheet(QStringLiteral("color: red"));
    Label3[0]->setFrameShape(QFrame::Panel);
    Label3[0]->setFrameShadow(QFrame::Sunken);
    Drive1 = new DriveList(ctx_, this);
    Dir1 = new FolderList(ctx_, this);
    Command1 = new QPushButton(QStringLiteral("SAVE "), this);
    Command3 = new QPushButton(QStringLiteral("Close"), this);
    Label3[0]->setObjectName(QStringLiteral("Label3_0"));
    Label3[1]->setObjectName(QStringLiteral("Label3_1"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Dir1->setMinimumSize(TwipsToPixelsX(3600), TwipsToPixelsY(2800));
    // Neither button becomes the default, so Enter in the lists presses neither SAVE nor Close.
    for (QPushButton* b : {Command1, Command3}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3[1]);
    layout->addWidget(Label3[0]);
    layout->addWidget(Drive1);
    // Stretch factor 1: the folder list takes any spare height.
    layout->addWidget(Dir1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    layout->addLayout(buttons);

    Drive1->onChange = Guarded(ctx_, "Modify File Locations", [this] { Drive1_Change(); });
    Dir1->onChange = Guarded(ctx_, "Modify File Locations", [this] { Dir1_Change(); });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Modify File Locations", [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, "Modify File Locations", [this] { Command3_Click(); }));

    Form_Load();
}

void Locate::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kLocateHelpTopic);
    adjustSize();
    CentreForm(ctx_, *this);

    if (target_) {
        Label3[1]->setText(ToQString(target_->title));
        try {
            // Left(start, 2) is the drive part, "C:" from "C:\CHARTS"; the drive is set first so
            // the folder list is on that drive before SetPath.
            SetDrive(Left(target_->start, 2));
            SetPath(LocateStartFolder(*target_));
            Dir1->show();
        } catch (const VbError& e) {
            // A drive that is not ready shows just the drive; a starting
            // folder that no longer exists leaves the lists where they are.
            if (IsDriveError(e.number())) DriveError(e.number(), UCase(Drive()));
        }
    }
    // Cleared whatever happened, with or without a target; CPath sets busy before opening the
    // picker.
    ctx_.busy().SetBusy(false);
}

std::string Locate::Drive() const {
    return Drive1->Drive();
}

void Locate::SetDrive(const std::string& drive) {
    Drive1->SetDrive(drive);
}

void Locate::Drive1_Change() {
    try {
        Dir1->OpenDrive(Drive());
        Dir1->show();
    } catch (const VbError& e) {
        if (IsDriveError(e.number())) DriveError(e.number(), Drive());
    }
}

void Locate::DriveError(int, const std::string& shown) {
    // The folder list stays hidden until a later drive change succeeds and shows it again.
    Dir1->hide();
    Label3[0]->setText(ToQString(shown));
}

std::string Locate::Path() const {
    return Dir1->Path();
}

void Locate::SetPath(const std::string& path) {
    Dir1->SetPath(path);
}

void Locate::Dir1_Change() {
    Label3[0]->setText(ToQString(ChosenFolderLabel(Dir1->Path())));
}

void Locate::Command1_Click() {
    // SAVE works from the label text, not Dir1's path; an empty result keeps the dialog open.
    folder_ = LocateSave(ctx_, FromQString(Label3[0]->text()));
    if (folder_) accept();
}

void Locate::Command3_Click() {
    reject();
}

void Locate::done(int result) {
    // accept, reject and closing the window all end here, so the help context is reset on every
    // way out.
    ctx_.shell.HelpContext = "99";
    QDialog::done(result);
}

}  // namespace vorn
